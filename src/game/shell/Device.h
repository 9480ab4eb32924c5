#pragma once
// The three screen tests that layouts use to tell the shorter phone screens apart. They read
// the model name and the pixel height each time, so a test may change the device between calls.
#include "engine/platform/DeviceInfo.h"

namespace shell {

class Device {
public:
    explicit Device(const engine::DeviceInfo& info) : info_(info) {}

    // A phone 480 pixels high.
    bool isIphoneSd() const { return isIphone() && info_.pixelHeight == 480; }
    // A phone 960 pixels high.
    bool isIphoneHd() const { return isIphone() && info_.pixelHeight == 960; }
    // A phone taller than 960 pixels.
    bool isIphone5() const { return isIphone() && info_.pixelHeight > 960; }

    const engine::DeviceInfo& info() const { return info_; }

private:
    // Phones report "iPhone" followed by their generation; tablets and desktops never match.
    bool isIphone() const { return info_.model.compare(0, 6, "iPhone") == 0; }

    const engine::DeviceInfo& info_;
};

}  // namespace shell

#pragma once
// What the play screen's layouts read of the device: the model name, compared whole ("iPad",
// "iPhone"), the tall-phone test of Device, and the content area's size. A plain value, so
// that every layout rule is a plain function a test can call with any device.
#include "engine/display/Display.h"
#include "game/shell/Device.h"

#include <string>

namespace play {

struct ScreenProfile {
    std::string model;
    bool isIphone5 = false;  // a phone taller than 960 pixels
    double contentWidth = 320;
    double contentHeight = 480;

    // The running device, read now.
    static ScreenProfile of(const shell::Device& device, const engine::Display& display);

    bool isIPad() const { return model == "iPad"; }
    bool isIPhone() const { return model == "iPhone"; }
    double centerX() const { return contentWidth / 2; }
    double centerY() const { return contentHeight / 2; }
};

}  // namespace play

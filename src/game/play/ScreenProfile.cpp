/*
 * Copies the readings into a plain value, which later changes to the device don't reach.
 */
#include "game/play/ScreenProfile.h"

namespace play {

ScreenProfile ScreenProfile::of(const shell::Device& device, const engine::Display& display) {
    return {device.info().model, device.isIphone5(), display.contentWidth(), display.contentHeight()};
}

}  // namespace play

#pragma once
// Pictures of what is on screen, made headless with the software renderer: the whole stage as
// the screen shows it, or one object (a group) cut out on a transparent ground. Both are drawn
// at the display's scale factor (device pixels per content unit).
#include <filesystem>
#include <optional>
#include <string>

#include "engine/display/Display.h"
#include "engine/sdl/FontRegistry.h"
#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

class Snapshots {
public:
    Snapshots(const Display& display, FontRegistry& fonts) : display_(display), fonts_(fonts) {}

    // The stage at the device's pixel size (content size x scale factor), RGB888.
    SurfacePtr captureStage() const;
    // The object's content bounds at the scale factor, ARGB8888, transparent around it;
    // null when the object covers nothing.
    SurfacePtr captureObject(const DisplayObject& object) const;

    bool saveStage(const std::filesystem::path& file) const;
    bool saveObject(const DisplayObject& object, const std::filesystem::path& file) const;
    // The object's picture as the bytes of a PNG file; nothing when it covers nothing.
    std::optional<std::string> encodeObject(const DisplayObject& object) const;

private:
    const Display& display_;
    FontRegistry& fonts_;
};

}  // namespace engine::sdl

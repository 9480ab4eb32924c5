#pragma once
// What touch and tap listeners receive. Coordinates are content coordinates (the layout
// space of the content area), whatever the window's size.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

class DisplayObject;

enum class TouchPhase { began, moved, ended, cancelled };

std::string_view touchPhaseName(TouchPhase phase);

struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    double x = 0, y = 0;            // where the touch is now
    double xStart = 0, yStart = 0;  // where it began
    int id = 0;                     // the same for every event of one touch
    int64_t time = 0;               // frame clock, ms
    DisplayObject* target = nullptr;  // the object whose listener is being called

    // Makes the touch under way end without a tap, whatever happens next. A scroll view
    // calls it when a drag starts to scroll, so that the row under the finger is not tapped.
    void cancelTap() const {
        if (cancelTapHook) cancelTapHook();
    }
    std::function<void()> cancelTapHook;
};

struct TapEvent {
    double x = 0, y = 0;
    int numTaps = 1;
    int64_t time = 0;
    DisplayObject* target = nullptr;
};

// A listener returns true to claim the event: it then goes to no object below.
using TouchListener = std::function<bool(const TouchEvent&)>;
using TapListener = std::function<bool(const TapEvent&)>;

}  // namespace engine

#pragma once
// "Secured" tap and touch listeners: a handler runs once and the object then ignores further
// events of that name until the handler unlocks it (or, with autoUnlock, until the handler
// returns). Buttons unlock when their press animation ends; letter blocks at the end of every
// touch event they handle. And enlarged hit areas for small buttons.
//
// The lock, securedListenerStatus (0 ready, 1 locked), belongs to the object: several secured
// listeners on one object share it. It lives as long as the object; objects are tracked by
// weak reference, so a new object never inherits the lock of a gone one.
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace shell {

class EventListenerUtils {
public:
    static constexpr int K_READY = 0;
    static constexpr int K_LOCKED = 1;

    using TapHandler = std::function<void(const engine::TapEvent&)>;
    using TouchHandler = std::function<void(const engine::TouchEvent&)>;
    using Object = std::shared_ptr<engine::DisplayObject>;

    // Sets the object's status to ready and adds the secured listener for eventName, which must
    // be "tap" for a tap handler and "touch" for a touch handler (std::invalid_argument
    // otherwise). With consume the listener claims every event, handled or not; without it,
    // it leaves every event to the objects below.
    void applySecuredListener(const Object& object, const std::string& eventName, bool autoUnlock,
                              TapHandler handler, bool consume = false);
    void applySecuredListener(const Object& object, const std::string& eventName, bool autoUnlock,
                              TouchHandler handler, bool consume = false);

    // Makes the object's secured listeners react to the next event.
    void unlockManually(const Object& object);

    // The object's status, or no value when it has no secured listener.
    std::optional<int> securedListenerStatus(const Object& object) const;

    // A rectangle centred on the object's x and y, width (else 1.8 times the object's content
    // width) by height (else 1.8 times its content height), filled with the hex colour
    // (screens pass the theme's K_BG string). Throws ColorError for a string that is no colour.
    static std::shared_ptr<engine::Rect> getTouchableArea(const std::string& hexColor, const engine::DisplayObject& object,
                                                          std::optional<double> width = std::nullopt,
                                                          std::optional<double> height = std::nullopt);

private:
    // The object's status cell, made ready.
    std::shared_ptr<int> readyStatus(const Object& object);
    // Runs the handler under the lock; true when the event is claimed.
    static bool guarded(int& status, bool autoUnlock, bool consume, const std::function<void()>& run);

    std::map<std::weak_ptr<engine::DisplayObject>, std::shared_ptr<int>, std::owner_less<>> status_;
};

}  // namespace shell

/*
 * Wraps tap and touch handlers so that they run only while their object's status cell is ready.
 * The cell is one integer shared by the status_ map, which finds it by object, and by the listener
 * closures, which lock it before running a handler. unlockManually reaches the same cell through
 * the map. The closures own the cell jointly and do not capture this helper, so they do not depend
 * on its lifetime.
 */
#include "game/shell/EventListenerUtils.h"

#include "engine/display/DisplayObject.h"
#include "game/shell/ColorUtils.h"

#include <stdexcept>

namespace shell {

namespace {

void requireEventName(const std::string& given, const char* expected) {
    if (given != expected) {
        throw std::invalid_argument("A secured listener for \"" + given + "\" needs a handler of \"" + given +
                                    "\" events; this one takes \"" + expected + "\" events");
    }
}

}  // namespace

std::shared_ptr<int> EventListenerUtils::readyStatus(const Object& object) {
    if (!object) throw std::invalid_argument("A secured listener needs an object");
    // Entries of destroyed objects are dropped here, on the next registration; no other method
    // removes them.
    std::erase_if(status_, [](const auto& entry) { return entry.first.expired(); });
    auto& cell = status_[object];
    // An existing cell is reused, never replaced, because earlier listeners hold a pointer to it.
    // Adding another listener therefore also unlocks those.
    if (!cell) cell = std::make_shared<int>(K_READY);
    *cell = K_READY;
    return cell;
}

bool EventListenerUtils::guarded(int& status, bool autoUnlock, bool consume, const std::function<void()>& run) {
    if (status == K_READY) {
        // Locked before the handler runs, so an event that arrives from inside the handler is
        // skipped. Without autoUnlock the status stays as the handler leaves it: 1, or 0 if it
        // called unlockManually.
        status = K_LOCKED;
        run();
        if (autoUnlock) status = K_READY;
    }
    return consume;
}

void EventListenerUtils::applySecuredListener(const Object& object, const std::string& eventName, bool autoUnlock,
                                              TapHandler handler, bool consume) {
    // Checked before readyStatus, so a mismatched name leaves the object's lock untouched.
    requireEventName(eventName, "tap");
    auto status = readyStatus(object);
    object->addTapListener([status, autoUnlock, consume, handler = std::move(handler)](const engine::TapEvent& event) {
        return guarded(*status, autoUnlock, consume, [&] { handler(event); });
    });
}

void EventListenerUtils::applySecuredListener(const Object& object, const std::string& eventName, bool autoUnlock,
                                              TouchHandler handler, bool consume) {
    requireEventName(eventName, "touch");
    auto status = readyStatus(object);
    object->addTouchListener([status, autoUnlock, consume, handler = std::move(handler)](const engine::TouchEvent& event) {
        return guarded(*status, autoUnlock, consume, [&] { handler(event); });
    });
}

void EventListenerUtils::unlockManually(const Object& object) {
    if (!object) return;
    const auto found = status_.find(object);
    if (found != status_.end()) *found->second = K_READY;
}

std::optional<int> EventListenerUtils::securedListenerStatus(const Object& object) const {
    if (!object) return std::nullopt;
    const auto found = status_.find(object);
    if (found == status_.end()) return std::nullopt;
    return *found->second;
}

std::shared_ptr<engine::Rect> EventListenerUtils::getTouchableArea(const std::string& hexColor,
                                                                    const engine::DisplayObject& object,
                                                                    std::optional<double> width,
                                                                    std::optional<double> height) {
    const engine::Color fill = ColorUtils::hex2color(hexColor);
    // Each side falls back on its own: for a 20 by 10 object, a given width of 50 and no height
    // make an area of 50 by 18.
    auto area = engine::Rect::create(width.value_or(1.8 * object.contentWidth()),
                                     height.value_or(1.8 * object.contentHeight()));
    area->x = object.x;
    area->y = object.y;
    area->fill = fill;
    return area;
}

}  // namespace shell

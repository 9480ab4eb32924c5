/*
 * Sends keys, life-cycle changes, named events and errors to their listeners. Each dispatch hands
 * its listener list a callback whose true result ends the walk, so a key can be claimed, while the
 * other kinds return false and reach everyone. Those listeners run guarded, with a handler that
 * leads back to reportUnhandledError, which does its own catching.
 */
#include "engine/input/Runtime.h"

namespace engine {

std::string_view SystemEvent::name() const {
    switch (type) {
        case SystemEventType::applicationStart: return "applicationStart";
        case SystemEventType::applicationSuspend: return "applicationSuspend";
        case SystemEventType::applicationResume: return "applicationResume";
        case SystemEventType::applicationExit: return "applicationExit";
    }
    return "";
}

bool Runtime::dispatchKey(const KeyEvent& event) {
    const ErrorHandler onError = errorHandler();
    return keys_.dispatchUntil([&](const KeyListener& fn) {
        // Stays false when the listener throws, so a failing listener claims nothing and the next
        // one is still asked.
        bool claimed = false;
        runGuarded(onError, [&] { claimed = fn(event); });
        return claimed;
    });
}

void Runtime::dispatchSystemEvent(SystemEventType type) {
    const ErrorHandler onError = errorHandler();
    const SystemEvent event{type};
    system_.dispatchUntil([&](const SystemListener& fn) {
        runGuarded(onError, [&] { fn(event); });
        return false;
    });
}

ListenerId Runtime::addEventListener(const std::string& name, EventListener listener) {
    // The first listener for a name creates its list. removeEventListener leaves an emptied list
    // in the map, since dispatchEvent may be walking it; hence hasEventListener also tests for
    // empty.
    return events_[name].add(std::move(listener));
}

bool Runtime::removeEventListener(const std::string& name, ListenerId id) {
    auto it = events_.find(name);
    return it != events_.end() && it->second.remove(id);
}

bool Runtime::hasEventListener(const std::string& name) const {
    auto it = events_.find(name);
    return it != events_.end() && !it->second.empty();
}

void Runtime::dispatchEvent(const CustomEvent& event) {
    auto it = events_.find(event.name);
    if (it == events_.end()) return;
    const ErrorHandler onError = errorHandler();
    it->second.dispatchUntil([&](const EventListener& fn) {
        runGuarded(onError, [&] { fn(event); });
        return false;
    });
}

void Runtime::reportUnhandledError(const UnhandledError& error) {
    logUnhandledError(error);
    errors_.dispatchUntil([&](const ErrorListener& fn) {
        try {
            fn(error);
        } catch (...) {
            // An error listener that fails is only logged: reporting it again could loop.
            logUnhandledError(describeCurrentException());
        }
        return false;
    });
}

}  // namespace engine

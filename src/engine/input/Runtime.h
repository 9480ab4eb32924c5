#pragma once
// App-wide events that belong to no display object: keys, the application's life cycle, named
// custom events and unhandled errors. Listeners may add or remove listeners while an event is
// being dispatched; those added then wait for the next event.
//
// Keys: the back key is "back" (Escape, and the back button of phones), other keys by their
// lower-case name; phases "down" and "up". Listeners are called in the order they were added
// until one returns true, which claims the key.
// Life cycle: "applicationStart" once the start-up has run, "applicationSuspend" when the game
// goes to the background (the window is minimised), "applicationResume" when it comes back,
// "applicationExit" when it is closed.
// Unhandled errors: whatever escapes a callback anywhere in the engine is given, with its
// message and stack trace, to every unhandled-error listener and written to the log; the frame
// loop then goes on.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/ListenerList.h"
#include "engine/core/UnhandledError.h"

namespace engine {

enum class KeyPhase { down, up };

struct KeyEvent {
    std::string keyName;  // "back", "a", "return", ...
    KeyPhase phase = KeyPhase::down;
    std::string_view phaseName() const { return phase == KeyPhase::down ? "down" : "up"; }
};

enum class SystemEventType { applicationStart, applicationSuspend, applicationResume, applicationExit };

struct SystemEvent {
    SystemEventType type = SystemEventType::applicationStart;
    // "applicationStart", "applicationSuspend", "applicationResume" or "applicationExit".
    std::string_view name() const;
};

struct CustomEvent {
    std::string name;
    std::any data{};
};

class Runtime {
public:
    using KeyListener = std::function<bool(const KeyEvent&)>;
    using SystemListener = std::function<void(const SystemEvent&)>;
    using EventListener = std::function<void(const CustomEvent&)>;
    using ErrorListener = std::function<void(const UnhandledError&)>;

    ListenerId addKeyListener(KeyListener listener) { return keys_.add(std::move(listener)); }
    bool removeKeyListener(ListenerId id) { return keys_.remove(id); }
    // True when a listener claimed the key.
    bool dispatchKey(const KeyEvent& event);

    ListenerId addSystemListener(SystemListener listener) { return system_.add(std::move(listener)); }
    bool removeSystemListener(ListenerId id) { return system_.remove(id); }
    void dispatchSystemEvent(SystemEventType type);

    ListenerId addEventListener(const std::string& name, EventListener listener);
    bool removeEventListener(const std::string& name, ListenerId id);
    bool hasEventListener(const std::string& name) const;
    // Calls every listener of event.name; an event nobody listens to is dropped.
    void dispatchEvent(const CustomEvent& event);

    ListenerId addUnhandledErrorListener(ErrorListener listener) { return errors_.add(std::move(listener)); }
    bool removeUnhandledErrorListener(ListenerId id) { return errors_.remove(id); }
    void reportUnhandledError(const UnhandledError& error);
    // What the engine's parts call with the errors they catch.
    ErrorHandler errorHandler() {
        return [this](const UnhandledError& e) { reportUnhandledError(e); };
    }

private:
    ListenerList<KeyListener> keys_;
    ListenerList<SystemListener> system_;
    std::map<std::string, ListenerList<EventListener>, std::less<>> events_;
    ListenerList<ErrorListener> errors_;
};

}  // namespace engine

#pragma once
// One-shot listeners of named runtime events, grouped by screen context. A dispatch to a
// context gives the event once to each of its listeners of that name, which are then
// unregistered; listeners of other names stay. A screen removes its context's listeners when
// it is removed.
#include "engine/core/Lifeline.h"
#include "engine/input/Runtime.h"
#include "game/shell/RegistryError.h"
#include "game/shell/SceneKeys.h"

#include <map>
#include <string>
#include <vector>

namespace shell {

class EventListenerModel {
public:
    using enum ListenerContext;

    static constexpr const char* K_UNKNOWN_CONTEXT_ADD_MESSAGE =
        "You are not suppose to intergrate the event listener in a not recognize context";
    static constexpr const char* K_UNKNOWN_CONTEXT_DISPATCH_MESSAGE =
        "You are not suppose to dispatch the event listener in a not recognize context";

    using Listener = engine::Runtime::EventListener;

    explicit EventListenerModel(engine::Runtime& runtime) : runtime_(runtime) {}
    ~EventListenerModel();
    EventListenerModel(const EventListenerModel&) = delete;
    EventListenerModel& operator=(const EventListenerModel&) = delete;

    // False for a number outside the table (a context made by a cast).
    static bool isKnownContext(ListenerContext context);

    // Files the listener under the context and registers it for the runtime event eventName.
    // Tied to a lifeline (a screen's), it hears nothing once the lifeline is cut, even before
    // the screen removes its context. Throws RegistryError for an unknown context, registering
    // nothing.
    void addEventListener(ListenerContext context, const std::string& eventName, Listener listener,
                          engine::LifelineRef lifeline = {});

    // Gives the event to each of the context's listeners of event.name, once, unregistering
    // them. Throws RegistryError for an unknown context.
    void dispatchEvent(ListenerContext context, const engine::CustomEvent& event);

    // Unregisters and removes every listener of the context. Throws RegistryError for an
    // unknown context.
    void removeListenerForScene(ListenerContext context);

    // How many listeners the context holds.
    size_t listenerCount(ListenerContext context) const;

private:
    struct Entry {
        std::string eventName;
        Listener listener;
        engine::ListenerId id;
    };

    engine::Runtime& runtime_;
    std::map<ListenerContext, std::vector<Entry>> contexts_;
};

}  // namespace shell

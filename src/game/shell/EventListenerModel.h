#pragma once
// One-shot listeners of named runtime events, grouped by screen context. A dispatch to a
// context gives the event once to each of its listeners of that name, which are then
// unregistered; listeners of other names stay. A screen removes its context's listeners when
// it is removed.
#include "engine/input/Runtime.h"
#include "game/shell/RegistryError.h"

#include <map>
#include <string>
#include <vector>

namespace shell {

class EventListenerModel {
public:
    static constexpr int K_SCENE_MATCH_LIST = 1;
    static constexpr int K_SCENE_GAME = 2;
    static constexpr int K_SCENE_MORE_GAME = 3;
    static constexpr int K_SCENE_HOME = 5;

    static constexpr const char* K_UNKNOWN_CONTEXT_ADD_MESSAGE =
        "You are not suppose to intergrate the event listener in a not recognize context";
    static constexpr const char* K_UNKNOWN_CONTEXT_DISPATCH_MESSAGE =
        "You are not suppose to dispatch the event listener in a not recognize context";

    using Listener = engine::Runtime::EventListener;

    explicit EventListenerModel(engine::Runtime& runtime) : runtime_(runtime) {}
    ~EventListenerModel();
    EventListenerModel(const EventListenerModel&) = delete;
    EventListenerModel& operator=(const EventListenerModel&) = delete;

    static bool isKnownContext(int context);

    // Files the listener under the context and registers it for the runtime event eventName.
    // Throws RegistryError for an unknown context, registering nothing.
    void addEventListener(int context, const std::string& eventName, Listener listener);

    // Gives the event to each of the context's listeners of event.name, once, unregistering
    // them. Throws RegistryError for an unknown context.
    void dispatchEvent(int context, const engine::CustomEvent& event);

    // Unregisters and removes every listener of the context. Throws RegistryError for an
    // unknown context.
    void removeListenerForScene(int context);

    // How many listeners the context holds.
    size_t listenerCount(int context) const;

private:
    struct Entry {
        std::string eventName;
        Listener listener;
        engine::ListenerId id;
    };

    engine::Runtime& runtime_;
    std::map<int, std::vector<Entry>> contexts_;
};

}  // namespace shell

/*
 * Keeps, for each context, a list of entries that mirrors what is registered with the runtime, so
 * that a listener can later be unregistered by its event name and id. Adding registers first and
 * then files the entry; dispatching, clearing a context and destruction undo both. The destructor
 * still calls the runtime, so the runtime must outlive this object.
 */
#include "game/shell/EventListenerModel.h"

namespace shell {

EventListenerModel::~EventListenerModel() {
    for (auto& [context, entries] : contexts_)
        for (const Entry& entry : entries) runtime_.removeEventListener(entry.eventName, entry.id);
}

bool EventListenerModel::isKnownContext(ListenerContext context) {
    return context == K_SCENE_MATCH_LIST || context == K_SCENE_GAME || context == K_SCENE_MORE_GAME ||
           context == K_SCENE_HOME;
}

void EventListenerModel::addEventListener(ListenerContext context, const std::string& eventName, Listener listener,
                                          engine::LifelineRef lifeline) {
    if (!isKnownContext(context)) throw RegistryError(K_UNKNOWN_CONTEXT_ADD_MESSAGE);
    // Wrapped before registration, so that the runtime's listener and the filed one both obey the
    // lifeline.
    listener = engine::whileAlive(std::move(lifeline), std::move(listener));
    const engine::ListenerId id = runtime_.addEventListener(eventName, listener);
    contexts_[context].push_back({eventName, std::move(listener), id});
}

void EventListenerModel::dispatchEvent(ListenerContext context, const engine::CustomEvent& event) {
    if (!isKnownContext(context)) throw RegistryError(K_UNKNOWN_CONTEXT_DISPATCH_MESSAGE);
    // Take the receivers out first: a listener that registers again, or dispatches again, must
    // not be called twice for this one event.
    std::vector<Entry> receivers;
    auto& entries = contexts_[context];
    for (const Entry& entry : entries)
        if (entry.eventName == event.name) receivers.push_back(entry);
    // With entries for a, b, a and an event named a, two receivers run and only b stays filed.
    // Whatever a listener adds while running goes into this list, not into the receivers being
    // walked.
    std::erase_if(entries, [&](const Entry& entry) { return entry.eventName == event.name; });
    for (const Entry& receiver : receivers) runtime_.removeEventListener(receiver.eventName, receiver.id);
    // As the runtime does: a listener that fails is reported, and the others still hear the event.
    const engine::ErrorHandler onError = runtime_.errorHandler();
    for (const Entry& receiver : receivers) engine::runGuarded(onError, [&] { receiver.listener(event); });
}

void EventListenerModel::removeListenerForScene(ListenerContext context) {
    if (!isKnownContext(context)) throw RegistryError(K_UNKNOWN_CONTEXT_DISPATCH_MESSAGE);
    // A moved-from vector has no guaranteed contents, hence the explicit clear that follows.
    std::vector<Entry> entries = std::move(contexts_[context]);
    contexts_[context].clear();
    for (const Entry& entry : entries) runtime_.removeEventListener(entry.eventName, entry.id);
}

size_t EventListenerModel::listenerCount(ListenerContext context) const {
    // Looked up with find because operator[] would insert an empty list and cannot be used in a
    // const method.
    const auto found = contexts_.find(context);
    return found == contexts_.end() ? 0 : found->second.size();
}

}  // namespace shell

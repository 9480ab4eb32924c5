/*
 * Starts engine transitions and keeps their handles in one list per scene key. The public starters
 * all go through file; the fade, move and scale ones first cut the params down to their own kind
 * of change. Stopping is wider than filing: it empties one key's list but cancels transitions
 * across the whole game.
 */
#include "game/shell/SharedTransitionManager.h"

#include <string>

namespace shell {

namespace {

const std::vector<engine::TweenHandle> kNone;

// Clears the targets that the caller's kind of change must not touch; other params pass through.
// For fadeOut, params with x = 50 and alpha = 0.5 come out with no x and alpha = 0. A kept pair is
// not completed: moveTo given only x leaves y unset.
engine::TweenParams only(engine::TweenParams params, bool keepPosition, bool keepScale, std::optional<double> alpha) {
    if (!keepPosition) params.x = params.y = std::nullopt;
    if (!keepScale) params.xScale = params.yScale = std::nullopt;
    params.alpha = alpha;
    params.rotation = std::nullopt;
    return params;
}

}  // namespace

void SharedTransitionManager::check(TransitionKey sceneKey) {
    if (!isKnownKey(sceneKey)) throw RegistryError(K_UNKNOWN_KEY_MESSAGE);
}

engine::TweenHandle SharedTransitionManager::file(TransitionKey sceneKey, const Target& target, engine::TweenParams params) {
    // Runs before the key check, so an unknown key throws with the transition already under way.
    engine::TweenHandle handle = transitions_.to(target, std::move(params));
    check(sceneKey);
    auto& list = filed_[sceneKey];
    // Pruning happens only here and only for this key, so a list can hold finished handles until
    // the next filing.
    std::erase_if(list, [](const engine::TweenHandle& filed) { return !filed.isRunning(); });
    list.push_back(handle);
    return handle;
}

engine::TweenHandle SharedTransitionManager::to(TransitionKey sceneKey, const Target& target, engine::TweenParams params) {
    return file(sceneKey, target, std::move(params));
}

engine::TweenHandle SharedTransitionManager::fadeIn(TransitionKey sceneKey, const Target& target, engine::TweenParams params) {
    return file(sceneKey, target, only(std::move(params), false, false, 1.0));
}

engine::TweenHandle SharedTransitionManager::fadeOut(TransitionKey sceneKey, const Target& target, engine::TweenParams params) {
    return file(sceneKey, target, only(std::move(params), false, false, 0.0));
}

engine::TweenHandle SharedTransitionManager::moveTo(TransitionKey sceneKey, const Target& target, engine::TweenParams params) {
    return file(sceneKey, target, only(std::move(params), true, false, std::nullopt));
}

engine::TweenHandle SharedTransitionManager::scaleTo(TransitionKey sceneKey, const Target& target, engine::TweenParams params) {
    return file(sceneKey, target, only(std::move(params), false, true, std::nullopt));
}

void SharedTransitionManager::stopCurrentTransitionsForScene(TransitionKey sceneKey) {
    check(sceneKey);
    log_.debug("TRY TO STOP CURRENT TRANSITION FOR SCENE: " + std::to_string(keyNumber(sceneKey)));
    // Other keys keep their handles, although the call below cancels those transitions too.
    filed_[sceneKey].clear();
    transitions_.cancelAll();
}

const std::vector<engine::TweenHandle>& SharedTransitionManager::transitionsForScene(TransitionKey sceneKey) const {
    const auto found = filed_.find(sceneKey);
    return found == filed_.end() ? kNone : found->second;
}

}  // namespace shell

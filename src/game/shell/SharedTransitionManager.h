#pragma once
// Transitions filed by scene key. Only the play screen stops its key, and that stop cancels
// every running transition of the whole game, filed or not (the catalogue's animations too),
// so that nothing keeps moving into a screen that is gone. There is no cancel of a single
// transition or of one tag here; tags in the params serve the engine only.
//
// As with the timers, handles of finished transitions are dropped as new ones are filed.
#include "engine/animation/Transitions.h"
#include "game/shell/RegistryError.h"
#include "game/shell/SceneKeys.h"
#include "game/shell/VRKLog.h"

#include <map>
#include <memory>
#include <vector>

namespace shell {

class SharedTransitionManager {
public:
    using enum TransitionKey;

    static constexpr const char* K_UNKNOWN_KEY_MESSAGE =
        "you are not supposed to integrate a transition in a not recorgnize context";

    using Target = std::shared_ptr<engine::DisplayObject>;

    SharedTransitionManager(engine::Transitions& transitions, VRKLog& log) : transitions_(transitions), log_(log) {}

    // False for a number outside the table (a key made by a cast).
    static bool isKnownKey(TransitionKey sceneKey) {
        return keyNumber(sceneKey) >= keyNumber(K_SCENE_HOME) && keyNumber(sceneKey) <= keyNumber(K_SCENE_CATEGORY_LIST);
    }

    // Each starts a transition of target and files it under sceneKey. For a key outside the
    // table the transition is started and then RegistryError is thrown, unfiled.
    // Towards every value given in params.
    engine::TweenHandle to(TransitionKey sceneKey, const Target& target, engine::TweenParams params);
    // Alpha to 1, or to 0; other target values in params are ignored.
    engine::TweenHandle fadeIn(TransitionKey sceneKey, const Target& target, engine::TweenParams params);
    engine::TweenHandle fadeOut(TransitionKey sceneKey, const Target& target, engine::TweenParams params);
    // To params.x and params.y only.
    engine::TweenHandle moveTo(TransitionKey sceneKey, const Target& target, engine::TweenParams params);
    // To params.xScale and params.yScale only.
    engine::TweenHandle scaleTo(TransitionKey sceneKey, const Target& target, engine::TweenParams params);

    // Cancels every running transition of the game, whatever its key, and empties this key's list.
    void stopCurrentTransitionsForScene(TransitionKey sceneKey);

    // The handles filed under sceneKey and not yet dropped.
    const std::vector<engine::TweenHandle>& transitionsForScene(TransitionKey sceneKey) const;

private:
    engine::TweenHandle file(TransitionKey sceneKey, const Target& target, engine::TweenParams params);
    static void check(TransitionKey sceneKey);

    engine::Transitions& transitions_;
    VRKLog& log_;
    std::map<TransitionKey, std::vector<engine::TweenHandle>> filed_;
};

}  // namespace shell

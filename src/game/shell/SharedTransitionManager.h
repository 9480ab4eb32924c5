#pragma once
// Transitions filed by scene key. Only the play screen stops its key, and that stop cancels
// every running transition of the whole game, filed or not (the catalogue's animations too),
// so that nothing keeps moving into a screen that is gone. There is no cancel of a single
// transition or of one tag here; tags in the params serve the engine only.
//
// As with the timers, handles of finished transitions are dropped as new ones are filed.
#include "engine/animation/Transitions.h"
#include "game/shell/SharedTimerManager.h"
#include "game/shell/VRKLog.h"

#include <map>
#include <memory>
#include <vector>

namespace shell {

class SharedTransitionManager {
public:
    // The first eight equal the timer keys; the rest differ.
    static constexpr int K_SCENE_HOME = 1;
    static constexpr int K_SCENE_GAME = 2;
    static constexpr int K_SCENE_GAME_OVER = 3;
    static constexpr int K_SCENE_MORE_GAME = 4;
    static constexpr int K_SCENE_SETTING = 5;
    static constexpr int K_SCENE_CREDIT = 6;
    static constexpr int K_SCENE_TUTORIAL = 7;
    static constexpr int K_SCENE_MATCH_LIST = 8;
    static constexpr int K_SCENE_SIGN_IN = 9;
    static constexpr int K_SCENE_OFFLINE = 10;
    static constexpr int K_SCENE_SPLASH = 11;
    static constexpr int K_SCENE_STORE = 12;
    static constexpr int K_SCENE_CATEGORY_LIST = 13;

    static constexpr const char* K_UNKNOWN_KEY_MESSAGE =
        "you are not supposed to integrate a transition in a not recorgnize context";

    using Target = std::shared_ptr<engine::DisplayObject>;

    SharedTransitionManager(engine::Transitions& transitions, VRKLog& log) : transitions_(transitions), log_(log) {}

    static bool isKnownKey(int sceneKey) { return sceneKey >= K_SCENE_HOME && sceneKey <= K_SCENE_CATEGORY_LIST; }

    // Each starts a transition of target and files it under sceneKey. For a key outside the
    // table the transition is started and then RegistryError is thrown, unfiled.
    // Towards every value given in params.
    engine::TweenHandle to(int sceneKey, const Target& target, engine::TweenParams params);
    // Alpha to 1, or to 0; other target values in params are ignored.
    engine::TweenHandle fadeIn(int sceneKey, const Target& target, engine::TweenParams params);
    engine::TweenHandle fadeOut(int sceneKey, const Target& target, engine::TweenParams params);
    // To params.x and params.y only.
    engine::TweenHandle moveTo(int sceneKey, const Target& target, engine::TweenParams params);
    // To params.xScale and params.yScale only.
    engine::TweenHandle scaleTo(int sceneKey, const Target& target, engine::TweenParams params);

    // Cancels every running transition of the game, whatever its key, and empties this key's list.
    void stopCurrentTransitionsForScene(int sceneKey);

    // The handles filed under sceneKey and not yet dropped.
    const std::vector<engine::TweenHandle>& transitionsForScene(int sceneKey) const;

private:
    engine::TweenHandle file(int sceneKey, const Target& target, engine::TweenParams params);
    static void check(int sceneKey);

    engine::Transitions& transitions_;
    VRKLog& log_;
    std::map<int, std::vector<engine::TweenHandle>> filed_;
};

}  // namespace shell

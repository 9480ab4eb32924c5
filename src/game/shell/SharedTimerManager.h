#pragma once
// Timers filed by scene key, so that a screen can stop what it started when it is removed or
// hidden. Keys are shared by several screens; a new screen removes the previous one (stopping
// that one's keys) before it starts its own timers.
//
// Handles of timers that have finished are dropped from a key's list as new ones are filed, so
// that the keys nothing ever stops do not grow for the whole run; stopping a key still cancels
// every timer filed under it that has not finished.
#include "engine/time/Timers.h"
#include "game/shell/RegistryError.h"
#include "game/shell/VRKLog.h"

#include <map>
#include <vector>

namespace shell {

class SharedTimerManager {
public:
    static constexpr int K_SCENE_HOME = 1;
    static constexpr int K_SCENE_GAME = 2;
    static constexpr int K_SCENE_GAME_OVER = 3;
    static constexpr int K_SCENE_MORE_GAME = 4;
    static constexpr int K_SCENE_SETTING = 5;
    static constexpr int K_SCENE_CREDIT = 6;
    static constexpr int K_SCENE_TUTORIAL = 7;
    static constexpr int K_SCENE_MATCH_LIST = 8;
    static constexpr int K_SCENE_THEME = 9;
    static constexpr int K_SCENE_SING_IN = 10;
    static constexpr int K_SCENE_OFFLINE = 11;
    static constexpr int K_SCENE_SPLASH = 12;
    static constexpr int K_SCENE_POP_UP_MESSAGE = 13;
    static constexpr int K_SCENE_CATEGORY = 14;
    static constexpr int K_SCENE_LANGUAGE = 16;
    static constexpr int K_SCENE_CATEGORY_LIST = 17;

    static constexpr const char* K_UNKNOWN_KEY_MESSAGE =
        "you are not supposed to integrate a timer in a not recognize context";

    SharedTimerManager(engine::Timers& timers, VRKLog& log) : timers_(timers), log_(log) {}

    static bool isKnownKey(int sceneKey);

    // Calls listener after delay ms, iterations times (-1: until stopped), and files the timer
    // under sceneKey. For a key outside the table the timer is started and then RegistryError
    // is thrown, unfiled.
    engine::TimerHandle performWithDelay(int sceneKey, int64_t delay, engine::TimerListener listener,
                                         int iterations = 1, engine::LifelineRef lifeline = {});

    // Cancels every timer filed under sceneKey, in filing order, and empties its list.
    void stopCurrentTimersForScene(int sceneKey);

    // The handles filed under sceneKey and not yet dropped.
    const std::vector<engine::TimerHandle>& timersForScene(int sceneKey) const;

private:
    static void check(int sceneKey);

    engine::Timers& timers_;
    VRKLog& log_;
    std::map<int, std::vector<engine::TimerHandle>> filed_;
};

}  // namespace shell

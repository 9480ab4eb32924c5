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
#include "game/shell/SceneKeys.h"
#include "game/shell/VRKLog.h"

#include <map>
#include <vector>

namespace shell {

class SharedTimerManager {
public:
    using enum TimerKey;

    static constexpr const char* K_UNKNOWN_KEY_MESSAGE =
        "you are not supposed to integrate a timer in a not recognize context";

    SharedTimerManager(engine::Timers& timers, VRKLog& log) : timers_(timers), log_(log) {}

    // False for a number outside the table (a key made by a cast).
    static bool isKnownKey(TimerKey sceneKey);

    // Calls listener after delay ms, iterations times (-1: until stopped), and files the timer
    // under sceneKey. For a key outside the table the timer is started and then RegistryError
    // is thrown, unfiled.
    engine::TimerHandle performWithDelay(TimerKey sceneKey, int64_t delay, engine::TimerListener listener,
                                         int iterations = 1, engine::LifelineRef lifeline = {});

    // Cancels every timer filed under sceneKey, in filing order, and empties its list.
    void stopCurrentTimersForScene(TimerKey sceneKey);

    // The handles filed under sceneKey and not yet dropped.
    const std::vector<engine::TimerHandle>& timersForScene(TimerKey sceneKey) const;

private:
    static void check(TimerKey sceneKey);

    engine::Timers& timers_;
    VRKLog& log_;
    std::map<TimerKey, std::vector<engine::TimerHandle>> filed_;
};

}  // namespace shell

/*
 * Starts engine timers and keeps their handles in one list per scene key, so that everything under
 * a key can be cancelled together. Filing a timer also prunes the inactive handles of that same
 * key; other keys' lists are left alone.
 */
#include "game/shell/SharedTimerManager.h"

#include <algorithm>
#include <array>

namespace shell {

namespace {
// Listed one by one because 15 is no key: a range test from 1 to 17 would let it through.
constexpr std::array<int, 16> kKeys = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17};
// Lets the const lookup return a reference for a key that has no list yet.
const std::vector<engine::TimerHandle> kNone;
}  // namespace

bool SharedTimerManager::isKnownKey(TimerKey sceneKey) {
    return std::find(kKeys.begin(), kKeys.end(), keyNumber(sceneKey)) != kKeys.end();
}

void SharedTimerManager::check(TimerKey sceneKey) {
    if (!isKnownKey(sceneKey)) throw RegistryError(K_UNKNOWN_KEY_MESSAGE);
}

engine::TimerHandle SharedTimerManager::performWithDelay(TimerKey sceneKey, int64_t delay, engine::TimerListener listener,
                                                         int iterations, engine::LifelineRef lifeline) {
    // Started before the key is checked, so with an unknown key the timer already exists when
    // check throws, and the caller gets no handle to cancel it.
    engine::TimerHandle handle = timers_.performWithDelay(delay, std::move(listener), iterations, std::move(lifeline));
    check(sceneKey);
    auto& list = filed_[sceneKey];
    std::erase_if(list, [](const engine::TimerHandle& filed) { return !filed.isActive(); });
    list.push_back(handle);
    return handle;
}

void SharedTimerManager::stopCurrentTimersForScene(TimerKey sceneKey) {
    check(sceneKey);
    const std::string key = std::to_string(keyNumber(sceneKey));
    log_.debug("TRY TO STOP CURRENT TIMER FOR SCENE: " + key);
    // Take the list first: a cancelled timer cannot run, but the list must be empty even if a
    // caller files again under this key while we walk it.
    std::vector<engine::TimerHandle> list = std::move(filed_[sceneKey]);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    filed_[sceneKey].clear();
    for (const auto& handle : list) {
        log_.debug("Will try to cancel the timer:  " + std::to_string(handle.id()) + " of scene: " + key);
        handle.cancel();
    }
}

const std::vector<engine::TimerHandle>& SharedTimerManager::timersForScene(TimerKey sceneKey) const {
    const auto found = filed_.find(sceneKey);
    return found == filed_.end() ? kNone : found->second;
}

}  // namespace shell

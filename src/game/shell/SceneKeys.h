#pragma once
// The three key tables of the per-screen registries. Each is its own type, so that a timer key
// cannot be filed with the transitions or a listener context: the tables share names and, for
// some keys, numbers, but they are not interchangeable. The numbers are the ones the debug log
// prints and stay as they are.

namespace shell {

// SharedTimerManager. No key has the number 15.
enum class TimerKey : int {
    K_SCENE_HOME = 1,
    K_SCENE_GAME = 2,
    K_SCENE_GAME_OVER = 3,
    K_SCENE_MORE_GAME = 4,
    K_SCENE_SETTING = 5,
    K_SCENE_CREDIT = 6,
    K_SCENE_TUTORIAL = 7,
    K_SCENE_MATCH_LIST = 8,
    K_SCENE_THEME = 9,
    K_SCENE_SING_IN = 10,
    K_SCENE_OFFLINE = 11,
    K_SCENE_SPLASH = 12,
    K_SCENE_POP_UP_MESSAGE = 13,
    K_SCENE_CATEGORY = 14,
    K_SCENE_LANGUAGE = 16,
    K_SCENE_CATEGORY_LIST = 17,
};

// SharedTransitionManager: the first eight equal the timer keys, the rest differ.
enum class TransitionKey : int {
    K_SCENE_HOME = 1,
    K_SCENE_GAME = 2,
    K_SCENE_GAME_OVER = 3,
    K_SCENE_MORE_GAME = 4,
    K_SCENE_SETTING = 5,
    K_SCENE_CREDIT = 6,
    K_SCENE_TUTORIAL = 7,
    K_SCENE_MATCH_LIST = 8,
    K_SCENE_SIGN_IN = 9,
    K_SCENE_OFFLINE = 10,
    K_SCENE_SPLASH = 11,
    K_SCENE_STORE = 12,
    K_SCENE_CATEGORY_LIST = 13,
};

// EventListenerModel. No context has the number 4.
enum class ListenerContext : int {
    K_SCENE_MATCH_LIST = 1,
    K_SCENE_GAME = 2,
    K_SCENE_MORE_GAME = 3,
    K_SCENE_HOME = 5,
};

// The key's number, as stored and logged.
template <class Key>
constexpr int keyNumber(Key key) {
    return static_cast<int>(key);
}

}  // namespace shell

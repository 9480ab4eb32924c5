#pragma once
// The names under which the screens are registered with the scene manager. Screens reach one
// another by these names, never by including each other; the app registers a factory for
// each (app/Screens). A name is also what the previous-scene slot reports, so the home screen
// can tell that it was opened from the splash.
namespace shell::SceneNames {

inline constexpr const char* K_SPLASH = "SplashScene";
inline constexpr const char* K_HOME = "HomeScene";
inline constexpr const char* K_LANGUAGE = "LanguageScene";
inline constexpr const char* K_CATEGORY_LIST = "CategoryListScene";
inline constexpr const char* K_PLAYGROUND = "PlayGroundScene2";
inline constexpr const char* K_GAME_OVER = "GameOverPopUpScene";
inline constexpr const char* K_TUTORIAL = "TutorialScene";
inline constexpr const char* K_MORE_GAME = "MoreGameScene";
inline constexpr const char* K_SETTING = "SettingScene";
inline constexpr const char* K_CREDITS = "CreditsScene";
inline constexpr const char* K_POP_UP = "PopUpScene";

}  // namespace shell::SceneNames

#pragma once
// The parameters one screen hands another through the scene manager. They live here, below
// every screen, because the screen that sends a record and the one that reads it sit in
// different layers (the category list sends the play screen its category).
#include <optional>
#include <string>

namespace shell {

// What the home screen is entered with. Every caller passes a record; sceneName tells the
// home screen where the player comes from (from the splash it does not slide in).
struct HomeSceneParams {
    std::optional<std::string> sceneName{};
    std::optional<std::string> displayedSignIn{};  // "no" from the splash; not read
    std::optional<std::string> from{};             // "GameScene" from the category list; not read
};

// What the play screen is entered with: the category to play, given by the category list.
struct PlaySceneParams {
    std::string categoryName{};   // the display name: the banner's text
    std::string categoryIndex{};  // the category code: its record, folder and state file
};

}  // namespace shell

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

// What the home screen shows the language overlay with.
struct LanguageOverlayParams {
    std::string currentLanguage;  // the home label's text: "Français" or "English"
    double yLanguage = 0;         // where the list hangs, from the label's place
};

// What the language overlay asks of the screen it shows over, once the player has picked a
// language (modeSelected already holds it): store the language and show the picked name (the
// label's own text when none is given), then redraw the play block's and the help's texts.
class LanguageOverlayParent {
public:
    virtual ~LanguageOverlayParent() = default;
    virtual void reloadLanguage(const std::optional<std::string>& text) = 0;
    virtual void reloadPlayButton() = 0;
    virtual void reloadHelp() = 0;
};

// What the play screen is entered with: the category to play, given by the category list.
struct PlaySceneParams {
    std::string categoryName{};   // the display name: the banner's text
    std::string categoryIndex{};  // the category code: its record, folder and state file
};

}  // namespace shell

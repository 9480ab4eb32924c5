#pragma once
// The colour theme: every shape and text on every screen takes its colour through a colour key.
// A theme gives each key a hex colour string; getColor turns a key of the current theme into the
// 0..1 fractions that fills and strokes take. The current theme is chosen once at start-up from
// slot 1 of the preference array and lasts for the whole run.
#include "engine/core/Color.h"
#include "game/shell/PreferenceServices.h"
#include "game/shell/VRKLog.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace shell {

class ThemeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Theme {
    int identifier = 0;
    std::map<int, std::string> colors;  // colour key -> "#rrggbb"

    // The colour string at key. Throws ThemeError when the theme gives the key no colour.
    const std::string& at(int key) const;
};

struct ColorKeyName {
    int key;
    const char* name;
};

class ThemeManager {
public:
    // Keys whose numbers the game has always used (spelt as they have always been spelt).
    static constexpr int K_BG = 1;
    static constexpr int K_SETTING_MENU_TITLE_COLOR = 20;
    static constexpr int K_SETTING_SUBTITLE_COLOR = 21;
    static constexpr int K_SETTING_THEME_NAME_COLOR = 22;
    static constexpr int K_SETTING_SOUND_ONOFF_COLOR = 23;
    static constexpr int K_GAME_PLAYGROUN_RED_BORDER = 38;
    static constexpr int K_GAME_PLAYGROUN_GREEN_BORDER = 39;
    static constexpr int K_GAME_PLAYGROUN_BLACK_BORDER = 40;
    static constexpr int K_GAME_PLAYGROUN_BLUE_BORDER = 42;
    static constexpr int K_GAME_PLAYGROUN_LOWER_BORDER = 44;
    static constexpr int K_GAME_PLAYGROUN_RED = 45;
    static constexpr int K_GAME_PLAYGROUN_GREEN = 46;
    static constexpr int K_GAME_PLAYGROUN_BLACK = 47;
    static constexpr int K_GAME_PLAYGROUN_BLUE = 49;
    static constexpr int K_GAME_PLAYGROUN_BUTTON_BACK = 51;
    static constexpr int K_GAME_PLAYGROUN_WORD_NUMBER = 52;
    static constexpr int K_GAME_PLAYGROUN_MOTS = 53;
    static constexpr int K_GAME_PLAYGROUN_POINTS = 54;
    static constexpr int K_GAME_PLAYGROUN_POINTS_BORDER = 55;
    static constexpr int K_GAME_PLAYGROUN_JOKER_BODY = 56;
    static constexpr int K_GAME_PLAYGROUND_JOKER_LOWER = 57;
    static constexpr int K_GAME_PLAYGROUN_CATEGORY = 58;
    static constexpr int K_GAME_PLAYGROUN_CATEGORY_UPPER = 59;
    static constexpr int K_GAME_PLAYGROUN_CATEGORY_LOWER = 60;
    static constexpr int K_GAME_PLAYGROUN_CIRCLE = 62;

    // Keys added after those, numbered from 63 so that no number is shared or reused.
    static constexpr int K_GAME_PLAYGROUN_CATEGORY_BG = 63;
    static constexpr int K_GAME_PLAYGROUN_WHITE = 64;
    static constexpr int K_GAME_PLAYGROUN_WHITE_BORDER = 65;
    static constexpr int K_GAME_PROGRESSION_UNLOCK = 66;
    static constexpr int K_GAME_PROGRESSION_LOCK = 67;
    static constexpr int K_GAME_CATEGORY_UNLOCKED = 68;
    static constexpr int K_BG_ACHIEVEMENT = 69;
    static constexpr int K_POINT_YELLOW = 70;
    static constexpr int K_CLOVER_GREEN = 71;
    // The twelve colours of letter blocks and category rows, each body with its upper border.
    static constexpr int K_GAME_PLAYGROUND_GRAPEFRUIT = 72;
    static constexpr int K_GAME_PLAYGROUND_GRAPEFRUIT_BORDER = 73;
    static constexpr int K_GAME_PLAYGROUND_BITTERSWEET = 74;
    static constexpr int K_GAME_PLAYGROUND_BITTERSWEET_BORDER = 75;
    static constexpr int K_GAME_PLAYGROUND_SUNFLOWER = 76;
    static constexpr int K_GAME_PLAYGROUND_SUNFLOWER_BORDER = 77;
    static constexpr int K_GAME_PLAYGROUND_GRASS = 78;
    static constexpr int K_GAME_PLAYGROUND_GRASS_BORDER = 79;
    static constexpr int K_GAME_PLAYGROUND_MINT = 80;
    static constexpr int K_GAME_PLAYGROUND_MINT_BORDER = 81;
    static constexpr int K_GAME_PLAYGROUND_AQUA = 82;
    static constexpr int K_GAME_PLAYGROUND_AQUA_BORDER = 83;
    static constexpr int K_GAME_PLAYGROUND_JEANS = 84;
    static constexpr int K_GAME_PLAYGROUND_JEANS_BORDER = 85;
    static constexpr int K_GAME_PLAYGROUND_LAVANDER = 86;
    static constexpr int K_GAME_PLAYGROUND_LAVANDER_BORDER = 87;
    static constexpr int K_GAME_PLAYGROUND_ROSE = 88;
    static constexpr int K_GAME_PLAYGROUND_ROSE_BORDER = 89;
    static constexpr int K_GAME_PLAYGROUND_LIGHT_GREY = 90;
    static constexpr int K_GAME_PLAYGROUND_LIGHT_GREY_BORDER = 91;
    static constexpr int K_GAME_PLAYGROUND_MIDIUM_GREY = 92;
    static constexpr int K_GAME_PLAYGROUND_MIDIUM_GREY_BORDER = 93;
    static constexpr int K_GAME_PLAYGROUND_DARK_GREY = 94;
    static constexpr int K_GAME_PLAYGROUND_DARK_GREY_BORDER = 95;

    // The theme a fresh preference array names.
    static constexpr int K_FALLBACK_THEME_ID = 1;

    static const Theme K_THEME_DEFAULT;
    static const Theme K_THEME_1;
    // Searched by identifier, first to last.
    static const std::vector<Theme> K_ALL_THEMES;

    // Every colour key with its name, in number order.
    static const std::vector<ColorKeyName>& colorKeys();

    ThemeManager(PreferenceServices& preferences, VRKLog& log, std::vector<Theme> themes = K_ALL_THEMES)
        : preferences_(preferences), log_(log), themes_(std::move(themes)) {}

    // Makes current the theme named by slot 1 of the preference array (creating the file when
    // missing). A slot that holds no whole number, or an identifier no theme carries (a damaged
    // or foreign file), is logged as an error and theme 1 is taken instead.
    void loadRecordedTheme();

    // The theme with that identifier; of several, the last in the list.
    std::optional<Theme> findThemeByIdentifier(int identifier) const;

    // Red, green and blue of the current theme's colour at key, each 0..1. Throws ThemeError
    // before a theme is loaded or for a key the theme has no colour for, ColorError for a
    // colour string that is not one.
    engine::Color getColor(int key) const;

    // Absent until loadRecordedTheme has run. Screens read its K_BG string raw.
    const std::optional<Theme>& currentTheme() const { return currentTheme_; }

private:
    std::optional<int> recordedIdentifier();

    PreferenceServices& preferences_;
    VRKLog& log_;
    std::vector<Theme> themes_;
    std::optional<Theme> currentTheme_;
};

}  // namespace shell

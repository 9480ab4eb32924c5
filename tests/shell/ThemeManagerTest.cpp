// Colour strings, the theme chosen from the preference file, and the palette's own rules.
#include "game/shell/ColorUtils.h"
#include "game/shell/ThemeManager.h"
#include "shell/support/Contrast.h"
#include "shell/support/ShellWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>

namespace {

using shell::ColorUtils::hex2rgb;
using shell::PreferenceServices;
using shell::Theme;
using shell::ThemeManager;

// Follows a colour from its text to the screen value, and checks the built-in palette itself. The
// first element of the "preference" document names a theme, loadRecordedTheme() makes that theme
// the current one or falls back to theme 1, and getColor() turns one of its strings into fractions
// by way of hex2rgb. The order matters: before loadRecordedTheme() there is no current theme and
// getColor() throws. The fixture tests use tiny themes with a single colour, while the palette
// tests read the real themes.
TEST(ColorUtils, ReadsSixHexDigitsWhateverSurroundsThem) {
    const std::array<int, 3> expected = {13, 11, 20};
    // The pairs 0d, 0b and 14 are 13, 11 and 20. Every '#' is skipped, even one between the
    // digits, and whatever follows the sixth digit is ignored.
    for (const char* text : {"#0d0b14", "#0D0B14", "0d0b14", "#0d0b14ff", "#0d0b14 and more", "##0d#0b14"}) {
        EXPECT_EQ(hex2rgb(text), expected) << text;
    }
    EXPECT_EQ(hex2rgb("#FFFFFF"), (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(hex2rgb("#000000"), (std::array<int, 3>{0, 0, 0}));
}

TEST(ColorUtils, ThrowsForTextsThatHoldNoColour) {
    // Near misses matter most here: five digits, a 'g' in the last place, a space between digits,
    // and "-10000", six characters that a number parser accepting a sign would take.
    for (const char* text : {"", "#", "#0d0b1", "#0d0b1g", "#zz0000", "red", "#0d 0b14", "#-10000"}) {
        EXPECT_THROW(hex2rgb(text), shell::ColorError) << text;
    }
}

class Themes : public ::testing::Test {
protected:
    shelltest::ShellWorld world;
    PreferenceServices preferences{world.store};

    // The background is the only colour these tests ask for, so one entry is enough; any other key
    // makes getColor() throw.
    static Theme themeWith(int identifier, const std::string& bg) { return Theme{identifier, {{ThemeManager::K_BG, bg}}}; }
};

TEST_F(Themes, FirstStartCreatesThePreferenceFileAndLoadsTheme1) {
    ThemeManager theme{preferences, world.log};
    // Without a list of its own the manager uses the built-in themes. Building it chooses nothing
    // yet, so the current theme is still empty.
    EXPECT_FALSE(theme.currentTheme());
    theme.loadRecordedTheme();
    EXPECT_EQ(world.documentJson("preference"), core::Json::parse(R"([1, 2, "preference"])"));
    ASSERT_TRUE(theme.currentTheme());
    EXPECT_EQ(theme.currentTheme()->identifier, 1);
    theme.loadRecordedTheme();  // start-up calls it twice in a row
    EXPECT_EQ(theme.currentTheme()->identifier, 1);
}

TEST_F(Themes, GetColorGivesTheFractionsOfTheCurrentThemesString) {
    ThemeManager theme{preferences, world.log, {themeWith(1, "#0d0b14")}};
    theme.loadRecordedTheme();
    const engine::Color color = theme.getColor(ThemeManager::K_BG);
    // Each channel is divided by 255, so 0d becomes 13 / 255, about 0.051.
    EXPECT_FLOAT_EQ(color.r, 13 / 255.0f);
    EXPECT_FLOAT_EQ(color.g, 11 / 255.0f);
    EXPECT_FLOAT_EQ(color.b, 20 / 255.0f);
    EXPECT_NEAR(color.r, 0.051, 0.001);
    EXPECT_EQ(theme.currentTheme()->at(ThemeManager::K_BG), "#0d0b14");
}

TEST_F(Themes, OfThemesSharingAnIdentifierTheLastWins) {
    // Identifier 1 appears twice, with another theme between, so the result depends on position in
    // the list: "#333333" replaces "#111111" both in the lookup and when the stored theme is
    // loaded.
    ThemeManager theme{preferences, world.log, {themeWith(1, "#111111"), themeWith(2, "#222222"), themeWith(1, "#333333")}};
    EXPECT_EQ(theme.findThemeByIdentifier(1)->at(ThemeManager::K_BG), "#333333");
    EXPECT_EQ(theme.findThemeByIdentifier(2)->at(ThemeManager::K_BG), "#222222");
    EXPECT_FALSE(theme.findThemeByIdentifier(3));
    theme.loadRecordedTheme();
    EXPECT_EQ(theme.currentTheme()->at(ThemeManager::K_BG), "#333333");
}

TEST_F(Themes, TheStoredIdentifierChoosesTheTheme) {
    world.writeDocument("preference", R"([2, 2, "preference"])");
    ThemeManager theme{preferences, world.log, {themeWith(1, "#111111"), themeWith(2, "#222222")}};
    theme.loadRecordedTheme();
    EXPECT_EQ(theme.currentTheme()->identifier, 2);
    // The fallback always leaves a line containing "using theme", so its absence shows that theme
    // 2 was found directly.
    EXPECT_FALSE(world.logLines.sawContaining("using theme"));
}

TEST_F(Themes, ADamagedPreferenceFileFallsBackToTheme1WithALoggedError) {
    // These files are all arrays, so they decode, but their first element is no use. A whole
    // number without a theme is named in the log; text, a fraction, null or 99999999999, which
    // does not fit into a 32-bit int, counts as no identifier. The second element never steps in:
    // ["1", 2] gives theme 1, not 2.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"([99, 2, "preference"])", "No theme has the identifier 99; using theme 1"},
        {R"([-1])", "No theme has the identifier -1; using theme 1"},
        {R"([])", "holds no theme identifier; using theme 1"},
        {R"(["1", 2])", "holds no theme identifier; using theme 1"},
        {R"([1.5])", "holds no theme identifier; using theme 1"},
        {R"([null, 2])", "holds no theme identifier; using theme 1"},
        {R"([99999999999])", "holds no theme identifier; using theme 1"},
    };
    for (const auto& [text, logged] : cases) {
        shelltest::ShellWorld fresh;
        PreferenceServices stored{fresh.store};
        ThemeManager theme{stored, fresh.log, {themeWith(1, "#111111"), themeWith(2, "#222222")}};
        fresh.writeDocument("preference", text);
        EXPECT_NO_THROW(theme.loadRecordedTheme()) << text;
        ASSERT_TRUE(theme.currentTheme()) << text;
        EXPECT_EQ(theme.currentTheme()->identifier, 1) << text;
        EXPECT_TRUE(fresh.logLines.sawContaining(logged)) << text;
        EXPECT_EQ(fresh.document("preference"), text);  // the file is left as it was
    }
}

// A preference file that does not decode, or holds no array, used to stop every start.
TEST_F(Themes, ADamagedPreferenceFileIsSetAsideAndTheFreshArrayTakesItsPlace) {
    // A cut-off array, an empty file, bytes that are not UTF-8, an object and a bare number: none
    // of them yields an array, so the whole file is replaced.
    for (const char* text : {"[1, 2,", "", "\xff\xfe[2]", R"({"templateId": 2})", "7"}) {
        SCOPED_TRACE(text);
        shelltest::ShellWorld fresh;
        PreferenceServices stored{fresh.store};
        ThemeManager theme{stored, fresh.log, {themeWith(1, "#111111"), themeWith(2, "#222222")}};
        fresh.writeDocument("preference", text);
        EXPECT_NO_THROW(theme.loadRecordedTheme());
        ASSERT_TRUE(theme.currentTheme());
        // Nothing is rescued from the damaged text: the 2 in the object or in the cut-off array
        // does not select theme 2.
        EXPECT_EQ(theme.currentTheme()->identifier, 1);
        EXPECT_EQ(fresh.document("preference"), R"([1,2,"preference"])");
        // The old bytes must survive unchanged under the new name, including those that are not
        // valid text.
        EXPECT_EQ(fresh.document("preference.unreadable"), text);
    }
}

TEST_F(Themes, APreferenceFileThatCannotBeReadIsLeftAsItIs) {
    world.writeDocument("preference", "[2]");
    // The content is fine but cannot be read at the moment. Theme 1 is used for this run, and the
    // stored 2 must remain for a later start, so nothing may be written.
    world.files.failReading(engine::Directory::Documents, "preference");
    ThemeManager theme{preferences, world.log, {themeWith(1, "#111111"), themeWith(2, "#222222")}};
    EXPECT_NO_THROW(theme.loadRecordedTheme());
    EXPECT_EQ(theme.currentTheme()->identifier, 1);
    EXPECT_EQ(world.document("preference"), "[2]");
}

TEST_F(Themes, GetColorRaisesWithoutAThemeAKeyOrAColour) {
    ThemeManager before{preferences, world.log};
    EXPECT_THROW(before.getColor(ThemeManager::K_BG), shell::ThemeError);
    // The string has five digits. Loading the theme does not look at its colours, so the error
    // appears only when this colour is asked for.
    ThemeManager theme{preferences, world.log, {Theme{1, {{ThemeManager::K_BG, "#12345"}}}}};
    theme.loadRecordedTheme();
    EXPECT_THROW(theme.getColor(ThemeManager::K_BG), shell::ColorError);
    // This theme lacks the key altogether, which is a ThemeError, unlike a key whose text cannot
    // be read.
    EXPECT_THROW(theme.getColor(ThemeManager::K_GAME_PLAYGROUN_RED), shell::ThemeError);
}

// The palette itself.

using shelltest::contrast;
using shelltest::luminance;

TEST(Palette, KeysAreDistinctAndNoneTakesANumberLeftFree) {
    std::set<int> numbers;
    // insert() reports false for a number already taken, so the message names the second key that
    // uses it.
    for (const auto& key : ThemeManager::colorKeys()) EXPECT_TRUE(numbers.insert(key.key).second) << key.name;
    EXPECT_EQ(numbers.size(), 58u);
    // These numbers are gaps in the sequence and must stay unused. A new key needs a different
    // number, and the count of 58 above has to grow with it.
    for (int n : {2, 10, 19, 24, 30, 37, 41, 43, 48, 50, 61}) EXPECT_FALSE(numbers.count(n)) << n;
}

TEST(Palette, EveryThemeGivesEveryKeyAWellFormedColour) {
    ASSERT_FALSE(ThemeManager::K_ALL_THEMES.empty());
    bool hasTheme1 = false;
    for (const Theme& theme : ThemeManager::K_ALL_THEMES) {
        hasTheme1 = hasTheme1 || theme.identifier == 1;
        for (const auto& key : ThemeManager::colorKeys()) {
            // An assertion that ends the test, because the lines below read the colour of this
            // key.
            ASSERT_TRUE(theme.colors.count(key.key)) << "theme " << theme.identifier << " lacks " << key.name;
            const std::string& text = theme.at(key.key);
            // Stricter than hex2rgb, which would also take a text without '#' or with more behind
            // it: a palette entry is '#' and exactly six digits.
            EXPECT_EQ(text.size(), 7u) << key.name;
            EXPECT_EQ(text[0], '#') << key.name;
            EXPECT_NO_THROW(hex2rgb(text)) << key.name;
        }
        // Every known key was found above, so equal sizes leave no room for an extra entry.
        EXPECT_EQ(theme.colors.size(), ThemeManager::colorKeys().size()) << "a colour for a key that does not exist";
    }
    EXPECT_TRUE(hasTheme1);
}

struct Readable {
    int text;
    int background;
    double minimum;  // contrast ratio
};

TEST(Palette, TextsAreReadableOnWhatTheyStandOn) {
    using T = ThemeManager;
    // The minimum falls with the weight of the text: 7 for the main dark texts, 4.5 for lesser
    // ones, and 3 or 2.5 for bold numbers and titles. A colour used on two grounds has a row for
    // each.
    const std::vector<Readable> cases = {
        // dark texts on the background and on white panels
        {T::K_SETTING_MENU_TITLE_COLOR, T::K_BG, 7},
        {T::K_GAME_PLAYGROUN_BLACK, T::K_BG, 7},
        {T::K_GAME_PLAYGROUN_BLACK, T::K_GAME_PLAYGROUN_WHITE, 7},
        {T::K_GAME_PLAYGROUN_WORD_NUMBER, T::K_BG, 7},
        {T::K_GAME_PLAYGROUN_POINTS, T::K_BG, 4.5},
        {T::K_GAME_PLAYGROUN_CATEGORY, T::K_GAME_PLAYGROUN_CATEGORY_BG, 4.5},
        {T::K_GAME_PLAYGROUN_CATEGORY, T::K_BG, 4.5},
        {T::K_SETTING_SUBTITLE_COLOR, T::K_BG, 4.5},
        {T::K_GAME_PLAYGROUN_MOTS, T::K_BG, 4.5},
        {T::K_GAME_PLAYGROUN_BUTTON_BACK, T::K_BG, 4.5},
        {T::K_GAME_PLAYGROUN_BUTTON_BACK, T::K_GAME_PLAYGROUN_WHITE, 4.5},
        // state texts, coloured numbers and titles, in bold
        {T::K_SETTING_SOUND_ONOFF_COLOR, T::K_BG, 3},
        {T::K_SETTING_THEME_NAME_COLOR, T::K_BG, 3},
        {T::K_GAME_PLAYGROUN_GREEN, T::K_BG, 2.5},
        {T::K_CLOVER_GREEN, T::K_BG, 3},
        {T::K_GAME_PLAYGROUN_BLUE, T::K_GAME_PLAYGROUN_WHITE, 3},
        {T::K_POINT_YELLOW, T::K_GAME_PLAYGROUN_WHITE, 2.5},
    };
    const Theme& theme = ThemeManager::K_THEME_1;
    for (const auto& c : cases) {
        EXPECT_GE(contrast(theme.at(c.text), theme.at(c.background)), c.minimum)
            << theme.at(c.text) << " on " << theme.at(c.background);
    }
}

TEST(Palette, BlocksCarryWhiteLettersAndASlightlyDarkerUpperBorder) {
    using T = ThemeManager;
    const Theme& theme = ThemeManager::K_THEME_1;
    const std::vector<std::pair<int, int>> blocks = {
        {T::K_GAME_PLAYGROUND_GRAPEFRUIT, T::K_GAME_PLAYGROUND_GRAPEFRUIT_BORDER},
        {T::K_GAME_PLAYGROUND_BITTERSWEET, T::K_GAME_PLAYGROUND_BITTERSWEET_BORDER},
        {T::K_GAME_PLAYGROUND_SUNFLOWER, T::K_GAME_PLAYGROUND_SUNFLOWER_BORDER},
        {T::K_GAME_PLAYGROUND_GRASS, T::K_GAME_PLAYGROUND_GRASS_BORDER},
        {T::K_GAME_PLAYGROUND_MINT, T::K_GAME_PLAYGROUND_MINT_BORDER},
        {T::K_GAME_PLAYGROUND_AQUA, T::K_GAME_PLAYGROUND_AQUA_BORDER},
        {T::K_GAME_PLAYGROUND_JEANS, T::K_GAME_PLAYGROUND_JEANS_BORDER},
        {T::K_GAME_PLAYGROUND_LAVANDER, T::K_GAME_PLAYGROUND_LAVANDER_BORDER},
        {T::K_GAME_PLAYGROUND_ROSE, T::K_GAME_PLAYGROUND_ROSE_BORDER},
        {T::K_GAME_PLAYGROUND_LIGHT_GREY, T::K_GAME_PLAYGROUND_LIGHT_GREY_BORDER},
        {T::K_GAME_PLAYGROUND_MIDIUM_GREY, T::K_GAME_PLAYGROUND_MIDIUM_GREY_BORDER},
        {T::K_GAME_PLAYGROUND_DARK_GREY, T::K_GAME_PLAYGROUND_DARK_GREY_BORDER},
    };
    std::set<std::string> bodies;
    for (const auto& [body, border] : blocks) {
        const std::string& b = theme.at(body);
        EXPECT_TRUE(bodies.insert(b).second) << "two blocks share " << b;
        const double ratio = contrast(b, theme.at(border));
        // The contrast tells only how far apart two colours are, not which is darker, so the
        // direction needs its own check.
        EXPECT_LT(luminance(theme.at(border)), luminance(b)) << b;
        EXPECT_GT(ratio, 1.1) << b << ": the border must show";
        EXPECT_LT(ratio, 1.6) << b << ": the border must stay a shade of the body";
        // The white-letter rule does not apply to light grey, which is checked with its black
        // letters after the loop.
        if (body != T::K_GAME_PLAYGROUND_LIGHT_GREY) {
            EXPECT_GE(contrast(b, "#FFFFFF"), 2.0) << b;
        }
    }
    // Light grey blocks carry black letters at half opacity instead, which must stay readable.
    const std::string lightGrey = theme.at(T::K_GAME_PLAYGROUND_LIGHT_GREY);
    const auto rgb = hex2rgb(lightGrey);
    char halfBlack[8];
    // Black at half opacity leaves half of each channel of the colour beneath, so a channel of 200
    // would show as 100. The eight characters hold '#', six digits and the closing zero.
    std::snprintf(halfBlack, sizeof halfBlack, "#%02x%02x%02x", rgb[0] / 2, rgb[1] / 2, rgb[2] / 2);
    EXPECT_GE(contrast(halfBlack, lightGrey), 3.0) << halfBlack << " on " << lightGrey;
    EXPECT_GT(luminance(theme.at(T::K_BG)), 0.8);  // a light background
}

}  // namespace

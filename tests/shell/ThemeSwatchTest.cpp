// A swatch of theme 1 drawn headless as the screens would draw it: the twelve block colours as
// letter blocks, the buttons, the texts on the background and on a white panel, the medals,
// the joker buttons and the win overlay's lines. It is written to
// <build>/screenshots/theme-swatch.png for a person to look at; the test checks that what is
// drawn is the theme's colours.
#include "engine/display/Display.h"
#include "engine/sdl/Canvas.h"
#include "engine/sdl/FontRegistry.h"
#include "engine/sdl/Snapshots.h"
#include "game/shell/ColorUtils.h"
#include "game/shell/FontUtils.h"
#include "game/shell/ThemeManager.h"
#include "shell/support/Contrast.h"
#include "shell/support/ShellWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

using shell::FontUtils::gameFont_bold;
using shell::FontUtils::gameFont_light;
using T = shell::ThemeManager;

// Draws a sample sheet of theme colours on a display without a window, saves it as a picture and
// compares pixels of a capture with the theme. Swatch puts shapes, texts and images into the
// display's scene layer, where later ones cover earlier ones, and drawSwatch() lays them out in
// content units. The theme must be loaded and the fonts registered before anything is drawn. The
// checks find the blocks through blockX() and blockY(), but repeat the coordinates of buttons and
// medals as plain numbers, so moving one of those means changing both places.
constexpr double kScale = 2;  // a 640 x 1136 phone: 320 x 568 content units

class Swatch {
public:
    Swatch(const engine::Display& display, const shell::ThemeManager& theme)
        : display_(display), theme_(theme), view_(display.stage().sceneLayer()) {}

    // x and y are the centre, as the edge lines in block() and button() rely on: they are placed
    // at half the height above and below.
    std::shared_ptr<engine::Rect> rect(double x, double y, double w, double h, int key, double alpha = 1) {
        auto r = view_.insert(display_.newRect(w, h));
        r->x = x;
        r->y = y;
        r->fill = theme_.getColor(key).withAlpha(static_cast<float>(alpha));
        return r;
    }

    // Without a key the text is white. anchorX decides which part of the text sits at x: 0 the
    // left end, 0.5 the middle, 1 the right end.
    std::shared_ptr<engine::Text> text(const std::string& s, const char* font, double size, double x, double y,
                                       std::optional<int> key, double alpha = 1, double anchorX = 0.5) {
        auto t = view_.insert(display_.newText({.text = s, .font = font, .fontSize = size}));
        t->x = x;
        t->y = y;
        t->anchorX = anchorX;
        t->fill = (key ? theme_.getColor(*key) : engine::Color::white()).withAlpha(static_cast<float>(alpha));
        return t;
    }

    void image(const char* path, double w, double h, double x, double y, std::optional<int> key, double scale = 1) {
        auto i = display_.newImage(path, w, h);
        // A failed ASSERT only leaves this function, and the drawing carries on with the next
        // piece. The test therefore asks HasFatalFailure() after drawSwatch().
        ASSERT_TRUE(i) << path;
        view_.insert(i);
        i->x = x;
        i->y = y;
        i->xScale = i->yScale = scale;
        // With a key the picture is tinted in the theme's colour; without one it keeps its own
        // colours, as the coins and medals do.
        if (key) i->fill = theme_.getColor(*key);
    }

    // A letter block as the tray draws it: body, letters, 1-unit upper edge, faint lower edge.
    void block(double x, double y, const std::string& letters, int body, int border, const std::string& name) {
        const double w = 46, h = 36;
        rect(x, y, w, h, body);
        if (body == T::K_GAME_PLAYGROUND_LIGHT_GREY) {
            auto t = text(letters, gameFont_bold, 19, x, y, std::nullopt);
            // text() knows only theme colours and white, so the black at half opacity is set
            // afterwards.
            t->fill = engine::Color::black().withAlpha(0.5f);
        } else {
            text(letters, gameFont_bold, 19, x, y, std::nullopt);
        }
        // The body reaches 18 units above and below y. This line covers the unit from 19 to 18
        // above, and the faint one below covers 18 to 20, so both lie outside the body and leave
        // its size alone.
        rect(x, y - h / 2 - 0.5, w, 1, border);
        rect(x, y + h / 2 + 1, w, 2, T::K_GAME_PLAYGROUN_LOWER_BORDER, 0.1);
        text(name, gameFont_light, 8, x, y + h / 2 + 9, T::K_GAME_PLAYGROUN_MOTS);
    }

    void button(double x, double y, const std::string& label, int body, int border) {
        const double w = 70, h = 26;
        rect(x, y, w, h, body);
        rect(x, y - h / 2 - 1, w, 2, border);
        rect(x, y + h / 2 + 1, w, 2, T::K_GAME_PLAYGROUN_LOWER_BORDER, 0.1);
        text(label, gameFont_light, 13, x, y, std::nullopt);
    }

    void medal(double x, double y, bool earned, const std::string& count, double scale) {
        image(earned ? "assets/ui/menus2/plonkett-medal-on.png" : "assets/ui/menus2/plonkett-medal-off.png", 32, 33, x, y,
              std::nullopt, scale);
        const int key = earned ? T::K_GAME_PROGRESSION_UNLOCK : T::K_GAME_PROGRESSION_LOCK;
        // The offsets grow with the medal: at 2.5 the count stands 7.5 units above the centre and
        // the word 12.5 below, so both keep their place on the picture.
        auto n = text(count, gameFont_bold, 8, x, y - 3 * scale, key);
        auto w = text("WORDS", gameFont_bold, 7, x, y + 5 * scale, key);
        n->xScale = n->yScale = w->xScale = w->yScale = scale;
    }

private:
    // Only references are kept, so the display and the theme must outlive the Swatch.
    const engine::Display& display_;
    const shell::ThemeManager& theme_;
    engine::Group& view_;
};

struct BlockSample {
    int body, border;
    const char* letters;
    const char* name;
};

// The order here is the order on the sheet, four to a row. Drawing and checking both walk this
// list, so a new entry is drawn and compared without further changes.
const std::vector<BlockSample> kBlocks = {
    {T::K_GAME_PLAYGROUND_GRAPEFRUIT, T::K_GAME_PLAYGROUND_GRAPEFRUIT_BORDER, "QU", "grapefruit"},
    {T::K_GAME_PLAYGROUND_BITTERSWEET, T::K_GAME_PLAYGROUND_BITTERSWEET_BORDER, "OR", "bittersweet"},
    {T::K_GAME_PLAYGROUND_SUNFLOWER, T::K_GAME_PLAYGROUND_SUNFLOWER_BORDER, "VA", "sunflower"},
    {T::K_GAME_PLAYGROUND_GRASS, T::K_GAME_PLAYGROUND_GRASS_BORDER, "NE", "grass"},
    {T::K_GAME_PLAYGROUND_MINT, T::K_GAME_PLAYGROUND_MINT_BORDER, "ÉT", "mint"},
    {T::K_GAME_PLAYGROUND_AQUA, T::K_GAME_PLAYGROUND_AQUA_BORDER, "LE", "aqua"},
    {T::K_GAME_PLAYGROUND_JEANS, T::K_GAME_PLAYGROUND_JEANS_BORDER, "TT", "blue jeans"},
    {T::K_GAME_PLAYGROUND_LAVANDER, T::K_GAME_PLAYGROUND_LAVANDER_BORDER, "RE", "lavender"},
    {T::K_GAME_PLAYGROUND_ROSE, T::K_GAME_PLAYGROUND_ROSE_BORDER, "SW", "pink rose"},
    {T::K_GAME_PLAYGROUND_LIGHT_GREY, T::K_GAME_PLAYGROUND_LIGHT_GREY_BORDER, "RD", "light grey"},
    {T::K_GAME_PLAYGROUND_MIDIUM_GREY, T::K_GAME_PLAYGROUND_MIDIUM_GREY_BORDER, "BL", "medium grey"},
    {T::K_GAME_PLAYGROUND_DARK_GREY, T::K_GAME_PLAYGROUND_DARK_GREY_BORDER, "OC", "dark grey"},
};

// The remainder gives the column and the whole division the row, which is why i / 4 is divided
// before it becomes a double. Block 5 is in column 1 of row 1, at x = 122 and y = 138.
double blockX(size_t i) { return 45 + 77 * static_cast<double>(i % 4); }
double blockY(size_t i) { return 80 + 58 * static_cast<double>(i / 4); }

void drawSwatch(Swatch& s) {
    s.text("Theme 1", gameFont_bold, 20, 14, 24, T::K_GAME_PLAYGROUN_BLACK, 1, 0);
    s.text("block colours, buttons and texts", gameFont_light, 11, 14, 42, T::K_SETTING_SUBTITLE_COLOR, 1, 0);
    for (size_t i = 0; i < kBlocks.size(); ++i) {
        s.block(blockX(i), blockY(i), kBlocks[i].letters, kBlocks[i].body, kBlocks[i].border, kBlocks[i].name);
    }
    s.button(45, 270, "NO", T::K_GAME_PLAYGROUN_RED, T::K_GAME_PLAYGROUN_RED_BORDER);
    s.button(122, 270, "NEXT", T::K_GAME_PLAYGROUN_GREEN, T::K_GAME_PLAYGROUN_GREEN_BORDER);
    s.button(199, 270, "YES", T::K_GAME_PLAYGROUN_BLUE, T::K_GAME_PLAYGROUN_BLUE_BORDER);
    s.button(276, 270, "OK", T::K_GAME_PLAYGROUN_BLACK, T::K_GAME_PLAYGROUN_BLACK_BORDER);

    // Texts on the background (left) and on a white panel (right).
    s.text("Sound effects", gameFont_bold, 14, 14, 310, T::K_SETTING_MENU_TITLE_COLOR, 1, 0);
    s.text("Play the button sounds", gameFont_light, 11, 14, 326, T::K_SETTING_SUBTITLE_COLOR, 1, 0);
    s.text("ON", gameFont_bold, 13, 14, 344, T::K_GAME_PLAYGROUN_GREEN, 1, 0);
    s.text("OFF", gameFont_bold, 13, 44, 344, T::K_SETTING_SOUND_ONOFF_COLOR, 1, 0);
    s.text("OFF", gameFont_bold, 13, 80, 344, T::K_SETTING_THEME_NAME_COLOR, 1, 0);
    s.text("12", gameFont_bold, 45, 54, 380, T::K_GAME_PLAYGROUN_WORD_NUMBER);
    s.text("WORDS", gameFont_light, 17, 54, 405, T::K_GAME_PLAYGROUN_MOTS);
    s.rect(54, 416, 100, 1, T::K_GAME_PLAYGROUN_POINTS_BORDER, 0.05);
    s.text("Word wizard", gameFont_light, 13, 54, 426, T::K_GAME_PLAYGROUN_CATEGORY);
    // Anchored at its right end, the number stops at 130 however many digits it has, clear of the
    // coin, whose left edge is at 134.
    s.text("1240", gameFont_light, 20, 130, 372, T::K_GAME_PLAYGROUN_POINTS, 1, 1);
    s.image("assets/ui/menus2/plonkett-coin.png", 24, 24, 146, 372, std::nullopt);
    s.text("25", gameFont_light, 19, 130, 404, T::K_CLOVER_GREEN, 1, 1);
    s.image("assets/ui/menus2/quorvane-big-clover.png", 46, 46, 148, 404, std::nullopt, 0.5);

    // The panel goes in before its texts, or it would cover them. It spans 165 to 315 across and
    // 314 to 430 down, and the white border line sits directly on top of it.
    s.rect(240, 372, 150, 116, T::K_GAME_PLAYGROUN_WHITE);
    s.rect(240, 313, 150, 2, T::K_GAME_PLAYGROUN_WHITE_BORDER);
    s.text("Pop-up title", gameFont_bold, 15, 240, 330, T::K_GAME_PLAYGROUN_BLUE);
    s.text("Dark text on white", gameFont_light, 12, 240, 348, T::K_GAME_PLAYGROUN_BLACK);
    s.text("PERFECT!", gameFont_bold, 13, 240, 368, T::K_POINT_YELLOW);
    s.text("24", gameFont_bold, 20, 232, 390, T::K_POINT_YELLOW);
    s.image("assets/ui/menus2/plonkett-coin.png", 24, 24, 258, 390, std::nullopt);
    s.rect(240, 416, 144, 22, T::K_GAME_PLAYGROUN_CATEGORY_BG);
    // The strip above spans 405 to 427, so the two lines lie exactly on its upper and lower ends.
    s.rect(240, 405, 144, 1, T::K_GAME_PLAYGROUN_CATEGORY_UPPER);
    s.rect(240, 427, 144, 1, T::K_GAME_PLAYGROUN_CATEGORY_LOWER);
    s.text("KITCHEN", gameFont_light, 17, 240, 416, T::K_GAME_PLAYGROUN_CATEGORY);

    // Medals at their size and three times larger, the joker body, slot dots, icons and the ribbon.
    s.medal(24, 470, true, "20", 1);
    s.medal(58, 470, false, "30", 1);
    // The test measures the text contrast on these two large medals at x = 112 and x = 196; the
    // small ones are only there to look at.
    s.medal(112, 486, true, "20", 2.5);
    s.medal(196, 486, false, "30", 2.5);
    s.image("assets/ui/scene_images/plonkett-background-joker.png", 45, 12, 270, 456, T::K_GAME_PLAYGROUN_JOKER_BODY);
    s.rect(270, 463, 45, 2, T::K_GAME_PLAYGROUND_JOKER_LOWER);
    for (int i = 0; i < 4; ++i) {
        s.image("assets/ui/menus2/plonkett-dot.png", 8, 8, 246 + 16.0 * i, 480, T::K_GAME_PLAYGROUN_CIRCLE);
    }
    s.image("assets/ui/menus2/plonkett-back.png", 18, 18, 250, 502, T::K_GAME_PLAYGROUN_BUTTON_BACK);
    s.image("assets/ui/menus2/kavvu-achievements.png", 29, 46, 290, 510, T::K_BG_ACHIEVEMENT, 0.6);
    // A band at a tenth of the colour's strength with its text at 0.4 in the same colour, so the
    // two differ by opacity alone.
    s.rect(160, 548, 145, 25, T::K_GAME_CATEGORY_UNLOCKED, 0.1);
    s.text("NEW CHALLENGING WORDS", gameFont_bold, 9, 160, 548, T::K_GAME_CATEGORY_UNLOCKED, 0.4);
    s.text("+", gameFont_bold, 40, 36, 545, T::K_GAME_PLAYGROUN_RED, 0.8);
}

using shelltest::contrast;
using shelltest::luminance;

unsigned hexOf(const engine::Color& c) {
    // Rounding matters: a channel stored as 13 / 255 may come back slightly below 13, and cutting
    // off the fraction would then give 12.
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(v * 255)); };
    return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

TEST(ThemeSwatch, DrawsEveryBlockAndButtonInTheThemesColours) {
    shelltest::ShellWorld world;
    shell::PreferenceServices preferences{world.store};
    shell::ThemeManager theme{preferences, world.log};
    theme.loadRecordedTheme();

    // Fonts and images are given the same scale as the pixel lookup below, so all three agree on
    // two pixels for each content unit.
    auto fonts = std::make_shared<engine::sdl::FontRegistry>(kScale);
    for (const auto& font : shell::FontUtils::fontFiles) {
        fonts->registerFont(font.name, std::filesystem::path(QUORVANE_RESOURCE_DIR) / font.file);
    }
    engine::Display display{engine::ContentArea::forScreen(640, 1136), engine::ImageFiles(QUORVANE_RESOURCE_DIR, kScale),
                            fonts};
    display.backgroundColor = theme.getColor(T::K_BG);
    Swatch swatch{display, theme};
    drawSwatch(swatch);
    // A picture that failed to load inside Swatch ends the test here, before an incomplete sheet
    // is saved.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    const engine::sdl::Snapshots snapshots{display, *fonts};
    const auto file = std::filesystem::path(QUORVANE_SCREENSHOT_DIR) / "theme-swatch.png";
    ASSERT_TRUE(snapshots.saveStage(file));
    // A sheet with hardly anything on it would compress to a small file, so the size guards
    // against saving an empty stage.
    EXPECT_GT(std::filesystem::file_size(file), 10000u);

    engine::sdl::SurfacePtr shot = snapshots.captureStage();
    ASSERT_TRUE(shot);
    auto pixel = [&](double x, double y) {
        // Converts content units to pixels and drops the fraction. The upper edge of the first
        // block is read at y = 61.25, which is 122.5 and becomes row 122, one of the two rows the
        // edge covers.
        return engine::sdl::pixelRgb(shot.get(), static_cast<int>(x * kScale), static_cast<int>(y * kScale));
    };
    // A free spot: the last block of the second row ends at x = 299, one unit to the left.
    EXPECT_EQ(pixel(300, 150), hexOf(theme.getColor(T::K_BG)));
    for (size_t i = 0; i < kBlocks.size(); ++i) {
        // Left of the letters inside the body, and in the middle of the upper edge's two pixel rows.
        EXPECT_EQ(pixel(blockX(i) - 20, blockY(i)), hexOf(theme.getColor(kBlocks[i].body))) << kBlocks[i].name;
        EXPECT_EQ(pixel(blockX(i) - 20, blockY(i) - 18.75), hexOf(theme.getColor(kBlocks[i].border))) << kBlocks[i].name;
    }
    // The button reaches from x = 10 to x = 80, so 15 is inside it and left of its label.
    EXPECT_EQ(pixel(45 - 30, 270), hexOf(theme.getColor(T::K_GAME_PLAYGROUN_RED)));
    // The medal texts stand on the pictures' pale faces: they must read there.
    const std::vector<std::pair<double, int>> medals = {{112, T::K_GAME_PROGRESSION_UNLOCK}, {196, T::K_GAME_PROGRESSION_LOCK}};
    for (const auto& [x, key] : medals) {
        // 24 units left of the centre and 6 above it, which is on the picture, 80 units wide at
        // this scale, but beside the texts.
        const unsigned face = pixel(x - 24, 486 - 6);
        char faceHex[8];
        std::snprintf(faceHex, sizeof faceHex, "#%06x", face);
        // Checked before the contrast, so that a point that missed the pale face is reported as
        // such and not as a colour that is hard to read.
        EXPECT_GT(luminance(faceHex), 0.75) << faceHex << ": not the face of the medal";
        EXPECT_GE(contrast(theme.currentTheme()->at(key), faceHex), 3.5) << theme.currentTheme()->at(key) << " on " << faceHex;
    }
    // The upper edge is 2 units high and centred 14 above the middle of the button, 13 for half
    // its height and 1 for half the line.
    EXPECT_EQ(pixel(122 - 30, 270 - 14), hexOf(theme.getColor(T::K_GAME_PLAYGROUN_GREEN_BORDER)));
}

}  // namespace

// The play screen's views drawn together at the four device profiles, saved for a person to
// look at (<build>/screenshots/play-<device>-<look>.png), and checked: no piece overlaps
// another, nothing leaves the content area, and a few pixels show each piece where its layout
// put it, in its colours, with its letters drawn.
#include "engine/sdl/Canvas.h"
#include "../engine/PixelCheck.h"
#include "play/support/PlayViewSet.h"
#include "play/support/PlayWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::testpixels::near;
using shell::ThemeManager;

// Scales each channel from 0..1 to 0..255 and rounds it, so 0.5 gives 127.5 and then 128, where
// plain truncation would give 127. Alpha is dropped: a translucent colour comes out as if it were
// opaque.
unsigned rgbOf(const engine::Color& c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    return engine::testpixels::rgb(byte(c.r), byte(c.g), byte(c.b));
}

// The box of what is drawn of an object: its shown pictures, letters and painted shapes.
void addShown(const engine::DisplayObject& object, engine::Bounds& out) {
    // Returning here also skips the children, so a hidden group hides its whole subtree from the
    // box.
    if (!object.isShown()) return;
    // A group adds only its children's boxes and none of its own; an empty group therefore adds
    // nothing.
    if (auto group = dynamic_cast<const engine::Group*>(&object)) {
        for (const auto& child : group->children()) addShown(*child, out);
        return;
    }
    // A rectangle with a wholly transparent fill only reserves room. Counting it would report
    // overlaps that nobody can see.
    if (auto rect = dynamic_cast<const engine::Rect*>(&object); rect && rect->fill.a == 0) return;
    // The search finds nothing both in an empty text and in one made of spaces, so either is left
    // out.
    if (auto text = dynamic_cast<const engine::Text*>(&object);
        text && text->text().find_first_not_of(' ') == std::string::npos)
        return;
    out.add(object.contentBounds());
}

engine::Bounds shownBounds(const engine::DisplayObject& object) {
    engine::Bounds box;
    addShown(object, box);
    return box;
}

// The name is more than a label for messages: meantToCover reads the kind and the slot number out
// of it. The object pointer is borrowed from the view set, which must outlive the pieces.
struct Piece {
    std::string name;
    engine::Bounds box;
    const engine::DisplayObject* object;
};

std::vector<Piece> piecesOf(const playtest::PlayViewSet& set) {
    std::vector<Piece> pieces;
    auto add = [&](const std::string& name, const engine::DisplayObject& object) {
        const auto box = shownBounds(object);
        // Views that draw nothing are dropped here, so the later checks never meet an empty box.
        if (!box.isEmpty()) pieces.push_back({name, box, &object});
    };
    add("banner", *set.banner);
    add("header", *set.header);
    add("coins", *set.coins);
    // Docks and solved tiles are both numbered from 1 in slot order. meantToCover pairs them by
    // that number, so the two countings have to stay alike.
    for (size_t i = 0; i < set.docks.docks.size(); ++i) add("dock " + std::to_string(i + 1), *set.docks.docks[i]);
    if (set.docks.separator) add("separator", *set.docks.separator);
    for (size_t i = 0; i < set.hints.size(); ++i) add("hint " + std::to_string(i + 1), *set.hints[i]);
    for (size_t i = 0; i < set.jokers.size(); ++i) add("joker " + std::to_string(i + 1), *set.jokers[i]);
    for (size_t i = 0; i < set.tray.size(); ++i) add("tray " + set.tray[i]->characters, *set.tray[i]);
    for (size_t i = 0; i < set.solved.size(); ++i) add("solved " + std::to_string(i + 1), *set.solved[i]);
    return pieces;
}

// The shared area must be wider and higher than a tiny tolerance. Boxes spanning 0 to 10 and 10 to
// 20 share an edge of width 0 and do not overlap, nor do boxes parted by rounding alone.
bool overlap(const engine::Bounds& a, const engine::Bounds& b) {
    const auto both = a.intersect(b);
    return both.xMax - both.xMin > 1e-6 && both.yMax - both.yMin > 1e-6;
}

// A solved word's tile stands on its own slot by design; on a screen 480 high the badges above
// the upper row of a two-row word reach under the banner (the play screen draws the badges
// behind everything).
bool meantToCover(const std::string& a, const std::string& b, double contentHeight) {
    // Searching backwards from position 0 is a test for "starts with". Both orders are tried
    // because the caller passes each pair just once, in list order.
    if (contentHeight <= 480 && ((a == "banner" && b.rfind("hint ", 0) == 0) || (b == "banner" && a.rfind("hint ", 0) == 0)))
        return true;
    // Gives what follows the prefix, "2" for "solved 2", or an empty string when the name is of
    // another kind.
    const auto slotOf = [](const std::string& name, const std::string& prefix) {
        return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : std::string();
    };
    // Each number is taken from whichever name has it. "solved 2" with "dock 2" is allowed,
    // "solved 2" with "dock 3" is not, and a pair without a solved tile leaves the string empty
    // and is refused.
    const std::string solved = slotOf(a, "solved ").empty() ? slotOf(b, "solved ") : slotOf(a, "solved ");
    const std::string dock = slotOf(a, "dock ").empty() ? slotOf(b, "dock ") : slotOf(a, "dock ");
    return !solved.empty() && solved == dock;
}

class PlayScreenshots : public ::testing::TestWithParam<const char*> {};

TEST_P(PlayScreenshots, EveryLookStandsApartInsideTheContentInItsColours) {
    const std::string device = GetParam();
    for (const auto& scenario : playtest::scenarios()) {
        SCOPED_TRACE(device + " " + scenario.name);
        // Each look gets a game of its own, so no view of the look before is left on the stage.
        playtest::PlayWorld world({.device = device, .deviceLanguage = scenario.language});
        const auto language = playtest::languageOfScenarios();
        const auto set = playtest::buildPlayViewSet(world.kit, scenario.word, language, scenario.category);
        world.game.app.engine.stage().sceneLayer().insert(set.root);
        // A failed save ends the test for this device, the remaining looks included; the checks
        // below only record their failures and go on.
        ASSERT_TRUE(world.game.screenshot("play-" + device + "-" + scenario.name));

        const auto pieces = piecesOf(set);
        // A text's box holds the font's whole ascent: the header's count reaches a unit above
        // the screen with nothing drawn there.
        const engine::Bounds content{-1, -1, world.width() + 1, world.height() + 1};
        for (size_t i = 0; i < pieces.size(); ++i) {
            const auto& box = pieces[i].box;
            EXPECT_TRUE(box.xMin >= content.xMin && box.yMin >= content.yMin && box.xMax <= content.xMax &&
                        box.yMax <= content.yMax)
                << pieces[i].name << " leaves the content: " << box.xMin << "," << box.yMin << " - " << box.xMax << ","
                << box.yMax;
            // Starting at i + 1 compares each pair once and no piece with itself.
            for (size_t j = i + 1; j < pieces.size(); ++j) {
                if (meantToCover(pieces[i].name, pieces[j].name, world.height())) continue;
                EXPECT_FALSE(overlap(box, pieces[j].box)) << pieces[i].name << " overlaps " << pieces[j].name;
            }
        }

        const auto shot = world.game.headless.screenshot();
        // Pixels per content unit, taken from the width and used for both directions. A screen 640
        // pixels wide showing 320 units would give 2.
        const double scale = world.game.profile.pixels.width / world.width();
        auto pixel = [&](double x, double y) {
            return engine::sdl::pixelRgb(shot.get(), static_cast<int>(x * scale), static_cast<int>(y * scale));
        };
        // Pixels of the box in which the colour shows, within a tolerance.
        auto countIn = [&](const engine::Bounds& box, unsigned color, int tolerance) {
            // Counts over the box in screen pixels, far edges excluded: at scale 2, units 10 to 20
            // are columns 20 to 39. The cast makes each comparison 0 or 1 so that it can be
            // summed.
            int found = 0;
            for (int y = static_cast<int>(box.yMin * scale); y < static_cast<int>(box.yMax * scale); ++y)
                for (int x = static_cast<int>(box.xMin * scale); x < static_cast<int>(box.xMax * scale); ++x)
                    found += static_cast<bool>(near(engine::sdl::pixelRgb(shot.get(), x, y), color, tolerance));
            return found;
        };

        // The point lies close to the left edge at half height, where the bare background has to
        // show.
        EXPECT_TRUE(near(pixel(3, world.height() / 2), rgbOf(world.color(ThemeManager::K_BG)))) << "background";
        const auto band = set.banner->child(0)->contentBounds();
        EXPECT_TRUE(near(pixel(band.xMin + 5, band.center().y), rgbOf(world.color(ThemeManager::K_GAME_PLAYGROUN_CATEGORY_BG))));
        for (const auto& button : set.jokers) {
            // The first child is taken as the button's body, and the sample lies 5 units inside
            // its left edge instead of at its centre.
            const auto body = button->child(0)->contentBounds();
            EXPECT_TRUE(near(pixel(body.xMin + 5, body.center().y), rgbOf(world.color(ThemeManager::K_GAME_PLAYGROUN_JOKER_BODY))));
        }
        for (const auto& block : set.tray) {
            // buildPlayViewSet fades out the blocks that sit in slots. In the solved look this
            // skips four of the ten and checks the other six.
            if (block->alpha == 0) continue;
            SCOPED_TRACE(block->characters);
            const auto body = block->body()->contentBounds();
            const unsigned bodyColor = rgbOf(*world.game.app.blockColors.initBodyColor(static_cast<int>(block->blockColor)));
            EXPECT_TRUE(near(pixel(body.xMin + 2, body.center().y), bodyColor)) << "body";
            // Colours follow tray places, so colour 10 is the tenth block: AR, WA and ME in the
            // three looks. Its letters are expected grey, the others' white.
            const unsigned letters = block->blockColor == 10 ? engine::testpixels::rgb(115, 117, 119) : 0xFFFFFF;
            // Where a stroke falls depends on the glyph, so no single point is tested; more than
            // 20 matching pixels anywhere in the text's box will do.
            EXPECT_GT(countIn(block->text()->contentBounds(), letters, 12), 20) << "its letters are drawn";
        }
        for (size_t i = 0; i < set.solved.size(); ++i) {
            const auto body = set.solved[i]->child(0)->contentBounds();
            EXPECT_TRUE(near(pixel(body.xMin + 1, body.yMin + 2),
                             rgbOf(*world.game.app.blockColors.initBodyColor(
                                 static_cast<int>(*(*scenario.word.blockList)[0].blockColor)))) ||
                        countIn(set.solved[i]->child(1)->contentBounds(), 0xFFFFFF, 12) > 20)
                << "solved tile " << i + 1;
        }
        // Solved tiles would cover the docks, so the dot is looked for only in looks without them.
        if (set.solved.empty()) {
            const auto& dock = *set.docks.docks.front();
            EXPECT_TRUE(near(pixel(dock.x, dock.y), rgbOf(world.color(ThemeManager::K_GAME_PLAYGROUN_CIRCLE)), 8)) << "slot dot";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, PlayScreenshots, ::testing::Values("iphone-sd", "iphone-hd", "iphone-tall", "ipad"),
                         [](const auto& info) {
                             // GoogleTest does not accept a hyphen in a parameter's test name, so
                             // "iphone-sd" becomes "iphonesd".
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace

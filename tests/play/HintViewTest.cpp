// The hint badges: the letter count of each slot's block, counted by letters in French, the
// caption on the first badge only, the side of the slot they stand on, and which are shown.
#include "game/play/DocksViewBuilder.h"
#include "game/play/HintViewBuilder.h"
#include "play/support/PlayViewSet.h"
#include "play/support/PlayWorld.h"

#include <gtest/gtest.h>

namespace {

using play::HintViewBuilder;

// Builds the slots from the state first, since the badges are placed against them. The block
// number, separator index and separator type are read without a check, so the state must have all
// three set.
std::vector<std::shared_ptr<engine::Group>> badgesOf(const playtest::PlayWorld& world, const core::GameState1& state) {
    const auto docks = play::DocksViewBuilder(world.kit).buildView(
        {*state.guessBlockNumber, *state.separatorIndex, *state.separatorType});
    return HintViewBuilder(world.kit).buildView(state, docks.docks);
}

// The child at this index must be a text: the result of the cast is used at once.
std::string countOn(const engine::Group& badge) {
    return std::dynamic_pointer_cast<engine::Text>(badge.child(HintViewBuilder::K_COUNT))->text();
}

// Each case puts its letters in slot 1 and a fixed "AB" in slot 2, so a count taken from the wrong
// block shows up in one badge or the other.
TEST(Hints, CountTheLettersOfTheBlockThatBelongsInEachSlot) {
    struct Case {
        const char* language;
        const char* letters;
        const char* count;
    };
    // In UTF-8 the letter É takes two bytes. "ÉTÉ" is thus 3 letters in French but 2 + 1 + 2 = 5
    // when the bytes are counted, as in English. For unaccented letters both ways agree.
    for (const Case& c : {Case{"fr", "ÉTÉ", "3"}, Case{"fr", "BRI", "3"}, Case{"fr", "SÉE", "3"},
                          Case{"en", "ABC", "3"}, Case{"en", "QU", "2"}, Case{"en", "ÉTÉ", "5"}}) {
        SCOPED_TRACE(std::string(c.language) + " " + c.letters);
        playtest::PlayWorld world({.deviceLanguage = c.language});
        // The block of slot 1 stands last in the tray, behind a decoy of other letters.
        const auto state = playtest::puzzle("X", 0, "none", {{"ZZZZ", -1}, {"AB", 2}, {c.letters, 1}});
        const auto badges = badgesOf(world, state);
        // Three blocks but two badges: the one marked -1 belongs in no slot and gets none.
        ASSERT_EQ(badges.size(), 2u);
        EXPECT_EQ(countOn(*badges[0]), c.count);
        EXPECT_EQ(countOn(*badges[1]), "2");
    }
    playtest::PlayWorld world;
    auto state = playtest::puzzle("X", 0, "none", {{"AB", 2}});
    // The only block belongs in slot 2, so two slots are needed to leave slot 1 without a block.
    // Its badge then reads 0 instead of failing.
    state.guessBlockNumber = 2;
    EXPECT_EQ(countOn(*badgesOf(world, state)[0]), "0") << "no block belongs in slot 1";
}

// Each badge is built in full, and alpha alone decides what is seen: that of the badge for the
// hints, that of the caption for the word under the count.
TEST(Hints, OnlyTheFirstBadgeCarriesTheCaptionAndOnlySeenHintsShow) {
    for (const char* language : {"en", "fr"}) {
        playtest::PlayWorld world({.deviceLanguage = language});
        // The last argument is the number of hints already seen, so badges 0 and 1 show and badges
        // 2 and 3 do not.
        const auto state = playtest::puzzle("X", 0, "none", {{"AB", 1}, {"CD", 2}, {"EF", 3}, {"GH", 4}}, 2);
        const auto badges = badgesOf(world, state);
        ASSERT_EQ(badges.size(), 4u);
        for (size_t i = 0; i < badges.size(); ++i) {
            const auto& badge = *badges[i];
            ASSERT_EQ(badge.numChildren(), 8u);
            auto caption = badge.childAs<engine::Text>(HintViewBuilder::K_CAPTION);
            ASSERT_TRUE(caption);
            EXPECT_EQ(caption->text(), std::string(language) == "fr" ? "lettres" : "letters");
            EXPECT_EQ(caption->fill, world.color(shell::ThemeManager::K_GAME_PLAYGROUN_BLUE));
            // The second badge is shown without its caption, so the two alphas must be set apart
            // from each other.
            EXPECT_EQ(caption->alpha, i == 0 ? 1 : 0) << i;
            EXPECT_EQ(badge.alpha, i < 2 ? 1 : 0) << "hints seen: 2; badge " << i;
        }
    }
}

// Heights grow downward: a badge above its slot has the smaller y.
TEST(Hints, StandAboveTheUpperRowOfATwoRowWordAndBelowEveryOtherSlot) {
    struct Case {
        const char* name;
        core::GameState1 state;
        std::vector<bool> above;
    };
    // Two rows need a separator and at least five slots. The second case has the slots but no
    // separator, the third a separator but too few slots, so both have one row with every badge
    // below.
    const std::vector<Case> cases = {
        {"six slots, a space after three",
         playtest::puzzle("X", 4, " ", {{"AB", 1}, {"CD", 2}, {"EF", 3}, {"GH", 4}, {"IJ", 5}, {"KL", 6}}),
         {true, true, true, false, false, false}},
        {"five slots, one part", playtest::puzzle("X", 0, "none", {{"AB", 1}, {"CD", 2}, {"EF", 3}, {"GH", 4}, {"IJ", 5}}),
         {false, false, false, false, false}},
        {"four slots, a hyphen after two", playtest::puzzle("X", 3, "-", {{"AB", 1}, {"CD", 2}, {"EF", 3}, {"GH", 4}}),
         {false, false, false, false}},
    };
    for (const char* device : {"iphone-sd", "ipad"}) {
        playtest::PlayWorld world({.device = device});
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(device) + ": " + c.name);
            // The slots are kept here instead of calling badgesOf, because each badge is compared
            // with the slot it belongs to.
            const auto docks = play::DocksViewBuilder(world.kit).buildView(
                {*c.state.guessBlockNumber, *c.state.separatorIndex, *c.state.separatorType});
            const auto badges = HintViewBuilder(world.kit).buildView(c.state, docks.docks);
            ASSERT_EQ(badges.size(), c.above.size());
            for (size_t i = 0; i < badges.size(); ++i) {
                const auto& badge = *badges[i];
                const auto& dock = *docks.docks[i];
                const double height = badge.contentHeight();
                EXPECT_EQ(badge.x, dock.x) << i;
                // The badge moves by its own full height from the slot's centre: one 60 high
                // stands 60 above or 60 below it.
                EXPECT_DOUBLE_EQ(badge.y, dock.y + (c.above[i] ? -height : height)) << i;
                // The caption on the far side of the circle, the dots toward the slot.
                const double toSlot = c.above[i] ? 1 : -1;
                // The factor is 1 for a badge above and -1 for one below, so a positive product
                // means toward the slot on either side and one comparison serves both.
                EXPECT_LT(toSlot * badge.child(HintViewBuilder::K_CAPTION)->y, 0) << i;
                for (size_t d = 0; d < HintViewBuilder::K_DOT_COUNT; ++d) {
                    const auto& dot = *badge.child(HintViewBuilder::K_FIRST_DOT + d);
                    EXPECT_GT(toSlot * dot.y, 13) << "beyond the circle, toward the slot: dot " << d;
                    // The image's width times its scale gives the drawn size.
                    EXPECT_NEAR(dot.contentWidth() * dot.xScale, 2.6, 1e-9);
                    // The first dot has no dot before it to measure from.
                    if (d) {
                        const double previous = badge.child(HintViewBuilder::K_FIRST_DOT + d - 1)->y;
                        // Dots 2.6 wide at steps of 5.2 leave a gap as wide as a dot. The absolute
                        // value is needed since the row runs down or up with the side.
                        EXPECT_NEAR(std::abs(dot.y - previous), 5.2, 1e-9);
                    }
                }
                // The badge clears its slot's square.
                const auto box = badge.contentBounds();
                const auto square = dock.contentBounds();
                // Either order passes, and edges that just touch count as clear.
                EXPECT_TRUE(box.yMin >= square.yMax || box.yMax <= square.yMin) << i;
            }
        }
    }
}

}  // namespace

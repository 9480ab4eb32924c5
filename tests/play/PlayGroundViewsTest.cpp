// The views of a view-model factory: available exactly for the models it was given, and new
// every time they are asked for.
#include "game/play/PlayGroundViews.h"
#include "play/support/PlayViewSet.h"
#include "play/support/PlayWorld.h"

#include <gtest/gtest.h>

namespace {

// Totals with no word in play; the three values differ so that a counter reading the wrong one is
// noticed.
core::GameStates languageState() {
    core::GameStates states;
    states.currentTotalCredits = 350;
    states.currentTotalChances = 20;
    states.totalWordGuessed = 2;
    return states;
}

TEST(PlayGroundViews, ALanguageStateAloneGivesTheCountersAndTheHeaderOnly) {
    playtest::PlayWorld world;
    const auto language = languageState();
    // No word state and no category are given, so only the models that come from the language
    // state exist.
    const core::PlayGroundServices services(nullptr, &language, std::nullopt, world.kit.texts, "en");
    const play::PlayGroundViews views(world.kit);
    EXPECT_EQ(views.getPlayerCreditView(services)->scoreText->text(), "350");
    // The chance count is padded to three digits, 20 to "020", while the credits above stay plain.
    EXPECT_EQ(views.getChanceView(services)->move->text(), "020");
    auto header = views.getTotalWordAndLevelView(services);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(header->child(2))->text(), "WORDS");
    // Asking for a view whose model is absent throws instead of returning null, so a caller must
    // know what the services were given.
    EXPECT_THROW(views.getCategoryView(services), std::logic_error);
    EXPECT_THROW(views.getDocksView(services), std::logic_error);
    EXPECT_THROW(views.getLettersBlocksView(services), std::logic_error);
}

TEST(PlayGroundViews, EveryCallBuildsNewViewsOfTheModels) {
    playtest::PlayWorld world;
    const auto language = languageState();
    // Three blocks have a slot and "TEA" has none, which gives three slots but four blocks in the
    // tray.
    const auto word = playtest::puzzle("ICE CREAM", 2, " ", {{"AM", 3}, {"TEA", -1}, {"ICE", 1}, {"CRE", 2}});
    const core::PlayGroundServices services(&word, &language, "Desserts", world.kit.texts, "en");
    const play::PlayGroundViews views(world.kit);

    // Compares the pointers, not the contents. Both temporaries live until the end of the
    // statement, so the second view cannot reuse the address of the first.
    EXPECT_NE(views.getCategoryView(services), views.getCategoryView(services));
    EXPECT_NE(views.getPlayerCreditView(services), views.getPlayerCreditView(services));
    EXPECT_NE(views.getChanceView(services), views.getChanceView(services));
    EXPECT_NE(views.getTotalWordAndLevelView(services), views.getTotalWordAndLevelView(services));
    const auto docks = views.getDocksView(services), again = views.getDocksView(services);
    ASSERT_EQ(docks.docks.size(), 3u);
    EXPECT_NE(docks.docks[0], again.docks[0]);
    // Two null pointers would be equal, so this also shows that the space before slot 2 has a
    // glyph.
    EXPECT_NE(docks.separator, again.separator);
    const auto tray = views.getLettersBlocksView(services), trayAgain = views.getLettersBlocksView(services);
    ASSERT_EQ(tray.size(), 4u);
    EXPECT_NE(tray[0], trayAgain[0]);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(views.getCategoryView(services)->child(3))->text(), "Desserts");
}

}  // namespace

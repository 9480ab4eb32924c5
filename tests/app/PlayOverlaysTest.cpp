// The play screen with the game's own overlays over it: the tutorial on the first entry only
// (and again once switched back on), and a word solved, its win overlay, Next and the next word.
#include "app/support/PlayScreen.h"
#include "game/shell/GameConfigHelper.h"
#include "game/shell/SceneNames.h"

#include <gtest/gtest.h>

namespace {

using apptest::PlayScreen;
namespace SceneNames = shell::SceneNames;

TEST(PlayOverlays, TheTutorialComesOnTheFirstEntryOnlyUntilItIsSwitchedBackOn) {
    PlayScreen play({.tutorial = true, .realOverlays = true});
    play.enterAndSettle();
    EXPECT_EQ(play.game.overlay(), SceneNames::K_TUTORIAL);
    play.tapNamed("tutorialSkip", 1000);
    EXPECT_EQ(play.game.overlay(), "");
    EXPECT_EQ(play.game.app.config.doGetProp(shell::GameConfigHelper::K_PROPERTY_TUTORIAL), 0);
    EXPECT_EQ(play.game.headless.find("tutorialBackdrop"), nullptr) << "nothing of it is left";

    play.enterAndSettle();  // the list, then the play screen again
    EXPECT_EQ(play.game.overlay(), "");

    play.game.app.config.doSetProp(shell::GameConfigHelper::K_PROPERTY_TUTORIAL, 1);  // the settings' switch
    play.enterAndSettle();
    EXPECT_EQ(play.game.overlay(), SceneNames::K_TUTORIAL);
}

TEST(PlayOverlays, ASolvedWordShowsTheWinOverlayWhoseNextCreditsItAndSetsUpTheNext) {
    PlayScreen play({.realOverlays = true});
    play.enterAndSettle();
    const std::string first = *play.state().wordToGuess->word;
    const auto pointsBefore = play.file(play.languagePath())["currentTotalCredits"].get<int>();
    play.solve();
    play.advance(1300);
    ASSERT_EQ(play.game.overlay(), SceneNames::K_GAME_OVER);
    play.tapNamed("buttonNext", 100);  // not armed before 2000 ms
    EXPECT_EQ(play.game.overlay(), SceneNames::K_GAME_OVER);
    play.advance(2500);
    play.tapNamed("buttonNext", 3000);
    EXPECT_EQ(play.game.overlay(), "");
    EXPECT_TRUE(play.onPlayScreen());
    EXPECT_NE(*play.state().wordToGuess->word, first) << "the solved word is not drawn again";
    EXPECT_EQ(play.screen().gameStates().totalWordGuessed, 1);
    EXPECT_GT(play.screen().gameStates().currentTotalCredits.value_or(0), pointsBefore);
}

}  // namespace

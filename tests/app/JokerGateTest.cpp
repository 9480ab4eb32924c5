// The joker gate: the remove joker once per word, the notice the second time, a skip clearing it.
#include "app/support/GameHarness.h"
#include "game/core/JokerType.h"
#include "game/shell/SceneNames.h"

#include <gtest/gtest.h>

namespace {

using namespace core::JokerType;

// Sends joker messages to the gate and checks which of them run their action. Each send hands over
// a callback that appends its kind to ran, so ran lists just the messages let through, in order.
// The notice is read from the overlay's name, and game.advance moves the clock up to and past the
// moment it is due.
struct JokerGate : ::testing::Test {
    JokerGate() {
        game.startOnBlank();
        game.advance(100);
    }
    void send(int kind) {
        game.app.jokerGate.sendMessage(kind, [this, kind] { ran.push_back(kind); });
    }
    bool noticeShows() const { return game.overlay() == shell::SceneNames::K_POP_UP; }

    apptest::GameHarness game;
    std::vector<int> ran;
};

TEST_F(JokerGate, TheSecondRemoveOnAWordShowsTheNotice500MsLaterAndDoesNothing) {
    send(K_MESSAGE_JOKER_REMOVE);
    EXPECT_EQ(ran, std::vector<int>{K_MESSAGE_JOKER_REMOVE});
    send(K_MESSAGE_JOKER_REMOVE);
    // 480 + 20 = 500 ms: the notice is still absent at the first stop and up at the second.
    game.advance(480);
    EXPECT_FALSE(noticeShows());
    game.advance(20);
    EXPECT_TRUE(noticeShows());
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(JokerGate, ASkipClearsTheFlagAndTheOtherJokersAlwaysAct) {
    send(K_MESSAGE_JOKER_REMOVE);
    send(K_MESSAGE_JOKER_SKIP);
    EXPECT_FALSE(game.app.jokerGate.isAcitivateRemove);
    send(K_MESSAGE_JOKER_REMOVE);
    send(K_MESSAGE_JOKER_SHOW);
    send(K_MESSAGE_JOKER_HINT);
    send(K_MESSAGE_JOKER_SHOW);
    // Neither this message nor 0 is in the expected list: the gate runs no callback for them.
    send(K_MESSAGE_JOKER_UNLOCK_MOVE);
    send(0);
    game.advance(1000);
    EXPECT_EQ(ran, (std::vector<int>{K_MESSAGE_JOKER_REMOVE, K_MESSAGE_JOKER_SKIP, K_MESSAGE_JOKER_REMOVE,
                                     K_MESSAGE_JOKER_SHOW, K_MESSAGE_JOKER_HINT, K_MESSAGE_JOKER_SHOW}));
    EXPECT_FALSE(noticeShows());
}

TEST_F(JokerGate, LeavingThePlayScreenWithinTheDelayDropsTheNotice) {
    game.app.jokerGate.isAcitivateRemove = true;  // a stored word with its decoys thrown out
    // With the flag set beforehand, this first send already counts as the second remove.
    send(K_MESSAGE_JOKER_REMOVE);
    game.advance(200);
    game.app.timers.stopCurrentTimersForScene(shell::SharedTimerManager::K_SCENE_GAME);  // the play screen's removal
    game.advance(1000);
    EXPECT_FALSE(noticeShows());
    EXPECT_TRUE(ran.empty());
}

}  // namespace

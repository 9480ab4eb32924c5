// The play screen's input: touches on blocks turned into moves (where a block goes, the perfect
// flag), a touch the platform cancels, the four jokers, the word's end and its points, the
// category's last word, and which files change when.
#include "app/support/PlayScreen.h"
#include "game/core/BlockType.h"
#include "game/core/WordToGuessHelper.h"
#include "game/play/HintViewBuilder.h"
#include "game/play/TotalWordAndLevelViewBuilder.h"
#include "play/support/PlayViewSet.h"

#include <gtest/gtest.h>

namespace {

using apptest::PlayScreen;
using shell::SceneNames::K_POP_UP;

// BLUEBERRIES in five slots, blocks in tray order with the decoys between; each block may sit
// in a slot.
core::GameState1 blueberries(std::array<core::Number, 10> slots = {}, core::Number hints = 0) {
    // The number beside each text is the slot it belongs in, and -1 marks a decoy that fits none.
    // The order here fixes the tray indices, so the constants BL to ES below must change along
    // with it.
    const std::array<std::pair<const char*, core::Number>, 10> blocks = {
        {{"BL", 1}, {"MAN", -1}, {"UE", 2}, {"GO", -1}, {"BER", 3}, {"KIW", -1}, {"RI", 4}, {"IPE", -1}, {"ES", 5}, {"AR", -1}}};
    std::vector<playtest::Block> list;
    // Joins the two arrays by tray index: slots[i] says where blocks[i] sits, with 0 for a block
    // still in the tray. {1, 0, 2} followed by zeros puts BL in slot 1 and UE in slot 2.
    for (size_t i = 0; i < blocks.size(); ++i) list.push_back({blocks[i].first, blocks[i].second, slots[i]});
    auto state = playtest::puzzle("BLUEBERRIES", 0, "none", list, hints);
    // Every word starts with the perfect flag up, so a test that finds it down knows its own
    // gesture or joker took it away.
    state.perfectBonus = true;
    return state;
}
// Tray indices of BLUEBERRIES' blocks.
constexpr size_t BL = 0, MAN = 1, UE = 2, GO = 3, BER = 4, RI = 6, ES = 8;

// The game on the play screen, with what these tests ask of it.
struct InputGame : PlayScreen {
    // The state file has to be written before entering, because the screen loads its word from it.
    // The 3000 ms then outlast the entry animation of five slots, during which touches are held
    // back; a shorter wait would lose the first gesture.
    void enterWith(const core::GameState1& state) {
        writeCategoryState(state);
        enter(PlayScreen::K_CATEGORY, false);
        advance(3000);
    }
    engine::Point slot(int k) const { return {dock(k).x, dock(k).y}; }
    // at() throws on a tray index out of range, so a wrong index fails the test at once.
    engine::Point home(size_t i) const { return screen().homePositions().at(i); }
    // Reads the flag of the running game, which is held apart from perfectBonus in the word state.
    // The show joker test checks that the two agree.
    bool perfect() const { return game.app.chances.perfectBonus; }
    engine::Point at(size_t i) const { return {block(i).x, block(i).y}; }
    // How often the effect has been played.
    size_t sounds(const std::string& key) const {
        // The fake audio logs calls as text. Entries starting with "play " carry a sound id from
        // character 5 on, and the id is turned back into its path, so a key matches on part of the
        // file name. The count covers the whole game so far, so compare it with an earlier count
        // where the sound may already have played.
        size_t n = 0;
        for (const auto& call : game.fakes.audio.calls()) {
            if (call.rfind("play ", 0) != 0) continue;
            const auto id = static_cast<engine::SoundId>(std::stoi(call.substr(5)));
            // The comparison gives true or false, which adds 1 or 0.
            n += game.fakes.audio.pathOf(id).find(key) != std::string::npos;
        }
        return n;
    }
};

// A gesture on one block, and where it leaves that block.
TEST(PlayInput, ATouchMovesTheBlockWhereTheRuleSays) {
    const engine::Point nowhere{160, 360};  // over no slot
    struct Case {
        const char* name;
        std::array<core::Number, 10> slots;  // where the blocks sit before
        size_t block;
        std::function<void(InputGame&)> gesture;
        core::Number slotAfter;  // 0: home
        bool perfectAfter;
    };
    // These helpers capture by value because the returned gesture runs later, in the row loop,
    // when the helper's own parameters are gone. A capture by reference would dangle.
    auto tap = [](size_t i) { return [i](InputGame& t) { t.tapBlock(i); }; };
    auto dropOn = [](size_t i, int slot) { return [i, slot](InputGame& t) { t.dragBlock(i, t.slot(slot)); }; };
    auto dropAt = [](size_t i, engine::Point p) { return [i, p](InputGame& t) { t.dragBlock(i, p); }; };
    // All five slots are taken, but the decoy in slot 2 keeps the word unsolved. A solved word
    // would lock its blocks, and the rows for a full board could not test anything.
    const std::array<core::Number, 10> full = {1, 2, 0, 0, 3, 0, 4, 0, 5, 0};  // MAN in slot 2: not the word
    // BL, BER and ES sit in slots 1, 3 and 5, so the first free slot is 2 and a later free one is
    // 4. That tells "takes the first free" apart from "takes the one under it".
    const std::array<core::Number, 10> twoAndFourFree = {1, 0, 0, 0, 3, 0, 0, 0, 5, 0};
    // In these rows the perfect flag depends on where the gesture starts: touching a block that
    // sits in a slot costs it, even if the block ends up in the same slot, while a tray block
    // keeps it, even when it is sent back home.
    const std::vector<Case> cases = {
        {"a tapped tray block takes the first free slot", twoAndFourFree, RI, tap(RI), 2, true},
        {"a tray block dropped over no free slot takes the first free one", twoAndFourFree, RI, dropAt(RI, nowhere), 2, true},
        {"a tray block dropped over a later free slot takes that one", twoAndFourFree, RI, dropOn(RI, 4), 4, true},
        {"a block dragged from slot 3 onto free slot 2 moves there", twoAndFourFree, BER, dropOn(BER, 2), 2, false},
        {"a block dragged a little over its own slot stays in it", twoAndFourFree, BER,
         [](InputGame& t) {
             // The drop point is 8 and 5 units off the slot's position, near enough for the block
             // to still lie over its own slot. The steps of 20 units make it count as a drag; as a
             // tap it would send the block home.
             t.game.headless.dragObject(t.block(BER), {t.slot(3).x + 8, t.slot(3).y + 5}, 20);
             t.advance(600);
         },
         3, false},
        {"a block in a slot dropped away from every slot goes home", twoAndFourFree, BER, dropAt(BER, nowhere), 0, false},
        {"a tapped block in a slot goes home", twoAndFourFree, BL, tap(BL), 0, false},
        {"all full: a tray block dropped anywhere goes home", full, UE, dropOn(UE, 2), 0, true},
        {"all full: a tapped tray block goes home", full, UE, tap(UE), 0, true},
        {"all full: a block dropped over another full slot goes home", full, BER, dropOn(BER, 1), 0, false},
        {"a drag in steps of 2 units is a tap", twoAndFourFree, RI,
         [](InputGame& t) { t.game.headless.dragObject(t.block(RI), {40, 360}, 2); t.advance(600); }, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputGame play;  // a fresh game per row
        play.enterWith(blueberries(c.slots));
        c.gesture(play);
        EXPECT_EQ(play.records()[c.block].areaIndex, c.slotAfter);
        EXPECT_EQ(play.perfect(), c.perfectAfter);
        // The expected place comes from the live slot or home position, so the row checks that the
        // view has followed the record.
        const engine::Point expected = c.slotAfter ? play.slot(static_cast<int>(c.slotAfter)) : play.home(c.block);
        EXPECT_DOUBLE_EQ(play.at(c.block).x, expected.x);
        EXPECT_DOUBLE_EQ(play.at(c.block).y, expected.y);
        // The lower edge is faintly visible on a block at home and hidden on one in a slot.
        EXPECT_FLOAT_EQ(play.block(c.block).lowerEdge()->alpha, c.slotAfter ? 0.0f : 0.1f);
        // docks() counts from 0 and slots from 1, so docks()[1] is slot 2. Its idle flag must
        // agree with the records after the gesture, whether the slot was filled, emptied or left
        // alone.
        EXPECT_EQ(play.screen().docks()[1].get()->isIdle, !core::PlayMoves::blockInSlot(play.state(), 2));
        EXPECT_EQ(play.game.app.engine.stage().focus(), nullptr);
    }
}

// The slot's position is tested against the block's bounds, edges included. A 40 by 30 block at
// (100, 200) reaches from 80 to 120 across and from 185 to 215 down, so x = 120 is under it and x
// = 120.01 is not.
TEST(PlayDrop, ASlotCountsAsUnderTheBlockUpToItsEdges) {
    auto block = play::TrayBlockView::create();
    block->insert(engine::Rect::create(40, 30));
    block->x = 100;
    block->y = 200;
    struct Case {
        double x, y;
        bool under;
    };
    for (const Case& c : {Case{100, 200, true}, Case{120, 215, true}, Case{80, 185, true}, Case{120.01, 200, false},
                          Case{100, 215.01, false}, Case{79.99, 200, false}}) {
        auto dock = play::DockView::create();
        dock->x = c.x;
        dock->y = c.y;
        EXPECT_EQ(play::PlayGroundSceneAnimation::isBlockOverTheDock(*block, *dock), c.under) << c.x << "," << c.y;
    }
}

TEST(PlayInput, ACancelledTouchPutsTheBlockBackAndFreesTheTouch) {
    InputGame play;
    play.enterWith(blueberries({1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    const auto before = play.state();
    auto& headless = play.game.headless;
    // One block starts in slot 1 and the other in the tray, since a cancel has to return each to
    // where the touch found it, not simply to its home.
    for (size_t i : {BL, RI}) {
        SCOPED_TRACE(i);
        const engine::Point start = play.at(i);
        headless.touch(engine::TouchPhase::began, start);
        headless.touch(engine::TouchPhase::moved, {start.x + 20, start.y + 30});
        headless.touch(engine::TouchPhase::moved, {start.x + 40, start.y + 60});
        // Shows that the block really followed the touch; otherwise finding it back at its start
        // would prove nothing.
        EXPECT_EQ(play.at(i).x, start.x + 40);
        headless.touch(engine::TouchPhase::cancelled, {start.x + 40, start.y + 60});
        // Focus is released at once, before the block has travelled back. If it stayed held, the
        // next touch would still go to this block.
        EXPECT_EQ(play.game.app.engine.stage().focus(), nullptr);
        EXPECT_FALSE(play.block(i).isFocus);
        play.advance(600);
        EXPECT_EQ(play.at(i).x, start.x);
        EXPECT_EQ(play.at(i).y, start.y);
        EXPECT_EQ(play.state(), before);
    }
    // The next touch is a touch like any other.
    play.tapBlock(RI);
    // BL still holds slot 1, so the first free slot for RI is 2.
    EXPECT_EQ(play.records()[RI].areaIndex, 2);
}

TEST(PlayInput, TheShowJokerLocksTheFirstWordBlockOutOfPlace) {
    struct Case {
        const char* name;
        std::array<core::Number, 10> slots;
        size_t placed;       // the block locked in
        // The block that had to make way, if there was one. In these rows it is also what costs
        // the perfect flag: moving BL out of a wrong slot does not.
        std::optional<size_t> sentHome;
        bool perfectAfter;
    };
    const std::vector<Case> cases = {
        {"its slot free", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, BL, std::nullopt, true},
        {"a decoy in its slot", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, BL, MAN, false},
        {"from a wrong slot", {2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, BL, std::nullopt, true},
        {"the first ones in place", {1, 0, 2, 0, 0, 0, 0, 0, 0, 0}, BER, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputGame play;
        play.enterWith(blueberries(c.slots));
        // Taken before the joker, so the checks below count only the sounds that follow it.
        const size_t lockSounds = play.sounds("sound_using_joker_hint");
        play.tapJoker(2, 420);  // its bubble is 400 ms
        const auto& placed = play.records()[c.placed];
        EXPECT_EQ(placed.areaIndex, placed.goodIndex);
        EXPECT_EQ(placed.blockType, core::BlockType::K_TYPE_BLOCK_JOKER_SHOW);
        if (c.sentHome) {
            EXPECT_EQ(play.records()[*c.sentHome].areaIndex, 0);
        }
        EXPECT_EQ(play.perfect(), c.perfectAfter);
        EXPECT_EQ(play.state().perfectBonus, c.perfectAfter);
        // 400 ms on, the lock mark pops in with its sound and settles at half size.
        EXPECT_EQ(play.sounds("sound_using_joker_hint"), lockSounds);
        play.advance(1000);
        EXPECT_EQ(play.sounds("sound_using_joker_hint"), lockSounds + 1);
        for (const auto& dot : play.block(c.placed).cornerMarks()->children()) {
            EXPECT_FLOAT_EQ(dot->alpha, 0.3f);
            EXPECT_DOUBLE_EQ(dot->xScale, 0.5);
        }
        EXPECT_EQ(play.at(c.placed).x, play.slot(static_cast<int>(*placed.goodIndex)).x);
    }
}

TEST(PlayInput, TheRemoveJokerThrowsOutTheDecoysOncePerWord) {
    InputGame play;
    play.enterWith(blueberries({0, 1, 0, 2, 0, 0, 0, 0, 0, 0}));  // decoys MAN and GO in slots 1 and 2
    play.tapJoker(1, 2000);
    // 5, 7 and 9 are the decoys KIW, IPE and AR, still in the tray. The joker throws out decoys
    // wherever they are, frees the slots they held and, unlike a show joker that displaces a
    // block, leaves the perfect flag up.
    for (size_t i : {MAN, GO, size_t{5}, size_t{7}, size_t{9}}) {
        EXPECT_EQ(play.records()[i].blockType, core::BlockType::K_TYPE_BLOCK_JOKER_REMOVE) << i;
        EXPECT_EQ(play.records()[i].areaIndex, 0) << i;
        EXPECT_GT(play.block(i).y, play.game.app.engine.display().contentHeight()) << i;
    }
    EXPECT_TRUE(play.dock(1).isIdle);
    EXPECT_TRUE(play.dock(2).isIdle);
    EXPECT_TRUE(play.perfect());
    EXPECT_EQ(play.sounds("sound_using_joker_removal"), 1u);
    // A second remove on the same word shows the notice 500 ms after its bubble, and nothing else.
    const auto after = play.state();
    // The notice is due at 900 ms, 400 for the bubble and 500 more. The checks at 880 and 920 ms
    // close in on that moment from both sides.
    play.tapJoker(1, 880);
    EXPECT_NE(play.game.overlay(), K_POP_UP);
    play.advance(40);
    EXPECT_EQ(play.game.overlay(), K_POP_UP);
    EXPECT_EQ(play.state(), after);
}

TEST(PlayInput, HintsShowOneByOneThenTheNoticeOfNoMore) {
    InputGame play;
    play.enterWith(blueberries({}, 1));
    auto& hints = play.screen().hints();
    EXPECT_FLOAT_EQ(hints[0]->child(play::HintViewBuilder::K_CAPTION)->alpha, 1.0f);
    // Hint number n is at index n - 1, so after the tap that makes the count 3, hints[2] is
    // visible and hints[3] is still hidden. The check on the following hint stops at 5, where
    // there is none left.
    for (core::Number shown = 2; shown <= 5; ++shown) {
        play.tapJoker(0, 900);
        EXPECT_EQ(play.state().hintViewed, shown);
        EXPECT_EQ(hints[static_cast<size_t>(shown - 1)]->alpha, 1);
        if (shown < 5) {
            EXPECT_EQ(hints[static_cast<size_t>(shown)]->alpha, 0);
        }
    }
    // Only badge 1 had the caption, and it went with the second hint.
    EXPECT_FLOAT_EQ(hints[0]->child(play::HintViewBuilder::K_CAPTION)->alpha, 0.0f);
    EXPECT_TRUE(play.perfect());
    play.tapJoker(0, 900);
    EXPECT_EQ(play.game.overlay(), K_POP_UP);
    EXPECT_EQ(play.state().hintViewed, 5);
}

TEST(PlayInput, ASkipDrawsAnotherWordAndTakesNoBlockInputUntilItsTrayHasLanded) {
    InputGame play;
    play.enterAndSettle();
    play.tapJoker(0, 900);  // a hint
    play.tapJoker(1, 900);  // the remove joker
    play.tapBlock(play.blockOfSlot(1));
    // Taken after the hint, the remove joker and the placed block, so any difference found at the
    // end comes from the skip or what follows it.
    const auto documents = play.game.fakes.files.filesIn(engine::Directory::Documents);
    play.tapJoker(3, 420);  // the skip acts at the end of its bubble
    // The records already hold the new word while the old blocks are still on screen. This copy is
    // what the touches during the animation must leave unchanged.
    const auto drawn = play.state();
    EXPECT_EQ(drawn.hintViewed, 0);
    EXPECT_FALSE(play.game.app.jokerGate.isAcitivateRemove);
    for (const auto& record : *drawn.blockList) EXPECT_EQ(record.areaIndex, 0);

    // The old blocks fall, then the new ones rise: touches on either change nothing.
    auto& headless = play.game.headless;
    // Twelve steps of 150 ms cover 1800 ms, through both the fall and the rise. Touching at every
    // step catches a gap between the two in which input might open too early.
    for (int step = 0; step < 12; ++step) {
        play.advance(150);
        for (const auto& block : play.screen().blocks())
            if (block->isShown()) headless.tap(*block);
        headless.tapAt({play.dock(1).x, play.dock(1).y});
        EXPECT_EQ(play.state(), drawn) << "step " << step;
    }
    // Landed: the new tray is the player's.
    play.advance(1000);
    // The block for slot 1 is looked up again because the new word has its own tray order; an
    // index kept from the old word could point at a decoy.
    play.tapBlock(play.blockOfSlot(1));
    EXPECT_EQ(play.records()[play.blockOfSlot(1)].areaIndex, 1);
    // The remove joker works again on the new word; points and word count stay; nothing written.
    play.tapJoker(1, 1200);
    EXPECT_NE(play.game.overlay(), K_POP_UP);
    EXPECT_EQ(play.screen().gameStates().currentTotalCredits, 200);
    EXPECT_EQ(play.screen().gameStates().totalWordGuessed, 0);
    // Compares the category state, the language state and the solved words list with the earlier
    // copy. A path may be absent from either map, and at() would throw on it, so count() is asked
    // first.
    const auto now = play.game.fakes.files.filesIn(engine::Directory::Documents);
    for (const auto& path : {play.categoryPath(), play.languagePath(),
                             core::WordToGuessHelper::solvedWordsPath("en", PlayScreen::K_CATEGORY)})
        EXPECT_EQ(now.count(path) ? now.at(path) : "", documents.count(path) ? documents.at(path) : "") << path;
}

TEST(PlayInput, ASolvedWordLocksItsBlocksButNotTheJokers) {
    InputGame play;
    play.enterWith(blueberries({1, 0, 2, 0, 3, 0, 4, 0, 0, 0}));
    const int cancels = play.game.fakes.notifications.cancelCalls();
    // With no wait after the tap, the following times count from the moment the word is found: 600
    // for the hint and 380 more make 980 ms, still without an overlay, and 20 more reach the 1000
    // at which it opens.
    play.tapBlock(ES, 0);
    EXPECT_FALSE(play.screen().inputEnabled());
    EXPECT_EQ(play.game.fakes.notifications.cancelCalls(), cancels + 1);
    // Copied after the last block is in, so it holds the full word. The drag and the tap that
    // follow must leave it as it is, although MAN is not part of the word.
    const auto solved = play.state();
    play.dragBlock(BL, {160, 400}, 0);
    play.tapBlock(MAN, 0);
    EXPECT_EQ(play.state(), solved);
    EXPECT_EQ(play.at(BL).x, play.slot(1).x);
    play.tapJoker(0, 600);  // a hint still shows
    EXPECT_EQ(play.state().hintViewed, 1);
    // The overlay comes 1000 ms after the word was found, once, with the blocks faded out.
    play.advance(380);
    EXPECT_TRUE(play.winOverlay->entries.empty());
    play.advance(20);
    ASSERT_EQ(play.winOverlay->entries.size(), 1u);
    play.advance(120);  // the placed blocks fade out in 100 ms, the others stay
    EXPECT_EQ(play.block(BL).alpha, 0);
    EXPECT_EQ(play.block(MAN).alpha, 1);
    EXPECT_EQ(play.lastWin().gameState.wordToGuess->word, "BLUEBERRIES");
    // The overlay still shows the 200 points from before this word, as its points are credited
    // later, at Next.
    EXPECT_EQ(play.lastWin().starPoint->scoreText->text(), "200");
    // A long wait shows that the overlay is not opened a second time while it is up.
    play.advance(3000);
    EXPECT_EQ(play.winOverlay->entries.size(), 1u);
}

TEST(PlayInput, ASolvedWordEarnsItsLettersTwiceWhenPerfect) {
    struct Case {
        const char* name;
        core::GameState1 word;
        bool corrected;
        core::Number points;
    };
    // WA, TER, ING and CAN have 2 + 3 + 3 + 3 = 11 letters. The hyphen earns nothing, so the word
    // is worth 11 points, or 22 when perfect; counting it would give 12 or 24.
    auto watering = playtest::puzzle("WATERING-CAN", 4, "-",
                                     {{"WA", 1}, {"HO", -1}, {"TER", 2}, {"SE", -1}, {"ING", 3}, {"CAN", 4}, {"EP", -1}});
    watering.perfectBonus = true;
    const std::vector<Case> cases = {
        {"eleven letters and a hyphen, perfect", watering, false, 22},
        {"eleven letters and a hyphen, corrected", watering, true, 11},
        {"BLUEBERRIES perfect", blueberries(), false, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputGame play;
        play.enterWith(c.word);
        if (c.corrected) {
            // The first tap puts the block in slot 1 and the second takes it out again. The tray
            // is then as it was at the start, but the perfect flag is gone, which halves the
            // points from 22 to 11.
            play.tapBlock(play.blockOfSlot(1));
            play.tapBlock(play.blockOfSlot(1));  // back home: a correction
        }
        play.solve();
        // Long enough for the overlay to open, 1000 ms after the word is found. next() needs it
        // there, and the credit is given at that step.
        play.advance(1500);
        ASSERT_EQ(play.winOverlay->entries.size(), 1u);
        play.next();
        // The same total has to appear in the screen's state, in the scoring object and in the
        // header text: 222 for a perfect word, 211 for a corrected one.
        EXPECT_EQ(play.screen().gameStates().currentTotalCredits, 200 + c.points);
        EXPECT_EQ(play.game.app.scoring.currentTotalCredits, 200 + c.points);
        EXPECT_EQ(play.screen().gameStates().totalWordGuessed, 1);
        EXPECT_EQ(play.game.headless.findAs<menus::PlayerCreditView>("playerCredit")->scoreText->text(),
                  std::to_string(200 + c.points));
        // The list holds just this word, spelled with its hyphen, although the hyphen earned no
        // points.
        EXPECT_EQ(play.file(core::WordToGuessHelper::solvedWordsPath("en", PlayScreen::K_CATEGORY)),
                  core::Json::array({*c.word.wordToGuess->word}));
        // The next word is set up, perfect again, its blocks rising.
        EXPECT_NE(play.state().wordToGuess->word, c.word.wordToGuess->word);
        // Holds for the corrected row too: the flag lost on one word is up again for the next.
        EXPECT_TRUE(play.perfect());
        auto header = play.game.headless.findAs<engine::Group>("wordsAndRank");
        EXPECT_EQ(header->childAs<engine::Text>(play::TotalWordAndLevelViewBuilder::K_COUNT)->text(), "1");
    }
}

}  // namespace

// The play screen's entry: the pieces coming in on time, input held until the slots are in,
// a stored word put back as it was left, the tutorial, what happens without readable state
// files, and the saves on leaving, on suspend and on exit.
#include "app/support/PlayScreen.h"
#include "game/core/BlockType.h"
#include "game/menus/PopUpMenu.h"
#include "game/play/HintViewBuilder.h"
#include "game/play/TutorialOverlayParams.h"
#include "play/support/PlayViewSet.h"

#include <gtest/gtest.h>

namespace {

using apptest::PlayScreen;
using shell::SceneNames::K_CATEGORY_LIST;

// BLUEBERRIES in five slots, three hints shown; blocks in tray order, decoys between.
core::GameState1 blueberries(std::vector<playtest::Block> blocks = {}) {
    if (blocks.empty())
        blocks = {{"BL", 1}, {"MAN", -1}, {"UE", 2}, {"GO", -1}, {"BER", 3},
                  {"KIW", -1}, {"RI", 4}, {"IPE", -1}, {"ES", 5}, {"AR", -1}};
    auto state = playtest::puzzle("BLUEBERRIES", 0, "none", blocks, 3);
    state.perfectBonus = true;
    return state;
}

struct PlayEntry : ::testing::Test {
    // Enters with the word state given, and notes the time of the entry.
    void enterWith(const core::GameState1& state) {
        play.writeCategoryState(state);
        play.enter(PlayScreen::K_CATEGORY, false);
        entered = play.game.headless.now();
    }
    void advanceTo(int64_t ms) { play.advance(entered + ms - play.game.headless.now()); }

    PlayScreen play;
    int64_t entered = 0;
};

TEST_F(PlayEntry, EachPieceComesInAtItsTime) {
    enterWith(blueberries());
    auto& screen = play.screen();
    const auto homes = screen.homePositions();
    struct Case {
        const char* what;
        int64_t before, at;  // not yet at before, done at at
        std::function<bool()> done;
    };
    auto dockIn = [&](int slot) { return [&, slot] { return play.dock(slot).alpha == 1; }; };
    auto dockSettled = [&](int slot) { return [&, slot] { return play.dock(slot).xScale == 1 && play.dock(slot).alpha == 1; }; };
    auto landed = [&](size_t i) { return [&, i] { return play.block(i).y == homes[i].y; }; };
    auto hintIn = [&](size_t i) { return [&, i] { return screen.hints()[i]->alpha == 1; }; };
    auto named = [&](const char* name) { return play.game.headless.find(name); };
    const std::vector<Case> cases = {
        {"slot 1 pops in", 380, 400, dockIn(1)},
        {"slot 3 pops in", 1180, 1200, dockIn(3)},
        {"slot 5 settles", 2340, 2360, dockSettled(5)},
        {"tray block 1 lands", 580, 600, landed(0)},
        {"tray block 10 lands", 1480, 1500, landed(9)},
        {"hint 1 shown", 740, 760, hintIn(0)},
        {"hint 3 shown", 1540, 1560, hintIn(2)},
        {"the header is in", 480, 500, [&] { return named("wordsAndRank")->alpha == 1; }},
        {"the banner is up", 880, 900, [&] { return named("categoryBanner")->alpha == 1 && named("categoryBanner")->y == 105; }},
    };
    std::vector<const Case*> order;
    for (const auto& c : cases) order.push_back(&c);
    std::sort(order.begin(), order.end(), [](auto a, auto b) { return a->before < b->before; });
    for (const Case* c : order) {
        advanceTo(c->before);
        EXPECT_FALSE(c->done()) << c->what << " at " << c->before;
        advanceTo(c->at);
        EXPECT_TRUE(c->done()) << c->what << " at " << c->at;
    }
    // Hints beyond those shown stay hidden.
    advanceTo(3000);
    EXPECT_EQ(screen.hints()[3]->alpha, 0);
    EXPECT_EQ(screen.hints()[4]->alpha, 0);
}

TEST_F(PlayEntry, TouchesWaitUntilTheLastSlotHasPoppedIn) {
    enterWith(blueberries());  // five slots: the last settles at 2350 ms
    advanceTo(2300);
    play.tapBlock(0, 0);
    EXPECT_EQ(play.records()[0].areaIndex, 0);
    advanceTo(2360);
    play.tapBlock(0);
    EXPECT_EQ(play.records()[0].areaIndex, 1);
}

TEST_F(PlayEntry, AStoredWordComesBackAsItWasLeft) {
    // BL in slot 1, the decoy MAN thrown out, BER locked in slot 3 by the show joker.
    auto state = blueberries({{"BL", 1, 1}, {"MAN", -1}, {"UE", 2}, {"GO", -1}, {"BER", 3, 3},
                              {"KIW", -1}, {"RI", 4}, {"IPE", -1}, {"ES", 5}, {"AR", -1}});
    (*state.blockList)[1].blockType = core::BlockType::K_TYPE_BLOCK_JOKER_REMOVE;
    (*state.blockList)[4].blockType = core::BlockType::K_TYPE_BLOCK_JOKER_SHOW;
    enterWith(state);
    // At once: the placed blocks on their slots, without their lower edge, their slots taken.
    for (auto [i, slot] : {std::pair<size_t, int>{0, 1}, {4, 3}}) {
        EXPECT_EQ(play.block(i).x, play.dock(slot).x) << i;
        EXPECT_EQ(play.block(i).y, play.dock(slot).y) << i;
        EXPECT_EQ(play.block(i).lowerEdge()->alpha, 0) << i;
        EXPECT_FALSE(play.dock(slot).isIdle) << slot;
    }
    EXPECT_TRUE(play.dock(2).isIdle);
    // The thrown-out decoy stays below the screen; the locked block shows its corner dots.
    play.advance(3000);
    EXPECT_GT(play.block(1).y, play.game.app.engine.display().contentHeight());
    for (const auto& dot : play.block(4).cornerMarks()->children()) EXPECT_FLOAT_EQ(dot->alpha, 0.3f);
    EXPECT_TRUE(play.game.app.jokerGate.isAcitivateRemove);

    // The locked block takes neither a tap nor a drag.
    const auto before = play.state();
    play.tapBlock(4);
    play.dragBlock(4, {play.dock(2).x, play.dock(2).y});
    EXPECT_EQ(play.state(), before);
    EXPECT_EQ(play.block(4).x, play.dock(3).x);

    // A remove asked for now shows the notice, and changes nothing.
    play.tapJoker(1, 1200);
    EXPECT_EQ(play.game.overlay(), shell::SceneNames::K_POP_UP);
    EXPECT_EQ(play.state(), before);
}

TEST_F(PlayEntry, AWordLeftSolvedShowsItsOverlayAgainTwoSecondsIn) {
    auto state = blueberries({{"BL", 1, 1}, {"MAN", -1}, {"UE", 2, 2}, {"GO", -1}, {"BER", 3, 3},
                              {"KIW", -1}, {"RI", 4, 4}, {"IPE", -1}, {"ES", 5, 5}, {"AR", -1}});
    enterWith(state);
    advanceTo(980);
    EXPECT_TRUE(play.screen().inputEnabled());
    advanceTo(1000);
    EXPECT_FALSE(play.screen().inputEnabled());  // found complete
    advanceTo(1980);
    EXPECT_TRUE(play.winOverlay->entries.empty());
    advanceTo(2000);
    ASSERT_EQ(play.winOverlay->entries.size(), 1u);
    EXPECT_EQ(play.lastWin().wordAchieved, 1);
    EXPECT_EQ(play.lastWin().docks.size(), 5u);
    // Credited only at Next.
    EXPECT_EQ(play.screen().gameStates().currentTotalCredits, 200);
}

TEST_F(PlayEntry, TheTutorialOpensWhileItsSettingIsOn) {
    for (int setting : {1, 0}) {
        SCOPED_TRACE(setting);
        play.game.app.config.doSetProp(shell::GameConfigHelper::K_PROPERTY_TUTORIAL, setting);
        const size_t shown = play.tutorial->entries.size();
        enterWith(blueberries());
        advanceTo(280);
        EXPECT_EQ(play.tutorial->entries.size(), shown);
        advanceTo(300);
        EXPECT_EQ(play.tutorial->entries.size(), shown + (setting ? 1 : 0));
        if (setting) {
            const auto& params = std::any_cast<const play::TutorialOverlayParams&>(play.tutorial->entries.back());
            EXPECT_EQ(params.categoryName, PlayScreen::K_CATEGORY_NAME);
            EXPECT_EQ(params.gameState, play.state());
            EXPECT_TRUE(params.objectGameService.PlayerCredit.has_value());
            // The back key leaves the screen with the tutorial over it.
            play.advance(3000);
            EXPECT_TRUE(play.game.headless.pressBack());
            play.advance(500);
            EXPECT_EQ(play.game.currentScene(), K_CATEGORY_LIST);
            EXPECT_EQ(play.game.overlay(), "");
        }
    }
}

// Without both state files there is nothing to play: back to the list, nothing written.
TEST(PlayEntryWithoutStates, GoesBackToTheListWritingNothing) {
    struct Case {
        const char* name;
        std::function<void(PlayScreen&)> damage;
    };
    const std::vector<Case> cases = {
        {"no category state", [](PlayScreen&) {}},
        {"unreadable category state",
         [](PlayScreen& p) {
             p.createCategoryState();
             p.game.writeDocument(p.categoryPath(), "{\"blockList\": [tru");
         }},
        {"category state of the wrong form",
         [](PlayScreen& p) {
             p.createCategoryState();
             p.game.writeDocument(p.categoryPath(), "{\"blockList\": 7}");
         }},
        {"no language state",
         [](PlayScreen& p) {
             p.createCategoryState();
             p.game.fakes.files.remove(engine::Directory::Documents, p.languagePath());
         }},
        {"unreadable language state",
         [](PlayScreen& p) {
             p.createCategoryState();
             p.game.writeDocument(p.languagePath(), "not json");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayScreen play;
        c.damage(play);
        const auto before = play.game.fakes.files.filesIn(engine::Directory::Documents);
        const size_t lists = play.categoryList->entries.size();
        play.enter(PlayScreen::K_CATEGORY, false);
        play.advance(1000);
        play.game.headless.suspend();
        play.advance(100);
        EXPECT_EQ(play.game.currentScene(), K_CATEGORY_LIST);
        EXPECT_EQ(play.categoryList->entries.size(), lists + 2);  // the list it came from, and again
        EXPECT_EQ(play.game.app.engine.scenes().getScene(shell::SceneNames::K_PLAYGROUND), nullptr);
        // Nothing written; a file that does not decode is only set aside, its bytes kept.
        auto expected = before;
        for (const auto& [name, text] : before) {
            if (core::Json::accept(text)) continue;
            expected[name + ".unreadable"] = text;
            expected.erase(name);
        }
        EXPECT_EQ(play.game.fakes.files.filesIn(engine::Directory::Documents), expected);
        EXPECT_TRUE(play.game.log.sawContaining("cannot play category 'cat0001'"));
    }
}

// The saves: what each occasion writes, and into which files.
TEST_F(PlayEntry, EachLeavingSavesBothRecordsAndSharesTheCounters) {
    struct Case {
        const char* how;
        std::function<void(PlayScreen&)> leave;
        bool leavesTheScreen;
    };
    const std::vector<Case> cases = {
        {"back button", [](PlayScreen& p) { p.tapNamed(play::PlayGroundScene2::K_BACK_AREA, 600); }, true},
        {"back key", [](PlayScreen& p) { p.game.headless.pressBack(); p.advance(600); }, true},
        {"suspend", [](PlayScreen& p) { p.game.headless.suspend(); }, false},
        {"exit", [](PlayScreen& p) { p.game.headless.exit(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        PlayScreen p;
        // Points of the English file differ from the French one's before the save.
        p.changeLanguageState({{"currentTotalCredits", 345}, {"currentTotalChances", 17}});
        p.enterAndSettle();
        const size_t first = p.blockOfSlot(1);
        p.tapBlock(first);
        const core::GameState1 played = p.state();
        c.leave(p);
        EXPECT_EQ(p.onPlayScreen(), !c.leavesTheScreen);
        EXPECT_EQ(core::GameState1::fromJson(p.file(p.categoryPath())), played);
        EXPECT_EQ(p.file(p.categoryPath())["blockList"][first]["areaIndex"], 1);
        const auto french = p.file(p.languagePath("fr"));
        EXPECT_EQ(french["currentTotalCredits"], 345);
        EXPECT_EQ(french["currentTotalChances"], 17);
        EXPECT_EQ(p.file(p.languagePath())["currentTotalCredits"], 345);
        const auto latest = p.file("NewGameState/latestState");
        EXPECT_EQ(latest["categoryIndex"], "cat0001");
        EXPECT_EQ(latest["categoryState"], core::Json::object());
    }
}

TEST_F(PlayEntry, ASuspendDuringTheEntrySavesTheRecordsAsLoaded) {
    const auto state = blueberries();
    enterWith(state);
    advanceTo(200);
    play.game.headless.suspend();
    EXPECT_EQ(core::GameState1::fromJson(play.file(play.categoryPath())), state);
    EXPECT_EQ(play.file(play.languagePath())["currentTotalCredits"], 200);
}

TEST_F(PlayEntry, TheBackKeyOverAPopUpClosesOnlyThePopUp) {
    enterWith(blueberries());
    play.advance(3000);
    for (int i = 0; i < 3; ++i) play.tapJoker(0, 700);  // hints 4 and 5, then the notice of no more
    EXPECT_EQ(play.state().hintViewed, 5);
    play.advance(1000);
    ASSERT_EQ(play.game.overlay(), shell::SceneNames::K_POP_UP);
    EXPECT_TRUE(play.game.headless.pressBack());
    play.advance(400);
    EXPECT_EQ(play.game.overlay(), "");
    EXPECT_TRUE(play.onPlayScreen());
    EXPECT_EQ(play.state().hintViewed, 5);
}

TEST_F(PlayEntry, TheGameNetworkHearsTheProgressAtEntry) {
    play.changeLanguageState({{"currentTotalCredits", 500}});
    const size_t scores = play.game.fakes.gameNetwork.scores().size();
    enterWith(blueberries());
    ASSERT_EQ(play.game.fakes.gameNetwork.scores().size(), scores + 1);
    EXPECT_EQ(play.game.fakes.gameNetwork.scores().back().second, 500);
    EXPECT_EQ(play.game.app.notificationScheduler.currentWord, "BLUEBERRIES");
    EXPECT_EQ(play.game.app.notificationScheduler.currentCategory, PlayScreen::K_CATEGORY_NAME);
}

}  // namespace

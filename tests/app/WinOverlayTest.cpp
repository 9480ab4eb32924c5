// The win overlay over the play screen: the solved word's row and its picture, the coins, the
// perfect line, the medals, the promoted entry, the separator between a word's two parts, Next,
// and how it looks at every device profile.
#include "app/support/GameHarness.h"
#include "app/support/HomeWorld.h"
#include "app/support/PictureProfiles.h"
#include "app/support/PlayHostScene.h"
#include "app/support/RecordingScene.h"
#include "engine/PixelCheck.h"
#include "engine/sdl/PngData.h"
#include "game/online/MoreGameBanner.h"
#include "game/play/GameOverPopUpScene.h"
#include "game/shell/SceneNames.h"
#include "play/support/PlayViewSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using play::GameOverPopUpScene;
using shell::SceneNames::K_GAME_OVER;

// A solved word: its own blocks sit in their slots, two decoys in the tray.
core::GameState1 solved(const std::string& word, core::Number separatorIndex, const std::string& separatorType,
                        const std::vector<std::string>& blocks) {
    // The decoys follow the first and the second block, so the list order isn't the slot order.
    // SU, NRI, SE becomes SU in slot 1, MAN, NRI in slot 2, GO, SE in slot 3. The first entry is
    // still the word's first block, which the picture test relies on.
    std::vector<playtest::Block> all;
    for (size_t i = 0; i < blocks.size(); ++i) {
        // Slots count from one. The number is given twice, as the slot the block belongs to and as
        // the slot it lies in, and that makes the word solved.
        const auto slot = static_cast<core::Number>(i + 1);
        all.push_back({blocks[i], slot, slot});
        if (i < 2) all.push_back({i == 0 ? "MAN" : "GO", -1});
    }
    return playtest::puzzle(word, separatorIndex, separatorType, all);
}

// Timers are due at the first 20 ms frame that has reached them.
int64_t firstFrameFrom(int64_t ms) { return (ms + 19) / 20 * 20; }

// Built once and handed out by reference; being static, it lasts as long as the tests that share
// it.
const core::GameState1& sunrise() {
    static const auto word = solved("SUNRISE", 0, "none", {"SU", "NRI", "SE"});
    return word;
}

// Holds one game and one play screen for a test. The play screen is kept between calls of open(),
// so a test can show several overlays over it, hiding the previous one first.
struct WinOverlay : ::testing::Test {
    explicit WinOverlay(apptest::GameOptions options = {}) : game(std::move(options)) {
        game.startOnBlank();
        game.advance(100);
        game.app.selection.modeSelected = "en";
    }

    // The play screen with the word, and the overlay opened over it as the play screen opens it.
    void open(const core::GameState1& word, int wordAchieved = 5, bool perfect = false) {
        // Set before the parameters are built further down, so the flag is already in place when
        // the overlay opens.
        game.app.chances.perfectBonus = perfect;
        // An existing host is reused and the word passed in is then ignored. A test that changes
        // the word has to set the host to null first.
        if (!host) host = apptest::PlayHostScene::enter(game, word, playtest::languageOfScenarios());
        openedAt = game.headless.now();
        // The audio log keeps growing through a test. Taking the count before the overlay opens
        // lets untilFinale() recognise the sound of this opening and not of an earlier one.
        finalesBefore = soundPlays(shell::SoundDispatcher::SOUND_WINNING_SCREEN);
        game.app.engine.scenes().showOverlay(
            K_GAME_OVER, {.isModal = true, .effect = engine::SceneEffect::fade, .time = 200, .params = host->winParams(wordAchieved)});
    }
    std::shared_ptr<engine::DisplayObject> find(const std::string& name) const { return game.headless.find(name); }
    std::shared_ptr<engine::Group> row() const { return game.headless.findAs<engine::Group>("winRow"); }
    // Advances frame by frame until the test holds; the time it first held, or -1.
    int64_t until(const std::function<bool()>& holds, int64_t limit = 5000) {
        // Looks first and advances afterwards, so a condition that already holds costs no time.
        // The answer is exact to one 20 ms frame; with the default limit the last look is at 5000
        // ms. Since -1 means it did not happen, callers check for a result above 0.
        for (int64_t waited = 0; waited <= limit; waited += 20) {
            if (holds()) return game.headless.now();
            game.advance(20);
        }
        return -1;
    }
    int64_t untilFinale() {
        return until([this] { return soundPlays(shell::SoundDispatcher::SOUND_WINNING_SCREEN) > finalesBefore; });
    }
    int soundPlays(const char* key) const {
        // An effect that isn't there counts as zero plays, which lets a test take a difference
        // before the sound was first used.
        const auto* effect = game.app.sound.effect(key);
        if (!effect) return 0;
        // The trailing space matters: without it stream 1 would also match the plays of stream 12.
        const std::string prefix = "play " + std::to_string(effect->stream) + " ";
        const auto& calls = game.fakes.audio.calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
    // The time of the show's "did" phase: its second analytics event.
    int64_t untilShown() {
        // The events are counted over the game's whole life, so this suits the first overlay of a
        // test. At a second one, two events are already there and it would return at once.
        return until([this] {
            const auto& events = game.fakes.analytics.events();
            return std::count(events.begin(), events.end(), GameOverPopUpScene::K_SCREEN_EVENT) >= 2;
        });
    }
    void tap(const std::string& name) {
        // A failed ASSERT leaves only this function. The test that called it goes on, with the
        // failure recorded.
        auto object = find(name);
        ASSERT_NE(object, nullptr) << name;
        game.headless.tap(*object);
    }

    // Declared before the host, so the engine is still there when the fixture lets go of the play
    // screen.
    apptest::GameHarness game;
    std::shared_ptr<apptest::PlayHostScene> host;
    int64_t openedAt = 0;
    int finalesBefore = 0;  // the winning sound's plays before the overlay opened
};

TEST_F(WinOverlay, TheRowAssemblesThenOneCoinPerBlockLeavesEvery150Ms) {
    const auto word = solved("WATERMELON", 0, "none", {"WA", "TE", "RME", "LON"});
    open(word);
    const int64_t finale = untilFinale();
    ASSERT_GT(finale, 0);
    // The last of four blocks rises for 900 ms, then the picture waits 100 ms.
    EXPECT_EQ(finale - openedAt, 1000);
    // Collected at the finale, before the first launch, so the loop below can watch each coin from
    // its start. The list has one coin for each of the four blocks of the word and none for the
    // decoys.
    const auto coins = game.headless.findAll("winCoin");
    ASSERT_EQ(coins.size(), 4u);
    // Taken as content coordinates, because the counter belongs to the play screen and the coins
    // to the overlay; their local positions can't be compared.
    const engine::Point counter = host->coins->scoreImage->contentBounds().center();
    for (size_t i = 0; i < coins.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // A coin turns opaque as it leaves, and the loop stops in that very frame, so the position
        // checked below is still the starting one.
        const int64_t launched = until([&] { return coins[i]->alpha == 1; });
        // Coins are due 150, 300, 450 and 600 ms after the finale. With frames of 20 ms they are
        // seen at 160, 300, 460 and 600: for the first, (150 + 19) / 20 gives 8 in whole numbers,
        // times 20.
        EXPECT_EQ(launched - finale, firstFrameFrom(150 * static_cast<int64_t>(i + 1)));
        const auto& block = row()->child(i);
        EXPECT_DOUBLE_EQ(coins[i]->x, block->x);
    }
    // Counted from the launch of the last coin, so the earlier ones have had even longer to
    // arrive.
    game.advance(600);
    for (const auto& coin : coins) {
        EXPECT_EQ(coin->alpha, 0) << "each coin has reached the counter and gone";
        EXPECT_NEAR(coin->contentBounds().center().x, counter.x, 1e-6);
        EXPECT_NEAR(coin->contentBounds().center().y, counter.y, 1e-6);
    }
}

TEST_F(WinOverlay, APerfectWordShowsItsLineAndDoublePointsAt1000Ms) {
    // The second round uses the same play screen and word without the bonus, so the flag is the
    // only difference between them.
    for (const bool perfect : {true, false}) {
        SCOPED_TRACE(perfect);
        if (host) game.app.engine.scenes().hideOverlay();
        open(sunrise(), 5, perfect);
        auto line = find("winPerfect");
        auto points = game.headless.findAs<engine::Group>("winPoints");
        ASSERT_TRUE(line && points);
        // The text is 14 in both rounds: the line and the points exist either way, and their alpha
        // alone tells whether the player sees them.
        EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(points->child(0))->text(), "14");
        // 980 ms is the last frame before the change, and the 20 ms after it reach 1000.
        game.advance(980);
        EXPECT_EQ(line->alpha, 0);
        EXPECT_EQ(points->alpha, 0);
        game.advance(20);
        EXPECT_EQ(line->alpha, perfect ? 1 : 0);
        EXPECT_EQ(points->alpha, perfect ? 1 : 0);
        // A second look long after the change: a perfect line has to stay, and without the bonus
        // it must not turn up late.
        game.advance(3000);
        EXPECT_EQ(line->alpha, perfect ? 1 : 0);
    }
}

TEST_F(WinOverlay, NextIsLiveFrom2000MsAfterTheShowAndTakesOneTap) {
    open(sunrise());
    const int64_t shownAt = untilShown();
    ASSERT_EQ(shownAt - openedAt, 200) << "the fade of the overlay";
    // Brings the clock to 1980 ms after the show, one frame before Next goes live, whatever time
    // has passed since.
    game.advance(1980 - (game.headless.now() - shownAt));
    tap("buttonNext");
    // The wait runs well past the 2000 ms mark, which shows that the early tap isn't kept and
    // carried out later.
    game.advance(1000);
    EXPECT_EQ(host->hiddenCalls, 0) << "too early: nothing happens";
    EXPECT_EQ(game.overlay(), K_GAME_OVER);

    // Now live: the bubble runs 500 ms, then the play screen moves on and the overlay slides up.
    tap("buttonNext");
    const int64_t tappedAt = game.headless.now();
    // Falls in the same instant as the first tap, while the bubble is still running.
    tap("buttonNext");
    const int64_t creditedAt = until([this] { return host->hiddenCalls > 0; });
    EXPECT_EQ(creditedAt - tappedAt, 500);
    EXPECT_EQ(game.overlay(), K_GAME_OVER);
    // The play screen has been told already; the overlay needs another 500 ms to slide away, 1000
    // ms after the tap in all.
    game.advance(500);
    EXPECT_EQ(game.overlay(), "");
    // Leaves time for a second call from the repeated tap to show itself before the count is read.
    game.advance(1000);
    EXPECT_EQ(host->hiddenCalls, 1) << "a second tap is ignored";
}

TEST_F(WinOverlay, OnlyThe20th30thAnd50thWordsEarnAMedal) {
    struct Case {
        int achieved;
        bool earned;
    };
    // The list pairs the numbers that earn a medal with other round ones: 40, 100 and 150 must
    // give nothing, so being a multiple of ten or of fifty isn't enough.
    for (const auto [achieved, earned] : {Case{19, false}, Case{20, true}, Case{30, true}, Case{40, false},
                                          Case{50, true}, Case{100, false}, Case{150, false}}) {
        SCOPED_TRACE(achieved);
        if (host) game.app.engine.scenes().hideOverlay();
        // Counted before the overlay opens, since plays from earlier rounds are still in the log.
        const int badges = soundPlays(shell::SoundDispatcher::SOUND_DISPLAYING_BADGE);
        open(sunrise(), achieved);
        auto medal = game.headless.findAs<engine::Group>("winMedal");
        ASSERT_NE(medal, nullptr);
        // The medal is built with its number even when it isn't earned. What differs is the alpha
        // and the sound.
        EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(medal->child(1))->text(), std::to_string(achieved));
        ASSERT_GT(untilFinale(), 0);
        game.advance(400);
        EXPECT_EQ(medal->alpha, earned ? 1 : 0);
        EXPECT_EQ(soundPlays(shell::SoundDispatcher::SOUND_DISPLAYING_BADGE) - badges, earned ? 1 : 0);
        if (earned) {
            EXPECT_DOUBLE_EQ(medal->x, game.app.engine.display().contentCenterX());
            // The medal ends 1.5 times 33, or 49.5 units, below the first slot of the play screen.
            EXPECT_DOUBLE_EQ(medal->y, host->docks.docks.front()->y + 1.5 * 33) << "dropped by one and a half medals";
        }
    }
}

TEST_F(WinOverlay, ThePromotedEntryShowsWhileTheAdsSettingIsOnAndOnlyOnce) {
    const auto& settings = game.app.settings;
    // The file name depends on the language and the promoted object, and there may be none. The
    // test can't run without it, so this is asserted before the loop dereferences it.
    const auto picture = online::MoreGameBanner::fileName("en", settings.promotedObjectId);
    ASSERT_TRUE(picture.has_value());
    struct Case {
        std::optional<int> ads;  // absent: a settings file written before the key existed
        bool cached;
        bool shown;
    };
    // The entry needs both the setting and the cached picture. An absent key behaves like 1; the
    // last two cases take away one condition each.
    for (const Case& c : {Case{1, true, true}, Case{std::nullopt, true, true}, Case{0, true, false}, Case{1, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "ads " << c.ads.value_or(-1) << " cached " << c.cached);
        if (host) game.app.engine.scenes().hideOverlay();
        // Clears what an earlier case cached, so that the uncached case really starts without a
        // file.
        game.fakes.files.remove(engine::Directory::Caches, *picture);
        if (c.cached) {
            ASSERT_TRUE(game.fakes.files.write(engine::Directory::Caches, *picture, "PNG"));
        }
        // The document is edited directly because the key itself has to be missing in one case,
        // which storing a value can't bring about. It must be written before the property is set
        // below, or the config would go on with its old values.
        auto stored = game.app.config.loadConfig();
        if (c.ads) stored["ads"] = *c.ads;
        else stored.erase("ads");
        game.writeDocument(shell::GameConfigHelper::K_USER_DEFAULT, stored.dump());
        game.app.config.doSetProp(shell::GameConfigHelper::K_PROPERTY_SOUND, 1);  // refills the cache from the file
        const size_t opened = game.fakes.system.openedUrls().size();

        open(sunrise());
        auto entry = game.headless.findAs<online::MoreGameBannerView>("winEntry");
        // No entry at all and an entry without content both count as not shown.
        EXPECT_EQ(entry != nullptr && entry->hasContent(), c.shown);
        game.advance(2300);
        if (entry && entry->hasContent()) {
            EXPECT_DOUBLE_EQ(entry->x, game.app.engine.display().contentCenterX());
        }
        // The point is fixed, in the middle at 65 percent of the height, and not taken from the
        // entry. The same tap can thus be made when nothing is shown, where it must open no
        // address.
        game.headless.tapAt({game.app.engine.display().contentCenterX(), 0.65 * game.app.engine.display().contentHeight()});
        game.advance(600);
        EXPECT_EQ(game.fakes.system.openedUrls().size() - opened, c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(game.fakes.system.openedUrls().back(), settings.promotedStoreUrl);
            // The tap on the entry turns the setting off, in memory and in the stored file. This
            // is what keeps the entry out of the next win.
            EXPECT_EQ(game.app.config.doGetProp("ads"), 0);
            EXPECT_EQ(game.documentJson(shell::GameConfigHelper::K_USER_DEFAULT)["ads"], 0);
            EXPECT_NE(find("winEntry"), nullptr) << "the entry stays";
            // The next win shows no entry.
            game.app.engine.scenes().hideOverlay();
            // Nothing is reset in between: the play screen and the cached picture are the same, so
            // the changed setting is the reason for the missing entry.
            open(sunrise());
            EXPECT_EQ(find("winEntry"), nullptr);
        }
    }
}

TEST_F(WinOverlay, AWordInTwoPartsKeepsA16UnitGapWithItsGlyphInIt) {
    struct Case {
        const char* name;
        core::GameState1 word;
        const char* glyph;  // the separator's text
        double glyphAlpha;  // once the row is a picture
    };
    const Case cases[] = {
        {"hyphen", solved("PÂTE-BRISÉE", 3, "-", {"PÂ", "TE", "BRI", "SÉE"}), "-", 1},
        {"space", solved("ICE HOCKEY", 2, " ", {"ICE", "HOC", "KEY"}), " ", 1},
        {"none", sunrise(), "none", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed because open() keeps an existing host and would ignore the new word.
        host = nullptr;  // a play screen of its own
        open(c.word);
        auto glyph = game.headless.findAs<engine::Text>("winSeparator");
        ASSERT_NE(glyph, nullptr);
        EXPECT_EQ(glyph->text(), c.glyph);
        // Until the row has become a picture the glyph is only faintly there. The word without a
        // separator carries the text "none" and stays at alpha 0 throughout.
        EXPECT_DOUBLE_EQ(glyph->alpha, c.glyphAlpha > 0 ? 0.1 : 0);
        ASSERT_GT(untilFinale(), 0);
        EXPECT_DOUBLE_EQ(glyph->alpha, c.glyphAlpha);

        const auto blocks = row();
        // The loop compares with i + 1, which starts at 2, so the fallback 0 matches no block and
        // a word without parts gets no wide gap.
        const core::Number separator = c.word.separatorIndex.value_or(0);
        const double rowY = host->docks.docks.front()->y;
        for (size_t i = 1; i < blocks->numChildren(); ++i) {
            auto left = blocks->childAs<engine::Group>(i - 1), right = blocks->childAs<engine::Group>(i);
            // Blocks are placed by their centres, so half a width leads to each edge. The
            // rectangle is measured and not the group, whose extent could include more than the
            // body.
            const double leftEnd = left->x + left->childAs<engine::Rect>(0)->width / 2;
            const double rightStart = right->x - right->childAs<engine::Rect>(0)->width / 2;
            // The separator index is the number of the second part's first block. PÂTE-BRISÉE has
            // 3, so the 16 units lie between TE and BRI, at i = 2, and the other gaps are 1 unit.
            const bool partBreak = static_cast<core::Number>(i + 1) == separator;
            EXPECT_NEAR(rightStart - leftEnd, partBreak ? 16 : 1, 1e-9) << "before block " << i + 1;
            if (partBreak) {
                // The glyph's centre is 7.5 units after the left block's edge, half a unit short
                // of the middle of the 16 unit gap.
                EXPECT_NEAR(glyph->x, leftEnd + 7.5, 1e-9);
                EXPECT_DOUBLE_EQ(glyph->y, rowY);
            }
            EXPECT_DOUBLE_EQ(right->y, rowY);
        }
        // Long enough for the shaking to have ended, which is when a glyph tied to the picture
        // would have changed.
        game.advance(2000);
        EXPECT_DOUBLE_EQ(glyph->alpha, c.glyphAlpha) << "the glyph does not shake away with the picture";
    }
}

TEST_F(WinOverlay, TheRowBecomesOnePictureThatShakesOrStaysAsItIsWhenThePictureIsLost) {
    struct Case {
        const char* name;
        bool writesFail, readsFail;
        bool picture;
    };
    for (const Case& c : {Case{"kept", false, false, true}, Case{"not written", true, false, false},
                          Case{"not read back", false, true, false}}) {
        SCOPED_TRACE(c.name);
        if (host) game.app.engine.scenes().hideOverlay();
        // A file left by the case before would make the check for a stored picture pass without a
        // new one being written.
        game.fakes.files.remove(engine::Directory::Caches, GameOverPopUpScene::K_PICTURE_FILE);
        open(sunrise());
        // Switched on after the overlay has opened but before the row has landed, so it is the
        // saving of the picture that fails.
        game.fakes.files.setWritesFail(c.writesFail);
        if (c.readsFail) {
            // Written when the row has landed, read back 100 ms later: it fails in between.
            ASSERT_GT(until([this] { return game.fakes.files.filesIn(engine::Directory::Caches).count(GameOverPopUpScene::K_PICTURE_FILE) > 0; }), 0);
            // The file is known to exist by now, so this breaks the reading alone; the stored
            // bytes are still found afterwards.
            game.fakes.files.failReading(engine::Directory::Caches, GameOverPopUpScene::K_PICTURE_FILE);
        }
        const int64_t finale = untilFinale();
        // Put back as soon as the finale is reached, so the rest of the round and the next case
        // can write again.
        game.fakes.files.setWritesFail(false);
        ASSERT_GT(finale, 0);
        auto picture = game.headless.findAs<engine::Image>("winPicture");
        EXPECT_EQ(picture != nullptr, c.picture);
        // Exactly one of the two may be visible: both would draw the word twice, and neither would
        // lose it.
        EXPECT_EQ(row()->isVisible, !c.picture) << "the word shows, as a picture or as its row";
        const auto files = game.fakes.files.filesIn(engine::Directory::Caches);
        const auto found = files.find(GameOverPopUpScene::K_PICTURE_FILE);
        const auto stored = found != files.end() ? std::optional<std::string>(found->second) : std::nullopt;
        // Depends on writing alone. In the case that can't be read back the file is there although
        // no picture is shown.
        EXPECT_EQ(stored.has_value(), !c.writesFail);
        if (stored) {
            EXPECT_TRUE(engine::sdl::decodesAsPng(*stored));
        }
        if (picture) {
            const auto& display = game.app.engine.display();
            // The picture has to take the row's place at the same size, or the word would jump
            // when one replaces the other.
            EXPECT_DOUBLE_EQ(picture->width, row()->contentWidth());
            EXPECT_DOUBLE_EQ(picture->height, row()->contentHeight());
            EXPECT_DOUBLE_EQ(picture->x, display.contentCenterX() - 3);
            EXPECT_DOUBLE_EQ(picture->y, host->docks.docks.front()->y + 1);
            bool turned = false;
            // Thirty frames cover 600 ms of the shake, with the angle kept between -2 and 1
            // degrees. The flag makes sure that it moved at all, since a picture at rest would
            // also satisfy the limits.
            for (int frame = 0; frame < 30; ++frame) {
                turned = turned || picture->rotation != 0;
                EXPECT_GE(picture->rotation, -2);
                EXPECT_LE(picture->rotation, 1);
                game.advance(20);
            }
            EXPECT_TRUE(turned) << "it shakes";
            game.advance(200);
            EXPECT_EQ(picture->rotation, 0) << "and stands still again after 700 ms";
        }
        // Either way the overlay goes on to Next.
        game.advance(2500);
        tap("buttonNext");
        // Covers the 500 ms bubble and the 500 ms slide, with 200 ms to spare.
        game.advance(1200);
        EXPECT_EQ(game.overlay(), "") << "Next works";
        host->hiddenCalls = 0;
    }
}

// How the overlay looks once it has settled: a perfect word with a medal, and a corrected word
// in two parts with a medal, both with the promoted entry, at every device profile.
struct WinOverlayPictures : WinOverlay, ::testing::WithParamInterface<const char*> {
    // The parameter is set before the fixture is constructed, so it can choose the device here.
    WinOverlayPictures() : WinOverlay({.device = GetParam()}) {}
};

TEST_P(WinOverlayPictures, EveryLookSettlesInsideTheScreenInItsColours) {
    // The two looks differ in language, separator, medal and bonus at once, so two screenshots per
    // device cover these choices.
    struct Look {
        const char* name;
        core::GameState1 word;
        int achieved;
        bool perfect;
    };
    const Look looks[] = {
        {"perfect", solved("WATERMELON", 0, "none", {"WA", "TE", "RME", "LON"}), 20, true},
        {"corrected", solved("PÂTE-BRISÉE", 3, "-", {"PÂ", "TE", "BRI", "SÉE"}), 30, false},
    };
    using engine::testpixels::near;
    // The promoted game's banner is in the caches, on disk where the renderer reads it.
    const auto cache = std::filesystem::path(QUORVANE_SCREENSHOT_DIR) / ".." / "test-caches" / ("win-" + std::string(GetParam()));
    // Files of an earlier run are cleared before the mirror is set up, and the banners are written
    // after it so that they reach the disk.
    std::filesystem::remove_all(cache);
    game.fakes.files.mirrorOnDisk(engine::Directory::Caches, cache);
    // Both languages are needed, since the first look runs in English and the second in French.
    for (const char* language : {"en", "fr"}) {
        ASSERT_TRUE(game.fakes.files.write(engine::Directory::Caches,
                                           *online::MoreGameBanner::fileName(language, game.app.settings.promotedObjectId),
                                           apptest::HomeWorld::picture()));
    }
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        host = nullptr;  // a play screen of its own
        game.app.selection.modeSelected = look.perfect ? "en" : "fr";
        open(look.word, look.achieved, look.perfect);
        // Late enough for the row, the shake, the medal and the entry to have come to rest, so the
        // picture doesn't depend on a frame in the middle of a movement.
        game.advance(3200);
        ASSERT_TRUE(game.screenshot(std::string("win-") + look.name + "-" + GetParam()));
        const auto shot = game.headless.screenshot();
        const auto& display = game.app.engine.display();
        const auto& theme = game.app.theme;
        auto pixel = [&](engine::Point at) { return game.pixelAt(shot.get(), at); };
        // Pixels of the box in the colour, within a tolerance.
        auto countIn = [&](const engine::Bounds& box, unsigned color) {
            // Counts samples half a unit apart, four to a square unit, so the limits below mean
            // the same on each device.
            int found = 0;
            for (double y = box.yMin; y < box.yMax; y += 0.5)
                for (double x = box.xMin; x < box.xMax; x += 0.5) found += static_cast<bool>(near(pixel({x, y}), color, 16));
            return found;
        };
        // The perfect line isn't in this list, because it belongs to one of the two looks; it is
        // checked by its colour at the end.
        const std::vector<std::string> parts = {"winTitle", "winPoints", "winPicture", "winMedal", "winEntry", "buttonNext"};
        for (const auto& name : parts) {
            auto part = find(name);
            ASSERT_NE(part, nullptr) << name;
            const auto box = part->contentBounds();
            // The title's box holds the big font's whole ascent, above its capitals: it may
            // start a little above the screen with nothing drawn there.
            EXPECT_TRUE(box.xMin >= -1 && box.xMax <= display.contentWidth() + 1 &&
                        (name == "winTitle" || box.yMin >= -1) && box.yMax <= display.contentHeight() + 1)
                << name << " leaves the screen";
            for (const auto& other : parts) {
                // Comparing the names takes each pair once and leaves out a part with itself.
                if (other <= name) continue;
                const auto both = box.intersect(find(other)->contentBounds());
                EXPECT_FALSE(both.xMax - both.xMin > 1 && both.yMax - both.yMin > 1) << name << " overlaps " << other;
            }
        }
        EXPECT_TRUE(near(pixel({3, display.contentHeight() - 3}), 0xFFFFFF, 12)) << "the backdrop";
        // Three units inside the left edge, at half height, the sample hits the button's own
        // colour and stays away from its middle.
        const auto next = find("buttonNext")->contentBounds();
        EXPECT_TRUE(near(pixel({next.xMin + 3, next.center().y}),
                         apptest::GameHarness::rgbOf(theme.getColor(shell::ThemeManager::K_GAME_PLAYGROUN_GREEN))));
        const auto title = find("winTitle")->contentBounds();
        EXPECT_GT(countIn(title, apptest::GameHarness::rgbOf(theme.getColor(shell::ThemeManager::K_GAME_PLAYGROUN_BLACK))), 40)
            << "the title's letters";
        // The picture shows the first block in its colour, at its left end.
        const auto picture = find("winPicture")->contentBounds();
        // The first entry of the list is the word's first block, as solved() puts its decoys after
        // it.
        const auto firstColor = *game.app.blockColors.initBodyColor(static_cast<int>(*(*look.word.blockList)[0].blockColor));
        // Looks at a strip 12 units wide at the picture's left end, where the first block is
        // drawn. A blank picture or one in another order would lack the colour there.
        EXPECT_GT(countIn({picture.xMin, picture.yMin, picture.xMin + 12, picture.yMax}, apptest::GameHarness::rgbOf(firstColor)), 20);
        const auto medal = find("winMedal")->contentBounds();
        EXPECT_GT(countIn(medal, engine::testpixels::rgb(0xFF, 0xC8, 0x3D)), 20) << "the gold medal";
        const auto entry = find("winEntry");
        EXPECT_TRUE(near(pixel({entry->x, entry->y}), apptest::HomeWorld::K_BANNER_COLOR)) << "the promoted game's banner";
        const auto perfect = find("winPerfect")->contentBounds();
        // The comparison works both ways: the yellow has to be there for the perfect word, and for
        // the other one it has to stay at 20 samples or fewer.
        EXPECT_EQ(countIn(perfect, apptest::GameHarness::rgbOf(theme.getColor(shell::ThemeManager::K_POINT_YELLOW))) > 20,
                  look.perfect);
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, WinOverlayPictures, apptest::pictureProfiles(), apptest::profileTestName);

}  // namespace

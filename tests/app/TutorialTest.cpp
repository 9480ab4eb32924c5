// The tutorial over the play screen: its seventeen steps in order with their texts and pictures,
// next and skip, the next icon's re-arming, the trays, slots and sample words it shows, the
// "tutorial" setting it writes, and how each step looks at every device profile.
#include "app/support/GameHarness.h"
#include "app/support/PictureProfiles.h"
#include "app/support/PlayHostScene.h"
#include "app/support/RecordingScene.h"
#include "engine/PixelCheck.h"
#include "game/core/BlockType.h"
#include "game/core/StringUtils.h"
#include "game/play/TutorialScene.h"
#include "game/shell/SceneNames.h"
#include "play/support/PlayViewSet.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace {

using play::TutorialScene;
using shell::SceneNames::K_TUTORIAL;

// Words in play: in one part, in two parts on one row of slots, and in two parts on two rows.
core::GameState1 plainWord() {
    // Each block gives its letters, the number of its slot in the word (-1 for a decoy) and, as a
    // third value, the slot it already lies in. Here SU, NFL, OW and ER fill slots 1 to 4 to spell
    // SUNFLOWER, six decoys make up the ten blocks, and SU is already placed.
    return playtest::puzzle("SUNFLOWER", 0, "none",
                            {{"SU", 1, 1}, {"MAN", -1}, {"NFL", 2}, {"GO", -1}, {"OW", 3}, {"KIW", -1}, {"ER", 4},
                             {"IPE", -1}, {"AR", -1}, {"LE", -1}});
}
// The separator index is the one-based number of the block that opens the second part: PAS, SI and
// ON are 1 to 3, so FRU, block 4, starts FRUIT. SI already lies in slot 2, which lets the tray
// test see a placed block in a word of two parts.
core::GameState1 spacedWord() {
    return playtest::puzzle("PASSION FRUIT", 4, " ",
                            {{"FRU", 4}, {"CHE", -1}, {"SI", 2, 2}, {"RRY", -1}, {"IT", 5}, {"LE", -1}, {"PAS", 1},
                             {"MON", -1}, {"ON", 3}, {"WA", -1}});
}
// WA, TER and ING make the first part and CAN, block 4, the second, so the index is 4 again. The
// list position of a block is not its slot number: CAN stands ninth in the list.
core::GameState1 hyphenatedWord() {
    // The word is built with ordinary blocks and then changed in place, because the joker's mark
    // is a block type and not one of the values given to the builder.
    auto word = playtest::puzzle("WATERING-CAN", 4, "-",
                                 {{"WA", 1}, {"FRA", -1}, {"TER", 2}, {"ISE", -1}, {"ING", 3}, {"MÛR", -1}, {"CAN", 4},
                                  {"ES", -1}, {"CRÈ", -1}, {"ME", -1}});
    (*word.blockList)[1].blockType = core::BlockType::K_TYPE_BLOCK_JOKER_REMOVE;  // a decoy the joker took away
    return word;
}

// A content of one word in each language, so that the sample word of step 15 is that word.
class OneWordContent {
public:
    // Builds a complete small word store on disk: a category list naming cat0001, and that
    // category's file with a heading line followed by the word. With one category of one word
    // there is nothing else to draw, so a random choice still gives a known result.
    explicit OneWordContent(const std::string& word) {
        // The process id keeps test processes running side by side apart, and the counter keeps
        // instances within one process apart. In process 4711 the first two folders end in 4711-0
        // and 4711-1.
        root_ = std::filesystem::temp_directory_path() /
                ("quorvane-tutorial-" + std::to_string(getpid()) + "-" + std::to_string(counter()++));
        // The same word goes under both languages, so the result doesn't depend on which one is
        // selected.
        for (const char* lang : {"en", "fr"}) {
            const auto folder = root_ / "assets/words/final" / lang;
            std::filesystem::create_directories(folder);
            // The stream is a temporary, destroyed at the end of the statement. The file is
            // therefore flushed and closed before a game can read it.
            std::ofstream(folder / "categories.txt") << "cat0001\n";
            std::ofstream(folder / "cat0001.txt") << "ANIMALS\n" << word << "\n";
        }
    }
    // Takes the whole folder away, so an instance has to outlive the game that reads from it.
    // Declare it before the world that uses it.
    ~OneWordContent() { std::filesystem::remove_all(root_); }
    const std::filesystem::path& root() const { return root_; }

private:
    // A static inside the function gives one count for all instances without a separate definition
    // outside the class.
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path root_;
};

// The game on the play screen's stand-in, with the tutorial over it.
struct TutorialWorld {
    // Brings the game to the blank scene and lets 100 ms pass before a test touches it. English is
    // selected here as the default; a test that wants French changes the selection before it calls
    // open().
    explicit TutorialWorld(apptest::GameOptions options = {}) : game(std::move(options)) {
        game.startOnBlank();
        game.advance(100);
        game.app.selection.modeSelected = "en";
    }

    // The play screen with the word, and the tutorial opened over it as the play screen does.
    void open(const core::GameState1& word = plainWord()) {
        // Each call enters a play screen of its own, so a test can loop over words or steps and
        // start again at step 1. The order matters: the child count is taken after the host is
        // entered and before the overlay is shown, as expectGone() compares against the untouched
        // play screen.
        auto& scenes = game.app.engine.scenes();
        host = apptest::PlayHostScene::enter(game, word, playtest::languageOfScenarios());
        hostChildren = host->view().numChildren();
        scenes.showOverlay(K_TUTORIAL, {.isModal = true, .effect = engine::SceneEffect::fade, .params = host->tutorialParams()});
        game.advance(520);
    }
    // The cast gives null when there is no such scene, and step() turns that into 0, a number no
    // real step has.
    std::shared_ptr<TutorialScene> tutorial() const {
        return std::dynamic_pointer_cast<TutorialScene>(game.app.engine.scenes().getScene(K_TUTORIAL));
    }
    int step() const { return tutorial() ? tutorial()->currentStep() : 0; }
    std::shared_ptr<engine::DisplayObject> find(const std::string& name) const { return game.headless.find(name); }
    std::shared_ptr<engine::Group> group(const std::string& name) const { return game.headless.findAs<engine::Group>(name); }
    // False for an object that is missing as well as for one that is hidden. Where a test has to
    // know that a picture was removed and not merely hidden, it compares find() with null instead.
    bool shown(const std::string& name) const {
        auto object = find(name);
        return object && object->isShown();
    }
    // Presses the next icon and waits until it has re-armed.
    void next() {
        // The icon must exist, since the result of find() is dereferenced at once. The 300 ms
        // match the re-arming delay, so calls can follow one another; tests about exact timing tap
        // the icon themselves.
        game.headless.tap(*find("tutorialNext"));
        game.advance(300);
    }
    // Moves forward only and does nothing when the step is already reached. The wanted step must
    // not be above 17, because one more press closes the tutorial and leaves no icon to tap.
    void goTo(int wanted) {
        while (step() < wanted) next();
    }
    std::string stepText() const { return game.headless.findAs<engine::Text>("tutorialText")->text(); }
    std::string text(const std::string& key) const { return game.app.localization.getTextWithLanguage(key, "en"); }
    std::optional<core::Number> setting() { return game.app.config.doGetProp("tutorial"); }
    // Nothing of the tutorial is left on the screen, and the play screen has what it had.
    void expectGone() {
        // Asks for null and not for hidden, so a picture left behind invisibly fails too. The
        // child count is compared only while the host still lives: after the play screen itself
        // was left there is nothing to compare.
        EXPECT_EQ(game.overlay(), "");
        for (int p = 0; p < TutorialScene::K_PICTURE_COUNT; ++p)
            EXPECT_EQ(find(TutorialScene::pictureName(static_cast<TutorialScene::Picture>(p))), nullptr);
        for (const char* fixed : {"tutorialBackdrop", "tutorialText", "tutorialSkip", "tutorialNext", "tutorialSampleGlyph"})
            EXPECT_EQ(find(fixed), nullptr) << fixed;
        if (host && !host->isDestroyed()) {
            EXPECT_EQ(host->view().numChildren(), hostChildren);
        }
    }

    // Declared before the host, so it is destroyed after it: the fixture's hold on the play screen
    // is released while the engine still exists.
    apptest::GameHarness game;
    std::shared_ptr<apptest::PlayHostScene> host;
    size_t hostChildren = 0;
};

// The world is a separate base so that a plain TEST can also create one per case, with other
// options. Listed first, it is constructed before the test base.
struct Tutorial : TutorialWorld, ::testing::Test {
    explicit Tutorial(apptest::GameOptions options = {}) : TutorialWorld(std::move(options)) {}
};

TEST_F(Tutorial, TheSeventeenStepsComeInOrderEachWithItsTextAndPictures) {
    // The set is complete: a picture that is shown but not listed fails just like a listed one
    // that is missing.
    struct Step {
        const char* key;
        std::set<std::string> pictures;
        const char* joker = nullptr;  // the icon of the single joker button
    };
    // The text keys skip step4, so from the fourth step on the key is one ahead of the step's
    // number: step 4 uses step5 and step 17 uses step18. The array is indexed with s - 1.
    const Step steps[] = {
        {"tutorial.text.step1.1", {"tutorialTitle", "tutorialWelcomeText", "tutorialWelcome"}},
        {"tutorial.text.step2", {"tutorialPointing", "tutorialTray"}},
        {"tutorial.text.step3", {"tutorialPointing", "tutorialSlots", "tutorialSampleBlock"}},
        {"tutorial.text.step5", {"tutorialPointing", "tutorialCoinCounter"}},
        {"tutorial.text.step6", {"tutorialPointing", "tutorialCloverCounter"}},
        {"tutorial.text.step7", {"tutorialWelcome", "tutorialJokerBar"}},
        {"tutorial.text.step8", {"tutorialPointing", "tutorialSingleJoker"}, "plonkett-arrow-up"},
        {"tutorial.text.step9", {"tutorialPointing", "tutorialSingleJoker"}, "plonkett-arrow-down"},
        {"tutorial.text.step10", {"tutorialPointing", "tutorialSingleJoker"}, "plonkett-blue-circle"},
        {"tutorial.text.step11", {"tutorialPointing", "tutorialSingleJoker"}, "plonkett-arrow-right"},
        {"tutorial.text.step12", {"tutorialPointing", "tutorialJokerBar"}},
        {"tutorial.text.step13", {"tutorialPointing", "tutorialStar"}},
        {"tutorial.text.step14", {"tutorialPointing", "tutorialBanner"}},
        {"tutorial.text.step15", {"tutorialTray"}},
        {"tutorial.text.step16", {"tutorialSampleWord"}},
        {"tutorial.text.step17", {"tutorialWelcome"}},
        {"tutorial.text.step18", {"tutorialWelcome"}},
    };
    open();
    const double middle = game.app.engine.display().contentCenterX();
    std::shared_ptr<engine::DisplayObject> firstTray;
    for (int s = 1; s <= 17; ++s) {
        SCOPED_TRACE(s);
        const Step& expected = steps[s - 1];
        if (s > 1) next();
        ASSERT_EQ(step(), s);
        EXPECT_EQ(stepText(), text(expected.key));
        for (int p = 0; p < TutorialScene::K_PICTURE_COUNT; ++p) {
            const std::string name = TutorialScene::pictureName(static_cast<TutorialScene::Picture>(p));
            EXPECT_EQ(shown(name), expected.pictures.count(name) > 0) << name;
        }
        EXPECT_TRUE(shown("tutorialNext") && shown("tutorialSkip") && shown("tutorialBackdrop"));
        // In steps 4 and 5, which show the coin and clover counters, the skip text has to stand
        // left of the middle, and in the other fifteen on the right or in the middle.
        EXPECT_EQ(find("tutorialSkip")->x < middle, s == 4 || s == 5) << "the skip text leaves the counters' corner";
        if (expected.joker) {
            EXPECT_EQ(game.headless.findAll("tutorialSingleJoker").size(), 1u) << "the one before is gone";
            // The icon is the third child of the button, but it comes in two shapes: a plain
            // image, or a group whose first child is the image. The first cast fails for a group,
            // and the next line then reaches into it.
            auto icon = group("tutorialSingleJoker")->childAs<engine::Group>(0)->child(2);
            auto image = std::dynamic_pointer_cast<engine::Image>(icon);
            if (auto hint = std::dynamic_pointer_cast<engine::Group>(icon)) image = hint->childAs<engine::Image>(0);
            ASSERT_NE(image, nullptr);
            EXPECT_NE(image->file().string().find(expected.joker), std::string::npos) << image->file();
        }
        // Holding this pointer from step 2 to step 14 keeps the object alive, so its address can't
        // be reused by a new tray and equality really means the same object.
        if (s == 2) firstTray = find("tutorialTray");
        if (s == 14) {
            EXPECT_EQ(find("tutorialTray"), firstTray) << "the same tray, shown again";
        }
        // The loop above has shown that the counter isn't visible; this asks for more, that it
        // left the display altogether.
        if (s == 5) {
            EXPECT_EQ(find("tutorialCoinCounter"), nullptr) << "removed";
        }
        if (s == 6) {
            EXPECT_EQ(find("tutorialCloverCounter"), nullptr) << "removed";
        }
    }
    // The last step is still on screen, so the setting keeps its 1. The 0 comes with the press
    // that closes the tutorial.
    EXPECT_EQ(setting(), 1);
    next();  // after the last step: the tutorial closes with a 300 ms fade
    EXPECT_EQ(setting(), 0);
    // Read from the stored document as well, since a value changed in memory alone would be lost
    // at the next start.
    EXPECT_EQ(game.documentJson(shell::GameConfigHelper::K_USER_DEFAULT)["tutorial"], 0);
    game.advance(20);
    expectGone();
}

TEST_F(Tutorial, SkippingAtAnyStepClosesItAndTurnsItOffButLeavingThePlayScreenDoesNot) {
    struct Case {
        int step;
        bool skip;  // else the play screen is left under it
    };
    for (const Case& c : {Case{1, true}, Case{5, true}, Case{16, true}, Case{17, true}, Case{4, false}}) {
        SCOPED_TRACE(::testing::Message() << "step " << c.step << (c.skip ? " skipped" : " left"));
        // The case before may have left 0 behind, so the setting is put back to 1 for each round.
        game.app.config.doSetProp("tutorial", 1);
        open();
        goTo(c.step);
        if (c.skip) {
            // The setting is checked before time moves on, which ties the write to the tap and not
            // to the end of the fade. At 100 ms the overlay must still be there, and at 300 ms it
            // must be gone.
            game.headless.tap(*find("tutorialSkip"));
            EXPECT_EQ(setting(), 0);
            game.advance(100);
            EXPECT_EQ(game.overlay(), K_TUTORIAL) << "it fades out";
            game.advance(200);
        } else {
            // Replaces the scene under the tutorial without touching its controls. The setting
            // must stay 1, as the player has neither finished nor skipped.
            game.app.engine.scenes().gotoScene(apptest::RecordingScene::K_BLANK);
            game.advance(300);
            EXPECT_EQ(setting(), 1) << "it comes again at the next entry";
        }
        expectGone();
    }
}

TEST_F(Tutorial, TheNextIconTakesOneTouchThenReArmsAfter300Ms) {
    open();
    next();
    ASSERT_EQ(step(), 2);
    // Tapped directly, because next() would also wait out the 300 ms that are measured here.
    game.headless.tap(*find("tutorialNext"));
    EXPECT_EQ(step(), 3);
    const auto& home = game.app.timers.timersForScene(shell::SharedTimerManager::K_SCENE_HOME);
    EXPECT_TRUE(std::any_of(home.begin(), home.end(), [](const auto& t) { return t.isActive(); }))
        << "the re-arming is filed with the home screen's timers";
    // 280 ms is the last 20 ms frame before the delay ends. The tap there is lost, and the one a
    // frame later, at 300 ms, counts.
    game.advance(280);
    game.headless.tap(*find("tutorialNext"));
    EXPECT_EQ(step(), 3) << "not re-armed yet";
    game.advance(20);
    game.headless.tap(*find("tutorialNext"));
    EXPECT_EQ(step(), 4);
    game.advance(300);

    // A touch held on it: its first event moves on, and so does the first one after the
    // re-arming; the touch's end is one event too many.
    auto at = [this] { return find("tutorialNext")->contentBounds().center(); };
    // The began event at 0 ms gives step 5 and disarms the icon. The moved event of the fifteenth
    // frame, at 300 ms, gives step 6 and disarms it again until 600 ms, so the five later moves
    // and the end at 400 ms change nothing.
    game.headless.touch(engine::TouchPhase::began, at());
    EXPECT_EQ(step(), 5);
    for (int frame = 0; frame < 20; ++frame) {
        game.advance(20);
        game.headless.touch(engine::TouchPhase::moved, at());
    }
    game.headless.touch(engine::TouchPhase::ended, at());
    EXPECT_EQ(step(), 6);
}

TEST_F(Tutorial, TheTrayAndTheSlotsAreTheWordsInPlayWithEveryBlockAtHome) {
    struct Case {
        const char* name;
        core::GameState1 word;
        bool glyphShown;  // at step 3
    };
    const Case cases[] = {
        {"plain", plainWord(), false},
        {"spaced, on two rows of slots", spacedWord(), false},
        {"hyphenated, on one row", hyphenatedWord(), true},
    };
    const auto& display = game.app.engine.display();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.word);
        // The tray stands on its two rows, lower on this tall phone.
        const double base = display.contentCenterY() + 170;
        // Both steps with the tray are visited in rising order, since goTo() can't go back.
        for (const int s : {2, 14}) {
            SCOPED_TRACE(s);
            goTo(s);
            auto tray = group("tutorialTray");
            ASSERT_NE(tray, nullptr);
            // Ten blocks for each of the words, counting SU or SI, which already lie in a slot,
            // and FRA, which the joker took away.
            ASSERT_EQ(tray->numChildren(), c.word.blockList->size()) << "every block, in a slot or taken away too";
            for (size_t i = 0; i < tray->numChildren(); ++i) {
                auto block = tray->childAs<play::TrayBlockView>(i);
                ASSERT_NE(block, nullptr);
                EXPECT_EQ(block->characters, *(*c.word.blockList)[i].characters);
                EXPECT_TRUE(block->isShown()) << block->characters;
                // The children follow the order of the block list: the first six form the upper
                // row and the remaining four the lower one, 50 units apart around the base line.
                EXPECT_DOUBLE_EQ(block->y, i < 6 ? base - 25 : base + 25) << block->characters;
            }
            // Step 3 has to be looked at here, between the two tray steps, before the outer loop
            // moves on to 14.
            if (s == 2) {
                goTo(3);
                auto slots = group("tutorialSlots");
                size_t dots = 0;
                std::shared_ptr<engine::Text> glyph;
                for (const auto& child : slots->children()) {
                    // Hidden docks are passed over, so the sum is the number of slots the player
                    // sees.
                    if (auto dock = std::dynamic_pointer_cast<play::DockView>(child)) dots += dock->isShown();
                    if (auto text = std::dynamic_pointer_cast<engine::Text>(child)) glyph = text;
                }
                EXPECT_EQ(dots, static_cast<size_t>(*c.word.guessBlockNumber));
                // A missing text and a hidden one both count as no glyph. A space has nothing to
                // draw, and of the three words only the hyphenated one shows it.
                EXPECT_EQ(glyph && glyph->isShown(), c.glyphShown);
                auto sample = group("tutorialSampleBlock")->child(0);
                EXPECT_DOUBLE_EQ(sample->x, slots->child(0)->x) << "the sample block lies on the first slot";
                goTo(4);
                // The pointer was taken at step 3, so this checks the same object and can't be
                // misled by a new one of the same name.
                EXPECT_FALSE(glyph && glyph->isShown()) << "gone with the slots";
            }
        }
    }
}

TEST(TutorialSampleWord, IsADecoyWordCutIntoBlocksWithItsSeparator) {
    struct Case {
        const char* word;
        const char* separator;  // the text before the second part, or null
        bool glyph;
    };
    for (const Case& c : {Case{"GIRAFFE", nullptr, false}, Case{"ICE HOCKEY", "  ", false}, Case{"WATERING-CAN", " - ", true}}) {
        SCOPED_TRACE(c.word);
        // Declared before the world, so the folder is deleted after the game has been destroyed.
        const OneWordContent content(c.word);
        // The content root is an option of the game's construction, which is why each word needs a
        // world of its own.
        TutorialWorld world({.contentRoot = content.root()});
        world.open();
        world.goTo(15);
        auto row = world.group("tutorialSampleWord");
        ASSERT_NE(row, nullptr);
        std::string letters;
        std::vector<std::string> texts;
        int colour = 0;
        // Rebuilds the word from the row: letter blocks add their letters, and an unnamed text is
        // the separator, noted as a bar. Named texts are passed over, so the glyph, which has a
        // name, isn't taken for a separator.
        for (const auto& child : row->children()) {
            if (auto block = std::dynamic_pointer_cast<menus::LetterBlockView>(child)) {
                letters += block->text()->text();
                // Raised before it is used, so the first block is compared with colour 1.
                // Separators don't count.
                ++colour;
                EXPECT_EQ(block->body()->fill, *world.game.app.blockColors.initBodyColor(colour)) << "block n takes colour n";
            } else if (auto text = std::dynamic_pointer_cast<engine::Text>(child); text && text->name.empty()) {
                texts.push_back(text->text());
                letters += "|";
            }
        }
        // The bar goes where the separator stood. For WATERING-CAN the hyphen is at index 8, which
        // turns WATERINGCAN into WATERING|CAN; ICE HOCKEY gives ICE|HOCKEY. No character is
        // removed ahead of the first separator, so the index still fits the shortened word.
        std::string expected = core::StringUtils::removeWhitespaceAndHyphens(c.word);
        if (c.separator) expected.insert(std::string(c.word).find_first_of(" -"), "|");
        EXPECT_EQ(letters, expected);
        EXPECT_EQ(texts, c.separator ? std::vector<std::string>{c.separator} : std::vector<std::string>{});
        EXPECT_EQ(world.shown("tutorialSampleGlyph"), c.glyph);
        world.next();
        EXPECT_FALSE(world.shown("tutorialSampleWord"));
        EXPECT_FALSE(world.shown("tutorialSampleGlyph"));
    }
}

TEST_F(Tutorial, ItsPicturesBubble200MsAfterTheirStepAndTheCountersHideTheirNumbers) {
    open();
    goTo(2);
    // A direct tap again, so that the times below count from the moment the step begins.
    game.headless.tap(*find("tutorialNext"));
    ASSERT_EQ(step(), 3);
    auto sample = group("tutorialSampleBlock")->child(0);
    game.advance(180);
    EXPECT_EQ(sample->xScale, 1);
    game.advance(20);
    EXPECT_NEAR(sample->xScale, 1.3, 0.05);
    game.advance(1000);
    EXPECT_EQ(sample->xScale, 1) << "settled after the 1000 ms bubbles";

    goTo(4);
    // The counter is present but its number is transparent, so visibility wouldn't tell; the alpha
    // does.
    EXPECT_EQ(group("tutorialCoinCounter")->childAs<menus::PlayerCreditView>(0)->scoreText->alpha, 0);
    goTo(5);
    EXPECT_EQ(group("tutorialCloverCounter")->childAs<play::ChanceView>(0)->move->alpha, 0);

    // goTo(5) ended with the full wait of next(), so the icon is armed and this tap starts the 200
    // ms of step 6.
    game.headless.tap(*find("tutorialNext"));
    ASSERT_EQ(step(), 6);
    auto bar = group("tutorialJokerBar");
    game.advance(180);
    for (size_t i = 0; i < bar->numChildren(); ++i) EXPECT_EQ(bar->child(i)->xScale, 1) << i;
    game.advance(20);
    EXPECT_EQ(bar->child(0)->xScale, 1) << "the white strip stays";
    for (size_t i = 1; i < bar->numChildren(); ++i) EXPECT_NEAR(bar->child(i)->xScale, 1.3, 0.05) << i;
}

// How each step looks, at every device profile, with a word in two parts on one row of slots.
struct TutorialPictures : Tutorial, ::testing::WithParamInterface<const char*> {
    // The test framework sets the parameter before it constructs the fixture, so the device can
    // already be chosen here.
    TutorialPictures() : Tutorial({.device = GetParam()}) {}
};

TEST_P(TutorialPictures, EveryStepStandsInsideTheScreenWithItsTextAndControls) {
    using engine::testpixels::near;
    // Half the profiles in French, whose texts run longer and carry accents.
    const std::string device = GetParam();
    // The language has to be set before open(), so that the tutorial is built with it.
    if (device == "iphone-hd" || device == "ipad") game.app.selection.modeSelected = "fr";
    open(hyphenatedWord());
    for (int s = 1; s <= TutorialScene::K_STEP_COUNT; ++s) {
        SCOPED_TRACE(s);
        goTo(s);
        // The bubbles start after 200 ms and run for 1000 ms, so at 1500 ms the pictures stand
        // still at their normal size.
        game.advance(1500);  // the bubbles have ended
        ASSERT_EQ(step(), s);
        ASSERT_TRUE(game.screenshot("tutorial-" + std::string(GetParam()) + "-step" + std::to_string(s)));
        const auto shot = game.headless.screenshot();
        const auto& display = game.app.engine.display();
        auto pixel = [&](engine::Point at) { return game.pixelAt(shot.get(), at); };
        // Samples the box every half unit in both directions, four samples to a square unit. A
        // limit of 40 therefore means about ten square units of the colour, whatever the device's
        // own resolution.
        auto countIn = [&](const engine::Bounds& box, unsigned color, int tolerance) {
            int found = 0;
            for (double y = box.yMin; y < box.yMax; y += 0.5)
                for (double x = box.xMin; x < box.xMax; x += 0.5) found += static_cast<bool>(near(pixel({x, y}), color, tolerance));
            return found;
        };
        // The shade over the play screen, the step's white letters, the skip text, the green next icon.
        EXPECT_LT(pixel({2, 2}) & 0xFF, 0x30u) << "the dark backdrop";
        auto textBox = find("tutorialText")->contentBounds();
        EXPECT_GT(countIn(textBox, 0xFFFFFF, 30), 40) << "the step's text";
        EXPECT_GT(countIn(find("tutorialSkip")->contentBounds(), 0xFFFFFF, 30), 20) << "the skip text";
        const auto next = find("tutorialNext")->contentBounds();
        EXPECT_TRUE(near(pixel({next.center().x - 10, next.center().y + 8}), engine::testpixels::rgb(0x6D, 0xBE, 0x4B), 24))
            << "the next icon";
        // Everything shown stays inside the screen, and the controls stay clear of the pictures.
        std::vector<std::pair<std::string, engine::Bounds>> controls = {
            {"text", engine::Bounds{textBox.xMin, textBox.yMin, textBox.xMax,
                                    textBox.yMin + game.headless.findAs<engine::Text>("tutorialText")->layout().height}},
            {"skip", find("tutorialSkip")->contentBounds()},
            {"next", next}};
        for (const auto& [name, box] : controls) {
            // No tolerance here: the whole box of each control has to lie within the content area.
            EXPECT_TRUE(box.xMin >= 0 && box.yMin >= 0 && box.xMax <= display.contentWidth() && box.yMax <= display.contentHeight())
                << name;
        }
        for (int p = 0; p < TutorialScene::K_PICTURE_COUNT; ++p) {
            const auto which = static_cast<TutorialScene::Picture>(p);
            const auto* name = TutorialScene::pictureName(which);
            // Pictures of other steps may still exist in hiding, or not exist at all; both are
            // skipped before the bounds are read.
            if (!shown(name)) continue;
            const auto box = find(name)->contentBounds();
            for (const auto& [control, area] : controls) {
                // The guide turns, and its box with it: what counts is its orange body.
                if (which == TutorialScene::K_POINTING || which == TutorialScene::K_WELCOME) {
                    // Up to two matching samples are let through, so a stray pixel of similar
                    // colour doesn't count as an overlap.
                    EXPECT_LT(countIn(area, engine::testpixels::rgb(0xF7, 0xA2, 0x3B), 20), 3) << name << " under the " << control;
                    continue;
                }
                // Boxes may touch or overlap by up to one unit. It counts as covering when the
                // common area is more than one unit wide and more than one unit high.
                const auto both = box.intersect(area);
                EXPECT_FALSE(both.xMax - both.xMin > 1 && both.yMax - both.yMin > 1) << name << " under the " << control;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, TutorialPictures, apptest::pictureProfiles(), apptest::profileTestName);

}  // namespace

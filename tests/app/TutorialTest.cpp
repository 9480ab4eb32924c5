// The tutorial over the play screen: its seventeen steps in order with their texts and pictures,
// next and skip, the next icon's re-arming, the trays, slots and sample words it shows, the
// "tutorial" setting it writes, and how each step looks at every device profile.
#include "app/support/GameHarness.h"
#include "app/support/PlayHostScene.h"
#include "app/support/RecordingScene.h"
#include "engine/PixelCheck.h"
#include "game/core/BlockType.h"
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
    return playtest::puzzle("SUNFLOWER", 0, "none",
                            {{"SU", 1, 1}, {"MAN", -1}, {"NFL", 2}, {"GO", -1}, {"OW", 3}, {"KIW", -1}, {"ER", 4},
                             {"IPE", -1}, {"AR", -1}, {"LE", -1}});
}
core::GameState1 spacedWord() {
    return playtest::puzzle("PASSION FRUIT", 4, " ",
                            {{"FRU", 4}, {"CHE", -1}, {"SI", 2, 2}, {"RRY", -1}, {"IT", 5}, {"LE", -1}, {"PAS", 1},
                             {"MON", -1}, {"ON", 3}, {"WA", -1}});
}
core::GameState1 hyphenatedWord() {
    auto word = playtest::puzzle("WATERING-CAN", 4, "-",
                                 {{"WA", 1}, {"FRA", -1}, {"TER", 2}, {"ISE", -1}, {"ING", 3}, {"MÛR", -1}, {"CAN", 4},
                                  {"ES", -1}, {"CRÈ", -1}, {"ME", -1}});
    (*word.blockList)[1].blockType = core::BlockType::K_TYPE_BLOCK_JOKER_REMOVE;  // a decoy the joker took away
    return word;
}

core::GameStates language() {
    core::GameStates states;
    states.currentTotalCredits = 1250;
    states.currentTotalChances = 7;
    states.totalWordGuessed = 37;
    return states;
}

// A content of one word in each language, so that the sample word of step 15 is that word.
class OneWordContent {
public:
    explicit OneWordContent(const std::string& word) {
        root_ = std::filesystem::temp_directory_path() /
                ("quorvane-tutorial-" + std::to_string(getpid()) + "-" + std::to_string(counter()++));
        for (const char* lang : {"en", "fr"}) {
            const auto folder = root_ / "assets/words/final" / lang;
            std::filesystem::create_directories(folder);
            std::ofstream(folder / "categories.txt") << "cat0001\n";
            std::ofstream(folder / "cat0001.txt") << "ANIMALS\n" << word << "\n";
        }
    }
    ~OneWordContent() { std::filesystem::remove_all(root_); }
    const std::filesystem::path& root() const { return root_; }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path root_;
};

struct Tutorial : ::testing::Test {
    explicit Tutorial(apptest::GameOptions options = {}) : game(std::move(options)) {
        apptest::RecordingScene::stand(game.app.engine.scenes(), shell::SceneNames::K_HOME);
        game.start();
        game.advance(100);
        game.app.selection.modeSelected = "en";
    }

    // The play screen with the word, and the tutorial opened over it as the play screen does.
    void open(const core::GameState1& word = plainWord()) {
        host = apptest::PlayHostScene::enter(game, word, language());
        hostChildren = host->view().numChildren();
        game.app.engine.scenes().showOverlay(
            K_TUTORIAL, {.isModal = true, .effect = engine::SceneEffect::fade, .params = host->tutorialParams()});
        game.advance(520);
    }
    std::shared_ptr<TutorialScene> tutorial() const {
        return std::dynamic_pointer_cast<TutorialScene>(game.app.engine.scenes().getScene(K_TUTORIAL));
    }
    int step() const { return tutorial() ? tutorial()->currentStep() : 0; }
    std::shared_ptr<engine::DisplayObject> find(const std::string& name) const { return game.headless.find(name); }
    bool shown(const std::string& name) const {
        auto object = find(name);
        return object && object->isShown();
    }
    // Presses the next icon and waits until it has re-armed.
    void next() {
        game.headless.tap(*find("tutorialNext"));
        game.advance(300);
    }
    void goTo(int wanted) {
        while (step() < wanted) next();
    }
    std::string stepText() const { return game.headless.findAs<engine::Text>("tutorialText")->text(); }
    std::string text(const std::string& key) const { return game.app.localization.getTextWithLanguage(key, "en"); }
    std::optional<core::Number> setting() { return game.app.config.doGetProp("tutorial"); }
    // Nothing of the tutorial is left on the screen, and the play screen has what it had.
    void expectGone() {
        EXPECT_EQ(game.overlay(), "");
        for (int p = 0; p < TutorialScene::K_PICTURE_COUNT; ++p)
            EXPECT_EQ(find(TutorialScene::pictureName(static_cast<TutorialScene::Picture>(p))), nullptr);
        for (const char* fixed : {"tutorialBackdrop", "tutorialText", "tutorialSkip", "tutorialNext", "tutorialSampleGlyph"})
            EXPECT_EQ(find(fixed), nullptr) << fixed;
        if (host && !host->isDestroyed()) {
            EXPECT_EQ(host->view().numChildren(), hostChildren);
        }
    }

    apptest::GameHarness game;
    std::shared_ptr<apptest::PlayHostScene> host;
    size_t hostChildren = 0;
};

// How each step looks, at every device profile, with a word in two parts on one row of slots.
struct TutorialPictures : Tutorial, ::testing::WithParamInterface<const char*> {
    TutorialPictures() : Tutorial({.device = GetParam()}) {}
};

TEST_P(TutorialPictures, EveryStepStandsInsideTheScreenWithItsTextAndControls) {
    using engine::testpixels::near;
    // Half the profiles in French, whose texts run longer and carry accents.
    const std::string device = GetParam();
    if (device == "iphone-hd" || device == "ipad") game.app.selection.modeSelected = "fr";
    open(hyphenatedWord());
    for (int s = 1; s <= TutorialScene::K_STEP_COUNT; ++s) {
        SCOPED_TRACE(s);
        goTo(s);
        game.advance(1500);  // the bubbles have ended
        ASSERT_EQ(step(), s);
        ASSERT_TRUE(game.screenshot("tutorial-" + std::string(GetParam()) + "-step" + std::to_string(s)));
        const auto shot = game.headless.screenshot();
        const auto& display = game.app.engine.display();
        auto pixel = [&](engine::Point at) { return game.pixelAt(shot.get(), at); };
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
            EXPECT_TRUE(box.xMin >= 0 && box.yMin >= 0 && box.xMax <= display.contentWidth() && box.yMax <= display.contentHeight())
                << name;
        }
        for (int p = 0; p < TutorialScene::K_PICTURE_COUNT; ++p) {
            const auto which = static_cast<TutorialScene::Picture>(p);
            const auto* name = TutorialScene::pictureName(which);
            if (!shown(name)) continue;
            const auto box = find(name)->contentBounds();
            for (const auto& [control, area] : controls) {
                // The guide turns, and its box with it: what counts is its orange body.
                if (which == TutorialScene::K_POINTING || which == TutorialScene::K_WELCOME) {
                    EXPECT_LT(countIn(area, engine::testpixels::rgb(0xF7, 0xA2, 0x3B), 20), 3) << name << " under the " << control;
                    continue;
                }
                const auto both = box.intersect(area);
                EXPECT_FALSE(both.xMax - both.xMin > 1 && both.yMax - both.yMin > 1) << name << " under the " << control;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, TutorialPictures, ::testing::Values("iphone-sd", "iphone-hd", "iphone-tall", "ipad"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace

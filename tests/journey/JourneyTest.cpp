// The whole game as a player meets it, at three devices: the built game started on a fresh
// data folder in a real window, driven with the pointer and the Escape key, a picture at each
// step (<build>/screenshots/journey-<device>-<NN>-<step>.png); at the end every stored file is
// whole, and a second start in the same folder goes on from where the first one left.
#include "journey/support/Journey.h"

#include "game/core/GameState1.h"
#include "game/menus/CategoryListScene.h"
#include "game/play/PlayGroundScene2.h"
#include "game/shell/SceneNames.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using journey::Journey;

bool haveTools() {
    return std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v import >/dev/null") == 0;
}

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The documents the real game left, by name, and those the twin wrote in the same journey.
std::set<std::string> realDocuments(const Journey& j) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(j.documents()))
        if (entry.is_regular_file()) names.insert(fs::relative(entry.path(), j.documents()).generic_string());
    return names;
}
std::set<std::string> twinDocuments(const Journey& j) {
    std::set<std::string> names;
    for (const auto& [name, text] : j.twin().fakes.files.filesIn(engine::Directory::Documents)) names.insert(name);
    return names;
}

// A clean end: every stored file is one whole JSON value, no temporary file is left behind,
// the game wrote each file its twin wrote, and nothing went wrong unhandled.
void expectCleanEnd(const Journey& j, int start) {
    const auto names = realDocuments(j);
    EXPECT_EQ(names, twinDocuments(j));
    for (const auto& name : names) {
        EXPECT_NE(fs::path(name).filename().string().front(), '.') << "a temporary file is left: " << name;
        EXPECT_TRUE(nlohmann::json::accept(readText(j.documents() / name))) << name << " is not whole";
    }
    const std::string log = readText(j.dataDir() / ("game-" + std::to_string(start) + ".log"));
    EXPECT_EQ(log.find("unhandled error"), std::string::npos) << log;
}

// The list scrolled by the player's finger: from low in the list to high up.
void scrollList(Journey& j, double share) {
    const engine::Bounds list = j.find("categoryList")->contentBounds();
    const double x = list.center().x, low = list.yMin + 0.8 * list.height();
    j.drag({x, low}, {x, low - share * list.height()});
}

// Taps, each followed by the step it leads to, seen after its time.
struct TapStep {
    const char* target;
    const char* step;
    int64_t ms;
};
void tapThrough(Journey& j, std::initializer_list<TapStep> steps) {
    for (const TapStep& s : steps) {
        j.tap(s.target);
        j.see(s.step, s.ms);
    }
}

// What the real game stored for a category of the English list.
core::GameState1 storedCategoryState(const Journey& j, const std::string& category) {
    const auto text = readText(j.documents() / core::categoryStatePath("en", category));
    return core::GameState1::fromJson(nlohmann::json::parse(text));
}

// Drags the list until the category's row is wholly in view; false when it was already.
bool scrollToRow(Journey& j, const std::string& category) {
    for (int drags = 0; drags < 10; ++drags) {
        const engine::Bounds view = j.find("categoryList")->contentBounds();
        const engine::Bounds row = j.find("category:" + category)->contentBounds();
        if (row.yMin >= view.yMin && row.yMax <= view.yMax) return drags > 0;
        const double x = view.center().x, low = view.yMin + 0.8 * view.height();
        const double by = std::min(row.yMax - view.yMax + 0.1 * view.height(), 0.6 * view.height());
        j.drag({x, low}, {x, low - by});
    }
    throw std::runtime_error("the row of " + category + " does not come into view");
}

// The first row wholly in view in the list, as the twin has it.
std::shared_ptr<menus::CategoryRow> rowInView(const Journey& j) {
    auto list = std::dynamic_pointer_cast<menus::CategoryListScene>(
        j.twin().app.engine.scenes().getScene(shell::SceneNames::K_CATEGORY_LIST));
    if (!list) throw std::runtime_error("the category list is not shown");
    const engine::Bounds view = list->scrollView()->contentBounds();
    for (const auto& row : list->rows()) {
        const engine::Bounds b = row->contentBounds();
        if (b.yMin >= view.yMin && b.yMax <= view.yMax) return row;
    }
    throw std::runtime_error("no row of the list is wholly in view");
}

std::shared_ptr<play::PlayGroundScene2> playScreen(const Journey& j) {
    auto screen = std::dynamic_pointer_cast<play::PlayGroundScene2>(
        j.twin().app.engine.scenes().getScene(shell::SceneNames::K_PLAYGROUND));
    if (!screen) throw std::runtime_error("the play screen is not shown");
    return screen;
}

// The word in play solved: its first block dragged onto its slot, the others tapped into the
// next free slot, each in the word's order.
void solveWord(Journey& j) {
    auto screen = playScreen(j);
    std::vector<std::shared_ptr<play::TrayBlockView>> word;
    for (const auto& block : screen->blocks())
        if (block->goodIndex > 0) word.push_back(block);
    std::sort(word.begin(), word.end(), [](const auto& a, const auto& b) { return a->goodIndex < b->goodIndex; });
    ASSERT_GE(word.size(), 2u);
    j.drag(word.front()->contentBounds().center(), j.centreOf("dock1"));
    j.see("first-block-dragged-to-its-slot", 800);
    for (size_t i = 1; i < word.size(); ++i) {
        j.tapAt(word[i]->contentBounds().center());
        j.see("block-" + std::to_string(i + 1) + "-tapped", 600);
    }
}

// On the short screens the tray and the jokers stand low, partly out of sight, and the toggle
// at the right edge raises them and lowers them again.
void toggleControls(Journey& j, const std::string& step) {
    j.tap("buttonUp");
    j.see(step, 800);
}
bool controlsLow(const Journey& j) { return playScreen(j)->toggle()->direction == "up"; }

void leaveFromHome(Journey& j) {
    j.back();
    j.see("exit-question", 1500);
    j.tap("buttonOk");
    EXPECT_EQ(j.waitForExit(), 0);
}

class PlayerJourney : public ::testing::TestWithParam<const char*> {};

TEST_P(PlayerJourney, FromAFreshStartToAResumedGame) {
    ASSERT_TRUE(haveTools()) << "Xvfb, xdotool and imagemagick are needed: ./dev setup installs them";
    Journey j(GetParam());
    const bool shortScreen = std::string(GetParam()) == "iphone-sd";

    j.start();
    j.see("home", 2400);
    j.see("reminder-question", 3400);
    j.tap("buttonYes");
    j.see("home-answered", 2600);

    j.drag(j.centreOf("playBlock"), j.centreOf("targetDot"));
    j.see("category-list", 1800);
    scrollList(j, 0.6);
    j.see("category-list-scrolled", 200);

    // A category, its tutorial skipped, its first word solved, the next word and a joker.
    const auto row = rowInView(j);
    const std::string category = row->data.categoryIndex;
    j.tapAt(row->contentBounds().center());
    j.see("play-screen-and-the-tutorial", 3800);
    j.tap("tutorialSkip");
    j.see("play-screen", 1000);
    if (shortScreen) toggleControls(j, "tray-and-jokers-raised");
    solveWord(j);
    j.see("win-overlay", 4500);
    j.tap("buttonNext");
    j.see("next-word", 3600);
    if (shortScreen && controlsLow(j)) toggleControls(j, "tray-and-jokers-raised-again");
    j.tap("buttonRemove");
    j.see("decoys-removed", 2000);
    const auto playingKb = j.residentKb();
    if (shortScreen) toggleControls(j, "tray-and-jokers-lowered");
    j.tap("buttonBack");
    j.see("category-list-from-the-play-screen", 2500);
    j.tap("backArea");
    j.see("home-from-the-list", 3000);

    // The backend's list is in: "+" leads to the more-games screen, and from there on.
    tapThrough(j, {{"plusText", "more-games", 2500},
                   {"moreGameSettings", "settings", 2200},
                   {"settingCredits", "credits", 1500},
                   {"backButton", "settings-from-the-credits", 1500},
                   {"backButton", "more-games-from-the-settings", 2500},
                   {"backButton", "home-from-more-games", 3000},
                   {"languageLabel", "language-list", 1200},
                   {"language.fr", "home-in-french", 1500}});
    j.drag(j.centreOf("playBlock"), j.centreOf("targetDot"));
    j.see("category-list-in-french", 1800);
    EXPECT_EQ(j.twin().app.selection.modeSelected, "fr");
    j.back();
    j.see("home-from-the-french-list", 3000);
    leaveFromHome(j);
    expectCleanEnd(j, 1);
    EXPECT_EQ(readText(j.documents() / "languageFile"), "\"fr\"");

    // The second start goes on in French, with no question asked again; back in English, the
    // category played shows the word left in play, as it was left.
    const core::GameState1 left = storedCategoryState(j, category);
    j.start();
    j.see("second-start-home", 4800);
    tapThrough(j, {{"languageLabel", "second-start-language-list", 1200},
                   {"language.en", "second-start-home-in-english", 1500}});
    j.drag(j.centreOf("playBlock"), j.centreOf("targetDot"));
    j.see("second-start-category-list", 1800);
    if (scrollToRow(j, category)) j.see("second-start-category-list-scrolled", 200);
    j.tap("category:" + category);
    j.see("second-start-the-word-left-in-play", 3800);
    const auto resumed = playScreen(j)->gameState();
    ASSERT_TRUE(resumed.wordToGuess && left.wordToGuess);
    EXPECT_EQ(resumed.wordToGuess->word, left.wordToGuess->word);
    EXPECT_EQ(resumed.blockList, left.blockList);
    j.tap("buttonBack");
    j.see("second-start-category-list-again", 2500);
    j.tap("backArea");
    j.see("second-start-home-again", 3000);
    leaveFromHome(j);
    expectCleanEnd(j, 2);

    if (playingKb) {
        std::cout << "  resident memory with a word in play: " << *playingKb / 1024 << " MB\n";
        RecordProperty("residentKbWithAWordInPlay", std::to_string(*playingKb));
    }
    for (const auto& step : j.steps())
        std::cout << "  " << step.name << ": " << step.took.count() << " ms (" << step.planned.count()
                  << " planned), " << step.mismatch * 100 << " % apart\n";
}

INSTANTIATE_TEST_SUITE_P(Devices, PlayerJourney, ::testing::Values("phone", "iphone-sd", "ipad"), [](const auto& info) {
    std::string name = info.param;
    std::erase(name, '-');
    return name;
});

}  // namespace

// The whole game as a player meets it, at three devices: the built game started on a fresh
// data folder in a real window, driven with the pointer and the Escape key, a picture at each
// step (<build>/screenshots/journey-<device>-<NN>-<step>.png); at the end every stored file is
// whole, and a second start in the same folder goes on from where the first one left.
#include "journey/support/Journey.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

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

    j.start();
    j.see("home", 2400);
    j.see("reminder-question", 3400);
    j.tap("buttonYes");
    j.see("home-answered", 2600);

    j.drag(j.centreOf("playBlock"), j.centreOf("targetDot"));
    j.see("category-list", 1800);
    scrollList(j, 0.6);
    j.see("category-list-scrolled", 200);

    j.tap("backArea");
    j.see("home-from-the-list", 3000);

    // The backend's list is in: "+" leads to the more-games screen, and from there on.
    j.tap("plusText");
    j.see("more-games", 2500);
    j.tap("moreGameSettings");
    j.see("settings", 2200);
    j.tap("settingCredits");
    j.see("credits", 1500);
    j.tap("backButton");
    j.see("settings-from-the-credits", 1500);
    j.tap("backButton");
    j.see("more-games-from-the-settings", 2500);
    j.tap("backButton");
    j.see("home-from-more-games", 3000);
    j.tap("languageLabel");
    j.see("language-list", 1200);
    j.tap("language.fr");
    j.see("home-in-french", 1500);
    j.drag(j.centreOf("playBlock"), j.centreOf("targetDot"));
    j.see("category-list-in-french", 1800);
    EXPECT_EQ(j.twin().app.selection.modeSelected, "fr");
    j.back();
    j.see("home-from-the-french-list", 3000);
    leaveFromHome(j);
    expectCleanEnd(j, 1);
    EXPECT_EQ(readText(j.documents() / "languageFile"), "\"fr\"");

    // The second start goes on in French, with no question asked again.
    j.start();
    j.see("second-start-home", 4800);
    j.drag(j.centreOf("playBlock"), j.centreOf("targetDot"));
    j.see("second-start-category-list", 1800);
    j.back();
    j.see("second-start-home-again", 3000);
    leaveFromHome(j);
    expectCleanEnd(j, 2);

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

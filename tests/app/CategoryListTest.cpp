// The category list screen: what it shows on a fresh start in each language, how it slides in,
// the row tap (the category's first state, the play screen, the complete category), the back
// arrow and key, bad language states, and how it looks at every device profile.
#include "app/support/GameHarness.h"
#include "app/support/RecordingScene.h"
#include "engine/PixelCheck.h"
#include "game/core/GameState1.h"
#include "game/core/LanguageState.h"
#include "game/menus/CategoryListScene.h"
#include "game/shell/SceneNames.h"
#include "game/shell/SceneParams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using core::GameStates;
using core::Json;
using menus::CategoryListScene;
using menus::CategoryRow;
namespace SceneNames = shell::SceneNames;

// A started game whose home and play screens are recorders.
struct CategoryListGame {
    explicit CategoryListGame(apptest::GameOptions options = {}) : game(std::move(options)) {
        home = apptest::RecordingScene::stand(game.app.engine.scenes(), SceneNames::K_HOME);
        play = apptest::RecordingScene::stand(game.app.engine.scenes(), SceneNames::K_PLAYGROUND);
        game.start();
        game.advance(100);
    }

    std::string language() const { return game.app.selection.modeSelected.value_or("en"); }
    std::string statePath() const { return core::LanguageState::path(language()); }
    GameStates state() const { return GameStates::fromJson(game.documentJson(statePath())); }
    void store(const GameStates& s) { game.writeDocument(statePath(), s.toJson().dump()); }

    // Goes to the list and waits until it has slid into place.
    void open(int64_t wait = 1000) {
        game.app.engine.scenes().gotoScene(SceneNames::K_CATEGORY_LIST);
        game.advance(wait);
    }
    std::shared_ptr<CategoryListScene> scene() const {
        return std::dynamic_pointer_cast<CategoryListScene>(game.app.engine.scenes().getScene(SceneNames::K_CATEGORY_LIST));
    }
    const std::vector<std::shared_ptr<CategoryRow>>& rows() const { return scene()->rows(); }

    apptest::GameHarness game;
    std::shared_ptr<apptest::RecordingScene::Log> home, play;
};

// Progress of the first rows of the code list, one of each kind a row can show.
struct Progress {
    core::Number solved, total;
    std::optional<bool> newChallenge;
};
const std::vector<Progress> kVariety = {{0, 130, false}, {19, 122, false}, {20, 130, true},
                                        {199, 250, false}, {200, 250, false}, {7, 89, std::nullopt},
                                        {150, 160, false}, {30, 107, false}};

void seedVariety(CategoryListGame& list) {
    GameStates state = list.state();
    const auto& codes = list.game.app.content.categoryCodes(list.language());
    for (size_t i = 0; i < kVariety.size(); ++i) {
        auto& record = state.categoryList->at(codes[i]);
        record.wordAchieved = kVariety[i].solved;
        record.totalWord = kVariety[i].total;
        record.newChallenge = kVariety[i].newChallenge;
    }
    list.store(state);
}

struct CategoryListPictures : ::testing::TestWithParam<const char*> {};

TEST_P(CategoryListPictures, TopScrolledAndFrench) {
    CategoryListGame list({.device = GetParam()});
    seedVariety(list);
    list.open();
    ASSERT_TRUE(list.game.screenshot(std::string("category-list-top-") + GetParam()));
    list.game.headless.drag({{160, 400}, {160, 100}});
    list.game.advance(100);
    ASSERT_TRUE(list.game.screenshot(std::string("category-list-scrolled-") + GetParam()));
    list.game.app.engine.scenes().gotoScene(SceneNames::K_HOME);
    list.game.app.selection.modeSelected = "fr";
    list.game.app.engine.scenes().removeScene(SceneNames::K_CATEGORY_LIST);
    seedVariety(list);
    list.open();
    list.game.headless.drag({{160, 400}, {160, 100}});
    list.game.advance(100);
    ASSERT_TRUE(list.game.screenshot(std::string("category-list-french-") + GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Profiles, CategoryListPictures, ::testing::Values("iphone-sd", "iphone-hd", "iphone-tall", "ipad"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace

// The kill test's driver: starts as the game does (left-over temporary files removed, the
// folders made) and then saves round after round through the game's own save path, each round
// writing every file of savedFiles() with the round's number. "saved <n>" goes to stdout once
// a round is on disk, so that the test knows what a kill must not lose. Runs until killed.
//   quorvane_save_driver <data folder>
#include "SaveStack.h"

#include "game/core/WordContentLoader.h"

#include <cstdio>
#include <iostream>

namespace {

using killtest::SaveStack;

core::Number storedRound(SaveStack& stack) {
    const auto state = stack.states.loadGameStateAs<core::GameStates>(core::LanguageState::path("en"));
    return state && state->currentTotalCredits ? *state->currentTotalCredits : 0;
}

bool saveRound(SaveStack& stack, const core::GameStates& language, core::GameState1 category, core::Number round) {
    core::GameStates state = language;
    state.currentTotalCredits = round;
    state.totalWordGuessed = round;
    bool saved = stack.states.saveGameState(state, core::LanguageState::path("en")) &&
                 stack.states.saveGameState(state, core::LanguageState::path("fr"));
    category.hintViewed = round;
    saved = saved && stack.states.saveGameState(category, "NewGameState/en/cat0001/cat0001");
    core::LatestState latest = stack.states.loadLatestState();
    latest.categoryIndex = round;
    stack.states.saveLatestState(latest);
    stack.config.doSetProp(shell::GameConfigHelper::K_PROPERTY_TUTORIAL, round);
    stack.errors.saveErrorStateScene("playground", "round " + std::to_string(round));
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    SaveStack stack(argv[1], [](std::string_view) {});
    stack.files.removeStaleTemporaries();
    for (const char* folder : {"NewGameState", "NewGameState/en", "NewGameState/fr", "NewGameState/en/cat0001"}) {
        stack.fileStore.createFolder(core::Directory::Documents, folder);
    }
    const core::WordContent content = core::WordContentLoader::load(QUORVANE_RESOURCE_DIR);
    core::GameStateHelper& states = stack.states;
    core::LanguageState languages(states, content);
    const core::GameStates language = languages.spawnDefaultGameStates("en");
    const core::GameState1 category = core::spawnDefaultGameState1();

    std::cout << "ready" << std::endl;
    for (core::Number round = storedRound(stack) + 1;; ++round) {
        if (!saveRound(stack, language, category, round)) {
            std::cerr << "round " << round << " was not saved" << std::endl;
            return 1;
        }
        std::cout << "saved " << round << std::endl;
    }
}

#include "game/core/GameStateHelper.h"

namespace core {

bool GameStateHelper::saveGameState(const std::optional<Json>& record, const std::string& path) {
    errors_.currentErrorFunction = "saveGameState";
    if (!record || record->is_null()) return false;
    return store_.saveTable(record, path);
}

std::optional<Json> GameStateHelper::loadGameState(const std::string& path) {
    return store_.loadStored(path, TopLevel::Object);
}

void GameStateHelper::saveLatestState(const std::optional<LatestState>& record) {
    errors_.currentErrorFunction = "saveLatestState";
    store_.saveTable(record.value_or(defaultLatestState()).toJson(), K_FILE_LATEST_STATE);
}

LatestState GameStateHelper::loadLatestState() {
    if (auto stored = store_.loadRecord<LatestState>(K_FILE_LATEST_STATE)) return *stored;
    saveLatestState();
    return defaultLatestState();
}

void GameStateHelper::saveGUIDToLatestState(const std::string& guid) {
    LatestState state = loadLatestState();
    state.userUID = guid;
    store_.saveTable(state.toJson(), K_FILE_LATEST_STATE);
}

void GameStateHelper::saveCurrentSceneToLatestState(const std::optional<std::string>& scene,
                                                    const std::optional<std::string>& function) {
    LatestState state = loadLatestState();
    state.errorScene = scene;
    state.errorFunction = function;
    store_.saveTable(state.toJson(), K_FILE_LATEST_STATE);
}

void GameStateHelper::saveCreditsStatus(bool isAlreadyInitCredits) {
    errors_.currentErrorFunction = "saveCreditsStatus";
    // The flag is written without being read first: what a reader would set aside is set aside
    // now, so that no damaged file is replaced unseen and no folder keeps the flag out.
    store_.loadStored(K_FILE_CREDITS_STATE, TopLevel::Object);
    CreditsState state;
    state.isAlreadyInitCredits = isAlreadyInitCredits;
    store_.saveTable(state.toJson(), K_FILE_CREDITS_STATE);
}

CreditsState GameStateHelper::loadCreditsStatus() {
    if (auto stored = store_.loadRecord<CreditsState>(K_FILE_CREDITS_STATE)) return *stored;
    CreditsState fresh;
    // A flag that is there but cannot be read counts as set: applying the starting points
    // again would overwrite the points of a player whose flag file merely cannot be read.
    fresh.isAlreadyInitCredits = store_.isHeld(K_FILE_CREDITS_STATE);
    if (!*fresh.isAlreadyInitCredits) saveCreditsStatus(false);
    return fresh;
}

void GameStateHelper::saveInitializationCredits(const std::optional<Json>& records) {
    if (records && !records->is_null()) store_.saveTable(records, K_FILE_INIT_CREDITS);
}

std::optional<Json> GameStateHelper::loadInitializationCredits() {
    return store_.loadStored(K_FILE_INIT_CREDITS, TopLevel::List);
}

}  // namespace core

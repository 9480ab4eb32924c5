#include "game/core/GameStateHelper.h"

namespace core {

void GameStateHelper::saveGameState(const std::optional<Json>& record, const std::string& path) {
    errors_.currentErrorFunction = "saveGameState";
    if (record && !record->is_null()) store_.saveTable(record, path);
}

std::optional<Json> GameStateHelper::loadGameState(const std::string& path) {
    if (!fileUtils_.doesFileExist(path, Directory::Documents)) return std::nullopt;
    return store_.loadTable(path);
}

void GameStateHelper::saveLatestState(const std::optional<LatestState>& record) {
    errors_.currentErrorFunction = "saveLatestState";
    store_.saveTable(record.value_or(defaultLatestState()).toJson(), K_FILE_LATEST_STATE);
}

LatestState GameStateHelper::loadLatestState() {
    if (!fileUtils_.doesFileExist(K_FILE_LATEST_STATE, Directory::Documents)) saveLatestState();
    return LatestState::fromJson(store_.loadTable(K_FILE_LATEST_STATE), K_FILE_LATEST_STATE);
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
    CreditsState state;
    state.isAlreadyInitCredits = isAlreadyInitCredits;
    store_.saveTable(state.toJson(), K_FILE_CREDITS_STATE);
}

CreditsState GameStateHelper::loadCreditsStatus() {
    if (!fileUtils_.doesFileExist(K_FILE_CREDITS_STATE, Directory::Documents)) saveCreditsStatus(false);
    return CreditsState::fromJson(store_.loadTable(K_FILE_CREDITS_STATE), K_FILE_CREDITS_STATE);
}

void GameStateHelper::saveInitializationCredits(const std::optional<Json>& records) {
    if (records && !records->is_null()) store_.saveTable(records, K_FILE_INIT_CREDITS);
}

std::optional<Json> GameStateHelper::loadInitializationCredits() {
    if (!fileUtils_.doesFileExist(K_FILE_INIT_CREDITS, Directory::Documents)) return std::nullopt;
    return store_.loadTable(K_FILE_INIT_CREDITS);
}

}  // namespace core

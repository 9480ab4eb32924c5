/*
 * Reads and writes the list and the switch as whole tables through one store; a load creates a
 * missing list file, while a missing switch file stays missing.
 */
#include "game/online/MoreGameHelper.h"

#include "game/online/MoreGameModel.h"

namespace online {

void MoreGameHelper::saveMoreGame(const std::optional<core::Json>& records) {
    MoreGameModel model = MoreGameModel::spawnDefaultMoreGameModel();
    // An empty array still counts as records and gets the current date; only an absent argument
    // leaves date 0, which keeps a sync due.
    if (records) {
        model.lastUpdatedDate = now_();
        model.moreGame = *records;
    }
    saveMoreGameModel(model.toJson());
}

core::Json MoreGameHelper::loadMoreGame() {
    if (!fileUtils_.doesFileExist(K_FILE_MoreGame, core::Directory::Documents)) saveMoreGame();
    return store_.loadTable(K_FILE_MoreGame);
}

void MoreGameHelper::saveMoreGameModel(const core::Json& model) { store_.saveTable(model, K_FILE_MoreGame); }

void MoreGameHelper::saveMoreGameStatus(const std::optional<core::Json>& records) {
    store_.saveTable(records.value_or(core::Json::array()), K_FILE_MoreGameStatus);
}

std::optional<core::Json> MoreGameHelper::loadMoreGameStatus() {
    if (!fileUtils_.doesFileExist(K_FILE_MoreGameStatus, core::Directory::Documents)) return std::nullopt;
    return store_.loadTable(K_FILE_MoreGameStatus);
}

}  // namespace online

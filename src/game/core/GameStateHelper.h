#pragma once
// The state files around the table store: the language and category state files, and three
// bookkeeping records of its own, all in the documents directory:
//   NewGameState/latestState     diagnostics for the support e-mail (LatestState)
//   NewGameState/initialCredits  the starting values received from the backend (a list)
//   NewGameState/creditsState    whether the starting points were applied (CreditsState)
// saveGameState, saveLatestState and saveCreditsStatus set the save marker of the error-state
// tracker first, so that a save of nothing is recorded with its name.
#include "game/core/CreditsState.h"
#include "game/core/ErrorStateTrackingHelper.h"
#include "game/core/FileUtils.h"
#include "game/core/LatestState.h"
#include "game/core/loadsave.h"

#include <optional>
#include <string>

namespace core {

class GameStateHelper {
public:
    static constexpr const char* K_FILE_LATEST_STATE = "NewGameState/latestState";
    static constexpr const char* K_FILE_INIT_CREDITS = "NewGameState/initialCredits";
    static constexpr const char* K_FILE_CREDITS_STATE = "NewGameState/creditsState";

    GameStateHelper(loadsave& store, FileUtils& fileUtils, ErrorStateTrackingHelper& errors)
        : store_(store), fileUtils_(fileUtils), errors_(errors) {}

    // Saves a record at path; writes nothing when it is absent.
    void saveGameState(const std::optional<Json>& record, const std::string& path);
    template <typename Record>
        requires requires(const Record& r) { r.toJson(); }
    void saveGameState(const Record& record, const std::string& path) {
        saveGameState(std::optional<Json>(record.toJson()), path);
    }

    // The value stored at path, or no value when there is no such file. A file that does not
    // decode throws StoreError.
    std::optional<Json> loadGameState(const std::string& path);
    // The same decoded as a record (GameStates, GameState1); RecordError names the file.
    template <typename Record>
    std::optional<Record> loadGameStateAs(const std::string& path) {
        auto stored = loadGameState(path);
        if (!stored) return std::nullopt;
        return Record::fromJson(*stored, path);
    }

    // Saves the record, or the default record when none is given.
    void saveLatestState(const std::optional<LatestState>& record = std::nullopt);
    // The latestState record; a missing file is first written with the default record.
    LatestState loadLatestState();
    void saveGUIDToLatestState(const std::string& guid);
    // Sets errorScene and errorFunction (an absent one disappears from the file).
    void saveCurrentSceneToLatestState(const std::optional<std::string>& scene,
                                       const std::optional<std::string>& function);

    void saveCreditsStatus(bool isAlreadyInitCredits);
    // The creditsState record; a missing file is first written with false.
    CreditsState loadCreditsStatus();

    // Writes the list of starting-value records when given; nothing when absent.
    void saveInitializationCredits(const std::optional<Json>& records);
    // The stored list, or no value when the file is missing.
    std::optional<Json> loadInitializationCredits();

private:
    loadsave& store_;
    FileUtils& fileUtils_;
    ErrorStateTrackingHelper& errors_;
};

}  // namespace core

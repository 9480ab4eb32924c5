#pragma once
// The state files around the table store: the language and category state files, and three
// bookkeeping records of its own, all in the documents directory:
//   NewGameState/latestState     diagnostics for the support e-mail (LatestState)
//   NewGameState/initialCredits  the starting values received from the backend (a list)
//   NewGameState/creditsState    whether the starting points were applied (CreditsState)
// saveGameState, saveLatestState and saveCreditsStatus set the save marker of the error-state
// tracker first, so that a save of nothing is recorded with its name.
//
// Every load takes what it can: a file that does not decode (or a folder in its place) is set
// aside as "<name>.unreadable" and reads as missing, so that its owner takes the default; a
// field of an unexpected type reads as absent and the rest of the record is kept; a file that
// cannot be read is left as it is and reads as missing for this run (loadsave::loadStored).
#include "game/core/CreditsState.h"
#include "game/core/ErrorStateTrackingHelper.h"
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

    GameStateHelper(loadsave& store, ErrorStateTrackingHelper& errors) : store_(store), errors_(errors) {}

    // Saves a record at path; writes nothing when it is absent. True when the file now holds
    // the record; false when it is absent or the save failed (the store logs why).
    bool saveGameState(const std::optional<Json>& record, const std::string& path);
    template <typename Record>
        requires requires(const Record& r) { r.toJson(); }
    bool saveGameState(const Record& record, const std::string& path) {
        return saveGameState(std::optional<Json>(record.toJson()), path);
    }

    // The record stored at path, or no value when there is none to read (missing, set aside,
    // or unreadable for now).
    std::optional<Json> loadGameState(const std::string& path);
    // The same decoded as a record (GameStates, GameState1). The fields read as absent are
    // logged, and added to notes when given.
    template <typename Record>
    std::optional<Record> loadGameStateAs(const std::string& path, RecordNotes* notes = nullptr) {
        return store_.loadRecord<Record>(path, Directory::Documents, notes);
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
    // The creditsState record; a missing (or set aside) file is first written with false. One
    // that cannot be read answers true and is left as it is.
    CreditsState loadCreditsStatus();

    // Writes the list of starting-value records when given; nothing when absent.
    void saveInitializationCredits(const std::optional<Json>& records);
    // The stored list, or no value when there is none to read.
    std::optional<Json> loadInitializationCredits();

    // Logs the fields a reader of one of these files read as absent.
    void logNotes(const RecordNotes& notes) { store_.logNotes(notes); }

private:
    loadsave& store_;
    ErrorStateTrackingHelper& errors_;
};

}  // namespace core

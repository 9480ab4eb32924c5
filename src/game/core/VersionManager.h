#pragma once
// The start-up version check. It copies the last run's diagnostics into "latestState", then
// decides what kind of start this is:
//  - language state files of an older name are present: migrate them to the current record
//    (old values that are neither absent nor false kept, defaults elsewhere), category state
//    files included, and delete the older files;
//  - no English language state file: first install, write the starting records;
//  - otherwise a normal start: a language state file that does not decode is replaced by a
//    fresh default.
// Nothing damaged is destroyed without a trace: such a file is first moved aside as
// "<name>.unreadable" (replacing an earlier one), and the move is logged. A file that is there
// but cannot be read is left as it is (StoredFile). A field of an unexpected type reads as
// absent and the rest of the record is kept; the migration copies every old value it can
// read. Each diagnostics step runs under its own protection: a damaged diagnostics file
// stops only its own step, never the start.
#include "game/core/ConsoleLog.h"
#include "game/core/ErrorStateTrackingHelper.h"
#include "game/core/FileStore.h"
#include "game/core/FileUtils.h"
#include "game/core/GUIDHelper.h"
#include "game/core/GameStateHelper.h"
#include "game/core/LanguageState.h"
#include "game/core/StoredFile.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace core {

class VersionManager {
public:
    // The older names of the language state file, looked for in this order.
    static constexpr std::array<const char*, 8> VersionReferences = {
        "newGameState1_0_0", "newGameState1_0_1", "newGameState1_0_2", "newGameState1_0_3",
        "newGameState1_0_4", "newGameState1_0_5", "newGameState1_0_6", "newGameState1_0_7"};
    static constexpr const char* versionStatus = "NewGameState/version";
    static constexpr const char* K_UNREADABLE_SUFFIX = StoredFile::K_UNREADABLE_SUFFIX;
    static constexpr const char* K_SUPERSEDED_SUFFIX = ".superseded";

    struct Services {
        FileStore& files;
        FileUtils& fileUtils;
        loadsave& store;
        ErrorStateTrackingHelper& errors;
        GameStateHelper& states;
        GUIDHelper& guids;
        LanguageState& languages;
        ConsoleLog& log;
    };

    explicit VersionManager(Services services) : s_(services) {}

    // Runs once at every start, after "guidFile" and "errorStateFile" exist.
    void checkVersion();

private:
    void copyDiagnostics();
    // Runs one step; an exception it throws is logged and stops that step only.
    void protectedStep(const char* what, const std::function<void()>& step);
    std::optional<std::string> findOldName();
    void migrateLanguage(const std::string& language, const std::string& oldName);
    void keepOrRebuild(const std::string& language);
    void migrateCategoryStates(const std::string& language, const GameStates& migrated);
    void setAsideOtherOldNames(const std::string& migratedName);
    void repairChances();

    Services s_;
};

}  // namespace core

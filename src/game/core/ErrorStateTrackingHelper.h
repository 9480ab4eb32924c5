#pragma once
// Remembers where the game was when something went wrong: the screen in use and the last
// save started, in memory for the run, and in "errorStateFile" when the store is asked to
// save an absent value. The next start copies the file into "latestState" for the support
// e-mail. It writes its file through the file store directly, not through the table store
// (which depends on it).
#include "game/core/ConsoleLog.h"
#include "game/core/ErrorStateRecord.h"
#include "game/core/FileStore.h"

#include <optional>
#include <string>

namespace core {

class ErrorStateTrackingHelper {
public:
    static constexpr const char* K_FILE_ERROR_SCENE = "errorStateFile";

    ErrorStateTrackingHelper(FileStore& files, ConsoleLog& log) : files_(files), log_(log) {}

    // The screen in use: "home", "category", "playground", "winning", "moregame", "setting",
    // "credit". Set by each screen when shown.
    std::optional<std::string> currentErrorScene;
    // The last save started: "saveGameState", "saveLatestState", "saveCreditsStatus".
    std::optional<std::string> currentErrorFunction;
    // The app-wide name of the last failed step (not a marker): set by the start-up version
    // check from the file, and by the play screen when it skips an achievement step.
    std::optional<std::string> errorFunction;

    // Replaces the file's content with {errorScene, errorFunction}, leaving out an absent one.
    void saveErrorStateScene(const std::optional<std::string>& scene,
                             const std::optional<std::string>& function);

    // The file's record. A missing file is first written as {"none", "none"} and both markers
    // set to "none"; so is a damaged one, after it is set aside. A file that cannot be read is
    // left as it is and {"none", "none"} answered for this run (StoredFile).
    ErrorStateRecord loadErrorStateScene();

private:
    void writeRecord(const std::optional<std::string>& scene, const std::optional<std::string>& function);

    FileStore& files_;
    ConsoleLog& log_;
};

}  // namespace core

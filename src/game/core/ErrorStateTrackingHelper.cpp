/*
 * Stores the scene and function of an error and reads them back at a later start. Saving and the
 * fallback of loading share writeRecord, which only logs a failed write, so callers get no sign of
 * it.
 */
#include "game/core/ErrorStateTrackingHelper.h"

#include "game/core/JsonFile.h"
#include "game/core/StoredFile.h"

namespace core {

void ErrorStateTrackingHelper::saveErrorStateScene(const std::optional<std::string>& scene,
                                                   const std::optional<std::string>& function) {
    log_.print("****************************  In saveErrorStateScene scene ***********************");
    writeRecord(scene, function);
}

void ErrorStateTrackingHelper::writeRecord(const std::optional<std::string>& scene,
                                           const std::optional<std::string>& function) {
    ErrorStateRecord record;
    record.errorScene = scene;
    record.errorFunction = function;
    std::string why;
    if (!files_.writeFile(Directory::Documents, K_FILE_ERROR_SCENE, JsonFile::encode(record.toJson()), &why)) {
        log_.print(std::string("could not save ") + K_FILE_ERROR_SCENE + ": " + why);
    }
}

ErrorStateRecord ErrorStateTrackingHelper::loadErrorStateScene() {
    if (auto stored = StoredFile::loadRecord<ErrorStateRecord>(files_, log_, Directory::Documents, K_FILE_ERROR_SCENE)) {
        return *stored;
    }
    // This write goes through FileStore::writeFile, which refuses a held name, so a file that is
    // present but unreadable keeps its content.
    writeRecord("none", "none");
    // The markers change only on this path; a stored record is returned without touching them.
    currentErrorScene = "none";
    currentErrorFunction = "none";
    ErrorStateRecord fresh;
    fresh.errorScene = "none";
    fresh.errorFunction = "none";
    return fresh;
}

}  // namespace core

#include "game/core/ErrorStateTrackingHelper.h"

#include "game/core/JsonFile.h"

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
    if (!files_.writeFile(Directory::Documents, K_FILE_ERROR_SCENE, JsonFile::encode(record.toJson()))) {
        log_.print(std::string("could not write ") + K_FILE_ERROR_SCENE);
    }
}

ErrorStateRecord ErrorStateTrackingHelper::loadErrorStateScene() {
    if (!files_.exists(Directory::Documents, K_FILE_ERROR_SCENE)) {
        writeRecord("none", "none");
        currentErrorScene = "none";
        currentErrorFunction = "none";
    }
    return ErrorStateRecord::fromJson(JsonFile::read(files_, Directory::Documents, K_FILE_ERROR_SCENE));
}

}  // namespace core

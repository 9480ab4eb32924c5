#include "game/core/loadsave.h"

#include "game/core/JsonFile.h"
#include "game/core/StoreError.h"

namespace core {

bool loadsave::saveTable(const std::optional<Json>& value, const std::string& name, Directory directory) {
    if (!isStandardDirectory(directory)) throw StoreError("Attempted to save a table to an invalid location");
    if (!value || value->is_null()) {
        reportMissingValue();
        return true;
    }
    return files_.writeFile(directory, name, JsonFile::encode(*value));
}

Json loadsave::loadTable(const std::string& name, Directory directory) {
    if (!isStandardDirectory(directory)) throw StoreError("Attempted to load a table from an invalid location");
    return JsonFile::read(files_, directory, name);
}

void loadsave::reportMissingValue() {
    const std::string function = errors_.currentErrorFunction.value_or("none");
    const std::string scene = errors_.currentErrorScene.value_or("none");
    log_.print("==================== Table is nil =========================\t" + function + "\t" + scene);
    analytics_.logEvent("Data nil in Function " + function);
    analytics_.logEvent("Data nil in Scene " + scene);
    errors_.saveErrorStateScene(scene, function);
}

}  // namespace core

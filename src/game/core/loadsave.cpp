/*
 * Stands between the game's tables and their files, encoding a value as JSON on save and decoding
 * it on load. Saves and loads check the directory before touching a file. A failed write is logged
 * and answered with false, while a bad directory throws.
 */
#include "game/core/loadsave.h"

#include "game/core/JsonFile.h"
#include "game/core/StoreError.h"

namespace core {

bool loadsave::saveTable(const std::optional<Json>& value, const std::string& name, Directory directory) {
    if (!isStandardDirectory(directory)) throw StoreError("Attempted to save a table to an invalid location");
    // An empty list or object is not null and is written as usual.
    if (!value || value->is_null()) {
        reportMissingValue();
        return true;
    }
    std::string why;
    if (files_.writeFile(directory, name, JsonFile::encode(*value), &why)) return true;
    log_.print("could not save " + name + ": " + (why.empty() ? "the file cannot be written" : why));
    return false;
}

Json loadsave::loadTable(const std::string& name, Directory directory) {
    checkDirectory(directory);
    return JsonFile::read(files_, directory, name);
}

std::optional<Json> loadsave::loadStored(const std::string& name, TopLevel expected, Directory directory) {
    checkDirectory(directory);
    return StoredFile::load(files_, log_, directory, name, expected);
}

void loadsave::logNotes(const RecordNotes& notes) {
    for (const auto& note : notes) log_.print(note + "; read as absent");
}

void loadsave::checkDirectory(Directory directory) {
    if (!isStandardDirectory(directory)) throw StoreError("Attempted to load a table from an invalid location");
}

void loadsave::reportMissingValue() {
    const std::string function = errors_.currentErrorFunction.value_or("none");
    const std::string scene = errors_.currentErrorScene.value_or("none");
    log_.print("==================== Table is nil =========================\t" + function + "\t" + scene);
    analytics_.logEvent("Data nil in Function " + function);
    analytics_.logEvent("Data nil in Scene " + scene);
    // The scene comes first here, the reverse of the log line above; both are strings, so a swap
    // would compile.
    errors_.saveErrorStateScene(scene, function);
}

}  // namespace core

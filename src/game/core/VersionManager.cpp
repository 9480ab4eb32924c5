#include "game/core/VersionManager.h"

#include "game/core/CategoryCode.h"
#include "game/core/GameState1.h"

namespace core {

namespace {

const char* const kLanguages[] = {"en", "fr"};

std::string languageFolder(const std::string& language) { return "NewGameState/" + language + "/"; }

// The current record, with the old values that are neither absent nor false; the fields only
// the old record has are dropped. An old value that cannot be read for its type is noted,
// and the field keeps the current record's default, so every value that can be read is kept.
template <typename Record>
Record migrated(const Json& fresh, const Json& old, const std::string& where, RecordNotes& notes) {
    Json merged = fresh;
    for (auto& [key, value] : merged.items()) {
        const auto found = old.find(key);
        if (found == old.end() || found->is_null() || *found == Json(false)) continue;
        value = *found;
    }
    Json repaired = Record::fromJson(merged, where, &notes).toJson();
    for (const auto& [key, value] : fresh.items()) {
        if (!repaired.contains(key)) repaired[key] = value;
    }
    return Record::fromJson(repaired, where);
}

}  // namespace

void VersionManager::checkVersion() {
    copyDiagnostics();
    const auto oldName = findOldName();
    if (oldName) {
        for (const char* language : kLanguages) migrateLanguage(language, *oldName);
        setAsideOtherOldNames(*oldName);
        s_.states.saveCreditsStatus(true);
        repairChances();
    } else if (s_.files.entry(Directory::Documents, LanguageState::path("en")) == Entry::Missing) {
        // Only nothing at all is a first install: a damaged or unreadable English file is a
        // normal start's to repair, and must not cost the French progress.
        s_.states.saveCreditsStatus(false);
        for (const char* language : kLanguages) {
            s_.states.saveGameState(s_.languages.spawnDefaultGameStates(language), LanguageState::path(language));
        }
    } else {
        s_.states.saveCreditsStatus(true);
        for (const char* language : kLanguages) keepOrRebuild(language);
        repairChances();
    }
}

void VersionManager::protectedStep(const char* what, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        s_.log.print(std::string("version check: ") + what + " was not copied: " + error.what());
    }
}

// Diagnostics only: whatever happens to one step, the other and the start go on.
void VersionManager::copyDiagnostics() {
    protectedStep("the installation identifier", [this] {
        if (!s_.fileUtils.doesFileExist(GUIDHelper::K_FILE_GUID, Directory::Documents)) return;
        const auto guid = s_.guids.loadGUID();
        if (guid.guid) s_.states.saveGUIDToLatestState(*guid.guid);
    });
    protectedStep("the last run's error state", [this] {
        if (!s_.fileUtils.doesFileExist(ErrorStateTrackingHelper::K_FILE_ERROR_SCENE, Directory::Documents)) return;
        const auto record = s_.errors.loadErrorStateScene();
        s_.errors.errorFunction = record.errorFunction;
        s_.states.saveCurrentSceneToLatestState(record.errorScene, record.errorFunction);
    });
}

std::optional<std::string> VersionManager::findOldName() {
    for (const char* name : VersionReferences) {
        for (const char* language : kLanguages) {
            if (s_.fileUtils.doesFileExist(languageFolder(language) + name, Directory::Documents)) {
                s_.store.saveTable(Json{{"shouldUpdateState", true}}, versionStatus);
                return std::string(name);
            }
        }
    }
    return std::nullopt;
}

void VersionManager::migrateLanguage(const std::string& language, const std::string& oldName) {
    const std::string oldPath = languageFolder(language) + oldName;
    const std::string path = LanguageState::path(language);
    // Missing in this language (only the other had a file of that name), or damaged and set
    // aside: this language keeps what it has.
    const auto old = s_.fileUtils.doesFileExist(oldPath, Directory::Documents)
                         ? s_.store.loadStored(oldPath, TopLevel::Object)
                         : std::nullopt;
    if (!old) {
        keepOrRebuild(language);
        s_.languages.checkUpdateNewCategory(language);
        return;
    }
    RecordNotes notes;
    const GameStates state =
        migrated<GameStates>(s_.languages.spawnDefaultGameStates(language).toJson(), *old, oldPath, notes);
    s_.store.logNotes(notes);
    if (!s_.states.saveGameState(state, path)) {
        // The older file is the only copy of that progress: it stays, and the next start
        // migrates it again.
        s_.log.print("version check: " + oldPath + " is kept, as its migration could not be saved");
        return;
    }
    s_.languages.checkUpdateNewCategory(language);
    migrateCategoryStates(language, state);
    s_.files.remove(Directory::Documents, oldPath);
}

void VersionManager::migrateCategoryStates(const std::string& language, const GameStates& migratedState) {
    if (!migratedState.categoryList) return;
    const Json fresh = spawnDefaultGameState1().toJson();
    for (const auto& [code, record] : *migratedState.categoryList) {
        if (!CategoryCode::isValid(code)) {
            s_.log.print("version check: \"" + code + "\" is not a category code; its state is not looked for");
            continue;
        }
        const std::string path = categoryStatePath(language, code);
        if (!s_.fileUtils.doesFileExist(path, Directory::Documents)) continue;
        // A damaged one is set aside: with no state file the category list sets up a fresh
        // word on the next entry, the solved words still left out.
        const auto old = s_.store.loadStored(path, TopLevel::Object);
        if (!old) continue;
        RecordNotes notes;
        const GameState1 state = migrated<GameState1>(fresh, *old, path, notes);
        s_.store.logNotes(notes);
        s_.states.saveGameState(state, path);
    }
}

void VersionManager::keepOrRebuild(const std::string& language) {
    const std::string path = LanguageState::path(language);
    // A record with a mistyped field is kept as it is: the field reads as absent, and the file
    // keeps its bytes until the game next saves the record.
    if (s_.states.loadGameStateAs<GameStates>(path)) return;
    s_.states.saveGameState(s_.languages.spawnDefaultGameStates(language), path);
}

// Several older names at once: after the first is migrated, a later start would migrate the
// next one over the progress made since. They are set aside instead, kept for a person to
// look at.
void VersionManager::setAsideOtherOldNames(const std::string& migratedName) {
    for (const char* name : VersionReferences) {
        if (name == migratedName) continue;
        for (const char* language : kLanguages) {
            const std::string path = languageFolder(language) + name;
            if (s_.files.exists(Directory::Documents, path)) {
                StoredFile::setAside(s_.files, s_.log, Directory::Documents, path, K_SUPERSEDED_SUFFIX,
                                     "an older state of another version, migrated from " + migratedName);
            }
        }
    }
}

void VersionManager::repairChances() {
    for (const char* language : kLanguages) {
        const std::string path = LanguageState::path(language);
        auto state = s_.states.loadGameStateAs<GameStates>(path);
        if (state && !state->currentTotalChances) {
            state->currentTotalChances = s_.languages.getDefaultChances();
            s_.states.saveGameState(*state, path);
        }
    }
}

}  // namespace core

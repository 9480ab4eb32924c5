#include "game/core/VersionManager.h"

#include "game/core/CategoryCode.h"
#include "game/core/GameState1.h"

namespace core {

namespace {

const char* const kLanguages[] = {"en", "fr"};

std::string languageFolder(const std::string& language) { return "NewGameState/" + language + "/"; }

// The current record's fields take the old values that are neither absent nor false; the
// fields only the old record has are dropped.
Json copyOldValues(Json fresh, const Json& old) {
    if (!old.is_object()) throw RecordError(std::string("expected an object, got ") + old.type_name());
    for (auto& [key, value] : fresh.items()) {
        const auto found = old.find(key);
        if (found == old.end() || found->is_null() || *found == Json(false)) continue;
        value = *found;
    }
    return fresh;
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
    } else if (!s_.fileUtils.doesFileExist(LanguageState::path("en"), Directory::Documents)) {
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

// Diagnostics only: a damaged diagnostics file must not stop the game from starting, so a
// failure here is logged and the check goes on.
void VersionManager::copyDiagnostics() {
    try {
        if (s_.fileUtils.doesFileExist(GUIDHelper::K_FILE_GUID, Directory::Documents)) {
            const auto guid = s_.guids.loadGUID();
            if (guid.guid) s_.states.saveGUIDToLatestState(*guid.guid);
        }
        if (s_.fileUtils.doesFileExist(ErrorStateTrackingHelper::K_FILE_ERROR_SCENE, Directory::Documents)) {
            const auto record = s_.errors.loadErrorStateScene();
            s_.errors.errorFunction = record.errorFunction;
            s_.states.saveCurrentSceneToLatestState(record.errorScene, record.errorFunction);
        }
    } catch (const std::exception& error) {
        s_.log.print(std::string("version check: the last run's diagnostics were not copied: ") + error.what());
    }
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
    if (!s_.fileUtils.doesFileExist(oldPath, Directory::Documents)) {
        // Only the other language had a file of that name: this one keeps what it has.
        keepOrRebuild(language);
        s_.languages.checkUpdateNewCategory(language);
        return;
    }
    GameStates migrated;
    try {
        const Json fresh = s_.languages.spawnDefaultGameStates(language).toJson();
        migrated = GameStates::fromJson(copyOldValues(fresh, s_.store.loadTable(oldPath)), oldPath);
    } catch (const std::exception& error) {
        moveAside(oldPath, K_UNREADABLE_SUFFIX, error.what());
        keepOrRebuild(language);
        s_.languages.checkUpdateNewCategory(language);
        return;
    }
    s_.states.saveGameState(migrated, path);
    s_.languages.checkUpdateNewCategory(language);
    migrateCategoryStates(language, migrated);
    s_.files.remove(Directory::Documents, oldPath);
}

void VersionManager::migrateCategoryStates(const std::string& language, const GameStates& migrated) {
    if (!migrated.categoryList) return;
    const Json fresh = spawnDefaultGameState1().toJson();
    for (const auto& [code, record] : *migrated.categoryList) {
        if (!CategoryCode::isValid(code)) {
            s_.log.print("version check: \"" + code + "\" is not a category code; its state is not looked for");
            continue;
        }
        const std::string path = categoryStatePath(language, code);
        if (!s_.fileUtils.doesFileExist(path, Directory::Documents)) continue;
        try {
            const GameState1 state = GameState1::fromJson(copyOldValues(fresh, s_.store.loadTable(path)), path);
            s_.states.saveGameState(state, path);
        } catch (const std::exception& error) {
            // With no state file the category list sets up a fresh word on the next entry,
            // the solved words still left out.
            moveAside(path, K_UNREADABLE_SUFFIX, error.what());
        }
    }
}

void VersionManager::keepOrRebuild(const std::string& language) {
    const std::string path = LanguageState::path(language);
    try {
        if (s_.states.loadGameStateAs<GameStates>(path)) return;
    } catch (const std::exception& error) {
        moveAside(path, K_UNREADABLE_SUFFIX, error.what());
    }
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
                moveAside(path, K_SUPERSEDED_SUFFIX, "an older state of another version, migrated from " + migratedName);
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

void VersionManager::moveAside(const std::string& path, const char* suffix, const std::string& why) {
    const std::string target = path + suffix;
    if (s_.files.moveFile(Directory::Documents, path, target)) {
        s_.log.print("version check: moved " + path + " aside to " + target + " (" + why + ")");
    } else {
        s_.log.print("version check: could not move " + path + " aside (" + why + ")");
    }
}

}  // namespace core

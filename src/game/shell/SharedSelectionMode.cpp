#include "game/shell/SharedSelectionMode.h"

#include "game/core/JsonFile.h"

namespace shell {

void SharedSelectionMode::chooseAtStart(const std::string& deviceLanguage) {
    modeSelected = storedLanguage().value_or(deviceLanguage);
}

std::optional<std::string> SharedSelectionMode::storedLanguage() {
    if (!fileUtils_.doesFileExist(K_LANGUAGE_FILE, core::Directory::Documents)) return std::nullopt;
    try {
        const core::Json stored = store_.loadTable(K_LANGUAGE_FILE);
        if (stored == MODE_FR || stored == MODE_EN) return stored.get<std::string>();
        log_.print(std::string(K_LANGUAGE_FILE) + " holds " + core::JsonFile::encode(stored) +
                   ", not a language; using the device language");
    } catch (const std::exception& error) {
        log_.print(std::string("cannot read ") + K_LANGUAGE_FILE + " (" + error.what() + "); using the device language");
    }
    return std::nullopt;
}

void SharedSelectionMode::saveLanguageFile() {
    store_.saveTable(core::Json(modeSelected == MODE_FR ? MODE_FR : MODE_EN), K_LANGUAGE_FILE);
}

}  // namespace shell

/*
 * Settles the content language at start-up, a valid stored choice winning over the device
 * language, and writes it back as a single JSON string.
 */
#include "game/shell/SharedSelectionMode.h"

#include "game/core/JsonFile.h"

namespace shell {

void SharedSelectionMode::chooseAtStart(const std::string& deviceLanguage) {
    modeSelected = storedLanguage().value_or(deviceLanguage);
}

std::optional<std::string> SharedSelectionMode::storedLanguage() {
    const auto stored = store_.loadStored(K_LANGUAGE_FILE, core::TopLevel::String);
    if (!stored) return std::nullopt;
    if (*stored == MODE_FR || *stored == MODE_EN) return stored->get<std::string>();
    log_.print(std::string(K_LANGUAGE_FILE) + " holds " + core::JsonFile::encode(*stored) +
               ", not a language; using the device language");
    return std::nullopt;
}

void SharedSelectionMode::saveLanguageFile() {
    // An unset modeSelected compares unequal to "fr", so saving before chooseAtStart writes "en".
    store_.saveTable(core::Json(modeSelected == MODE_FR ? MODE_FR : MODE_EN), K_LANGUAGE_FILE);
}

}  // namespace shell

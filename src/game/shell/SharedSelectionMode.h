#pragma once
// The player's content language, "en" or "fr": it selects the word lists, the state files
// and most screen texts. Set at start-up from "languageFile" (else the device language) and
// by the language overlay; stored back into "languageFile" by the home screen.
#include "game/core/ConsoleLog.h"
#include "game/core/loadsave.h"

#include <optional>
#include <string>

namespace shell {

class SharedSelectionMode {
public:
    static constexpr const char* MODE_FR = "fr";
    static constexpr const char* MODE_EN = "en";
    static constexpr const char* K_LANGUAGE_FILE = "languageFile";

    SharedSelectionMode(core::loadsave& store, core::ConsoleLog& log) : store_(store), log_(log) {}

    // No value until start-up sets it.
    std::optional<std::string> modeSelected;

    // Start-up: the language stored in "languageFile" when the file exists, otherwise the
    // device language. The stored value names folders, so only "fr" or "en" is taken from it;
    // another text is logged and the device language used. A file that does not decode or
    // holds no text is set aside first, one that cannot be read is left as it is (StoredFile).
    void chooseAtStart(const std::string& deviceLanguage);

    // Writes "languageFile": "fr" when the content language is "fr", otherwise "en".
    void saveLanguageFile();

private:
    std::optional<std::string> storedLanguage();

    core::loadsave& store_;
    core::ConsoleLog& log_;
};

}  // namespace shell

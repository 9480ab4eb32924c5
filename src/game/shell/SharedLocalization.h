#pragma once
// The game's texts by key, in English and French, read once at start-up from the resource
// folder: "assets/languages/languages.languages" lists the language files, each
// {"name": "<code>", "strings": {key: text}}. It also holds the device language, chosen once
// from the device's language setting, which getText follows; getTextWithLanguage takes the
// content language instead.
#include "engine/display/Display.h"
#include "game/core/ConsoleLog.h"
#include "game/core/TextLookup.h"
#include "game/core/loadsave.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace shell {

// A text asked for by a key that the language does not hold.
class LocalizationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SharedLocalization : public core::TextLookup {
public:
    static constexpr const char* K_LANGUAGES_FILE = "assets/languages/languages.languages";

    SharedLocalization(core::loadsave& store, core::ConsoleLog& log) : store_(store), log_(log) {}

    // Builds the dictionary from the languages file and sets the device language from the
    // device's setting. A language file that cannot be read or has not the expected form is
    // skipped, and so is a key of it whose value is no text; with no readable languages file
    // the dictionary stays empty.
    void init(const std::string& deviceLanguageSetting);

    // "fr" for exactly "français", "fr" or "Français"; "en" for anything else (fr-FR included).
    static std::string deviceLanguageOf(const std::string& setting);

    // The key's text in the language (the device language when none is given); no value when
    // the language or the key is missing.
    std::optional<std::string> getString(const std::string& key,
                                         const std::optional<std::string>& language = std::nullopt) const;

    // The key's text in the device language. Throws LocalizationError "Key <key>is undefined".
    std::string getText(const std::string& key) const;

    // The key's text in the given language. Throws LocalizationError as getText.
    std::string getTextWithLanguage(const std::string& key, const std::string& language) const override;

    // The text that newText shows: the key's text in the device language, or "unknown".
    std::string newTextString(const std::string& key) const;

    // A new text of the display at (x, y) in that font and size, showing newTextString(key).
    // Never throws for a missing key.
    std::shared_ptr<engine::Text> newText(const engine::Display& display, const std::string& key, double x, double y,
                                          const std::string& font, double size) const;

    const std::string& currentLanguage() const { return currentLanguage_; }

private:
    void addLanguageFile(const std::string& name);

    core::loadsave& store_;
    core::ConsoleLog& log_;
    std::map<std::string, std::map<std::string, std::string>> dictionary_;
    std::string currentLanguage_ = "en";
};

}  // namespace shell

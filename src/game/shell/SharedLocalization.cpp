/*
 * Builds a two-level dictionary, from language code to key to text, out of a list of JSON files,
 * and answers lookups from it. init has to run first, since until then the dictionary is empty and
 * every lookup misses. The lookups all end in getString, which reports a miss as no value; the
 * other methods turn that miss into an exception or a placeholder text.
 */
#include "game/shell/SharedLocalization.h"

namespace shell {

void SharedLocalization::init(const std::string& deviceLanguageSetting) {
    // Emptied first, so that a second init does not keep languages that the list no longer names.
    dictionary_.clear();
    try {
        const core::Json names = store_.loadTable(K_LANGUAGES_FILE, core::Directory::Resource);
        // The catch below logs this like a read failure. Without the test, a JSON object would be
        // walked by its values as if they were file names.
        if (!names.is_array()) throw std::runtime_error("not a list of file names");
        for (const auto& name : names) {
            if (name.is_string()) {
                addLanguageFile(name.get<std::string>());
            } else {
                log_.print(std::string("skipping an entry of ") + K_LANGUAGES_FILE + " that is not a file name");
            }
        }
    } catch (const std::exception& error) {
        log_.print(std::string("no texts: cannot read ") + K_LANGUAGES_FILE + ": " + error.what());
    }
    log_.print("Your current language is " + deviceLanguageSetting);
    // Set even when the list could not be read, so the language is valid although the dictionary
    // is empty.
    currentLanguage_ = deviceLanguageOf(deviceLanguageSetting);
}

void SharedLocalization::addLanguageFile(const std::string& name) {
    try {
        const core::Json file = store_.loadTable(name, core::Directory::Resource);
        if (!file.is_object() || !file.contains("name") || !file["name"].is_string() || !file.contains("strings") ||
            !file["strings"].is_object()) {
            throw std::runtime_error("expected {\"name\": text, \"strings\": object}");
        }
        // Filled aside and stored only at the end, so a file that throws halfway leaves the
        // dictionary as it was.
        std::map<std::string, std::string> strings;
        for (const auto& [key, text] : file["strings"].items()) {
            // One bad string costs its own key, not the whole language.
            if (text.is_string()) {
                strings.emplace(key, text.get<std::string>());
            } else {
                log_.print("the language file " + name + " gives \"" + key + "\" no text (" + text.type_name() +
                           "); skipping that key");
            }
        }
        // Two files with the same "name" are not merged: the later one replaces the earlier one's
        // texts entirely.
        dictionary_[file["name"].get<std::string>()] = std::move(strings);
    } catch (const std::exception& error) {
        log_.print("skipping the language file " + name + ": " + error.what());
    }
}

std::string SharedLocalization::deviceLanguageOf(const std::string& setting) {
    return (setting == "français" || setting == "fr" || setting == "Français") ? "fr" : "en";
}

std::optional<std::string> SharedLocalization::getString(const std::string& key,
                                                         const std::optional<std::string>& language) const {
    // There is no fallback between languages: with "en" and "fr" loaded, asking for "de" gives no
    // value, even if the device language has the key.
    const auto strings = dictionary_.find(language.value_or(currentLanguage_));
    if (strings == dictionary_.end()) return std::nullopt;
    const auto text = strings->second.find(key);
    if (text == strings->second.end()) return std::nullopt;
    return text->second;
}

std::string SharedLocalization::getText(const std::string& key) const {
    return getTextWithLanguage(key, currentLanguage_);
}

std::string SharedLocalization::getTextWithLanguage(const std::string& key, const std::string& language) const {
    auto text = getString(key, language);
    if (!text) throw LocalizationError("Key " + key + "is undefined");
    return *text;
}

std::string SharedLocalization::newTextString(const std::string& key) const {
    // Only a missing text becomes "unknown"; an empty text in the file is returned empty.
    return getString(key).value_or("unknown");
}

std::shared_ptr<engine::Text> SharedLocalization::newText(const engine::Display& display, const std::string& key,
                                                          double x, double y, const std::string& font,
                                                          double size) const {
    auto text = display.newText({.text = newTextString(key), .font = font, .fontSize = size});
    text->x = x;
    text->y = y;
    return text;
}

}  // namespace shell

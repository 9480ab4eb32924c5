/*
 * Picks the current theme from the stored preferences and turns its colour strings into engine
 * colours. Loading reads the recorded identifier, looks it up in the list and falls back to a
 * fixed theme when either step yields nothing. Colour lookups need that load to have run and throw
 * until it has.
 */
#include "game/shell/ThemeManager.h"

#include "game/shell/ColorUtils.h"

namespace shell {

const std::string& Theme::at(int key) const {
    const auto found = colors.find(key);
    if (found == colors.end()) {
        throw ThemeError("Theme " + std::to_string(identifier) + " has no colour for the key " + std::to_string(key));
    }
    return found->second;
}

std::optional<int> ThemeManager::recordedIdentifier() {
    const core::Json stored = preferences_.loadPreferences();
    // The preference key counts from 1 and the JSON array from 0.
    const size_t slot = PreferenceServices::K_KEY_TEMPLATE_ID - 1;
    if (!stored.is_array() || stored.size() <= slot) return std::nullopt;
    const core::Json& value = stored[slot];
    if (!value.is_number_integer()) return std::nullopt;
    const auto identifier = value.get<int64_t>();
    // Checked before narrowing: 4294967297 would wrap to 1 in a 32-bit int and pass for a real
    // theme.
    if (identifier < INT32_MIN || identifier > INT32_MAX) return std::nullopt;
    return static_cast<int>(identifier);
}

void ThemeManager::loadRecordedTheme() {
    const std::optional<int> identifier = recordedIdentifier();
    std::optional<Theme> theme;
    if (!identifier) {
        log_.print(std::string("The file \"") + PreferenceServices::K_PATH +
                                      "\" holds no theme identifier; using theme " +
                                      std::to_string(K_FALLBACK_THEME_ID));
    } else {
        theme = findThemeByIdentifier(*identifier);
        if (!theme) {
            log_.print("No theme has the identifier " + std::to_string(*identifier) +
                                          "; using theme " + std::to_string(K_FALLBACK_THEME_ID));
        }
    }
    // Serves both the unreadable slot and the unknown identifier.
    if (!theme) theme = findThemeByIdentifier(K_FALLBACK_THEME_ID);
    if (!theme) throw ThemeError("No theme has the identifier " + std::to_string(K_FALLBACK_THEME_ID));
    // Assigned last, so a throw above leaves the theme loaded earlier in place.
    currentTheme_ = std::move(theme);
}

std::optional<Theme> ThemeManager::findThemeByIdentifier(int identifier) const {
    std::optional<Theme> result;
    for (const Theme& theme : themes_) {
        if (theme.identifier == identifier) result = theme;  // the walk goes on: the last one wins
    }
    return result;
}

engine::Color ThemeManager::getColor(int key) const {
    if (!currentTheme_) throw ThemeError("No theme is loaded: call loadRecordedTheme first");
    return ColorUtils::hex2color(currentTheme_->at(key));
}

}  // namespace shell

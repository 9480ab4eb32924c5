#include "game/shell/GameConfigHelper.h"

#include <cmath>
#include <stdexcept>

namespace shell {

namespace {

// A whole number written as 1 or as 1.0; anything else is not a setting.
std::optional<core::Number> wholeNumber(const core::Json& value) {
    if (value.is_number_integer()) return value.get<core::Number>();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < 9.0e15) {
            return static_cast<core::Number>(number);
        }
    }
    return std::nullopt;
}

}  // namespace

core::Json GameConfigHelper::defaults() {
    return {{K_PROPERTY_TUTORIAL, 1}, {K_PROPERTY_NOTIF, 0}, {K_PROPERTY_SOUND, 1}, {K_PROPERTY_MUSIC, 1},
            {K_PROPERTY_ADS, 1}};
}

core::Json GameConfigHelper::readFile() {
    if (auto stored = store_.loadStored(K_USER_DEFAULT, core::TopLevel::Object)) return *stored;
    // Missing, or set aside: the defaults go in its place. Over a file that could not be read
    // the store refuses the write, and the file stays as it is.
    store_.saveTable(defaults(), K_USER_DEFAULT);
    return defaults();
}

core::Json GameConfigHelper::checked(const core::Json& stored) {
    core::Json settings = core::Json::object();
    const core::Json fallback = defaults();
    for (const auto& [key, value] : stored.items()) {
        if (const auto number = wholeNumber(value)) {
            settings[key] = *number;
            continue;
        }
        const bool known = fallback.contains(key);
        log_.print("The setting \"" + key + "\" holds " + core::RecordJson::typeName(value) +
                                      ", not a whole number; " + (known ? "using its default" : "ignoring it"));
        if (known) settings[key] = fallback[key];
    }
    return settings;
}

core::Json GameConfigHelper::loadConfig() { return readFile(); }

std::optional<core::Number> GameConfigHelper::doGetProp(const std::string& key) {
    if (!CONFIG) CONFIG = checked(readFile());
    const auto found = CONFIG->find(key);
    if (found == CONFIG->end()) return std::nullopt;
    return found->get<core::Number>();
}

void GameConfigHelper::doSetProp(const std::string& key, core::Number value) {
    if (key.empty()) throw std::invalid_argument(K_NO_KEY_MESSAGE);
    core::Json settings = readFile();
    settings[key] = value;
    if (store_.saveTable(settings, K_USER_DEFAULT)) {
        CONFIG = checked(readFile());
        return;
    }
    // The change still holds for this run (the store logged why it was not saved); the next
    // start reads the old file.
    CONFIG = checked(settings);
}

}  // namespace shell

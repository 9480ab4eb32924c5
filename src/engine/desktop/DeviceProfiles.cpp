/*
 * Supplies the table of simulated devices and combines a chosen profile with command-line
 * overrides, the locale and the running system into the description the game reads. Names are
 * looked up in lower case, and the locale is cut down to its leading letters. The window
 * calculation stands apart and works on sizes alone.
 */
#include "engine/desktop/DeviceProfiles.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine::DeviceProfiles {
namespace {

std::string lower(std::string_view text) {
    std::string out;
    // The cast matters because std::tolower is undefined for negative values, which a plain char
    // can hold for non-ASCII bytes.
    for (char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

const std::vector<DeviceProfile>& all() {
    // The first entry is what standard() returns. Names must be in lower case here, since find()
    // lowers only the text it is given.
    static const std::vector<DeviceProfile> profiles = {
        {"phone", "Desktop", {720, 1280}},
        {"iphone-sd", "iPhone", {320, 480}},
        {"iphone-hd", "iPhone", {640, 960}},
        {"iphone-tall", "iPhone", {640, 1136}},
        {"ipad", "iPad", {768, 1024}},
    };
    return profiles;
}

const DeviceProfile& standard() { return all().front(); }

std::optional<DeviceProfile> find(std::string_view name) {
    const std::string wanted = lower(name);
    for (const auto& p : all())
        if (p.name == wanted) return p;
    return std::nullopt;
}

std::string names() {
    std::string out;
    for (const auto& p : all()) out += (out.empty() ? "" : ", ") + p.name;
    return out;
}

std::optional<std::string> languageOfLocale(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C.UTF-8" stops at the dot and gives "c", which names no language. A code of more than three
    // letters, such as "english", is refused as well.
    if (code.empty() || code == "c" || code == "posix" || code.size() > 3) return std::nullopt;
    return code;
}

std::string preferredLanguage(const EnvLookup& env) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        auto value = env(name);
        // An empty variable counts as unset, but "C" ends the search: LC_ALL=C with LANG=fr_FR
        // gives "en", not "fr".
        if (!value || value->empty()) continue;
        // The first variable that is set decides, as for the C library; "C" means no language.
        return languageOfLocale(*value).value_or("en");
    }
    return "en";
}

DeviceInfo describe(const DeviceProfile& profile, const std::optional<PixelSize>& size,
                    const std::optional<std::string>& language, const std::string& buildVersion,
                    const EnvLookup& env) {
    DeviceInfo info;
    info.model = profile.model;
    const PixelSize pixels = size.value_or(profile.pixels);
    info.pixelWidth = pixels.width;
    info.pixelHeight = pixels.height;
    info.preferredLanguage = language.value_or(preferredLanguage(env));
    info.buildVersion = buildVersion;
    info.environment = "device";
    utsname system{};
    // If the call fails, the three system fields keep their default values.
    if (uname(&system) == 0) {
        info.platformName = system.sysname;
        info.platformVersion = system.release;
        info.architecture = system.machine;
    }
    return info;
}

PixelSize windowFor(PixelSize screen, PixelSize usable) {
    // Returning early keeps the divisions below from dividing by zero.
    if (screen.width <= 0 || screen.height <= 0) return screen;
    double scale = 1.0;
    // A usable width or height of zero or less sets no limit on that side.
    if (usable.width > 0) scale = std::min(scale, static_cast<double>(usable.width) / screen.width);
    if (usable.height > 0) scale = std::min(scale, static_cast<double>(usable.height) / screen.height);
    // A 720x1280 screen on a usable 1920x1040 gets the scale 1040/1280 = 0.8125 and becomes
    // 585x1040. Rounding down keeps it within the limits, and the minimum of 1 stops a narrow side
    // from vanishing.
    return {std::max(1, static_cast<int>(std::floor(screen.width * scale))),
            std::max(1, static_cast<int>(std::floor(screen.height * scale)))};
}

}  // namespace engine::DeviceProfiles

#pragma once
// The devices the desktop build can stand in for, chosen with --device NAME: the game's
// layouts differ by model name ("iPhone", "iPad") and screen height, and each of them can be
// seen and tested on a desktop. --size WxH gives any other screen size.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DeviceInfo.h"
#include "engine/desktop/XdgDirectories.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

struct DeviceProfile {
    std::string name;   // what --device takes
    std::string model;  // the model name the game sees
    PixelSize pixels;
};

namespace DeviceProfiles {

// "phone" (the default), "iphone-sd" 320x480, "iphone-hd" 640x960, "iphone-tall" 640x1136,
// "ipad" 768x1024.
const std::vector<DeviceProfile>& all();
const DeviceProfile& standard();
// Case-insensitive; nothing for an unknown name.
std::optional<DeviceProfile> find(std::string_view name);
// The names, comma-separated, for help and error messages.
std::string names();

// The language code of a POSIX locale name: "fr_FR.UTF-8" -> "fr"; nothing for "C",
// "POSIX" or an empty name.
std::optional<std::string> languageOfLocale(std::string_view locale);

// The player's language as the desktop gives it: LC_ALL, then LC_MESSAGES, then LANG;
// "en" when none names a language.
std::string preferredLanguage(const EnvLookup& env);

// The device as the game sees it: the profile's model and size (size, when given, instead),
// the language (language, when given, instead of the desktop's), and the system it runs on.
DeviceInfo describe(const DeviceProfile& profile, const std::optional<PixelSize>& size,
                    const std::optional<std::string>& language, const std::string& buildVersion,
                    const EnvLookup& env);

// The window for a device screen on a desktop of the given usable size: the screen scaled
// down, keeping its shape, until it fits; never scaled up.
PixelSize windowFor(PixelSize screen, PixelSize usable);

}  // namespace DeviceProfiles
}  // namespace engine

#pragma once
// Where the desktop build keeps its files. By default under the XDG data and cache homes:
//   documents  ~/.local/share/quorvane/documents   the game's stored state
//   platform   ~/.local/share/quorvane/platform    the platform's own records (reminders,
//                                                  game network, analytics, ads)
//   caches     ~/.cache/quorvane/caches
//   temporary  ~/.cache/quorvane/tmp
// With --data-dir DIR all four live under DIR instead, so that tests and several players on
// one machine each have their own. The resource directory is the game's resource folder (see
// ResourceFolder.h).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

struct DesktopDirectories {
    std::filesystem::path documents;
    std::filesystem::path caches;
    std::filesystem::path temporary;
    std::filesystem::path resource;
    std::filesystem::path platform;
};

// Reads one environment variable; the real one is std::getenv.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;
EnvLookup processEnvironment();

// Throws std::runtime_error when neither a data folder nor a home folder is known.
DesktopDirectories desktopDirectories(const std::optional<std::string>& dataDir,
                                      const std::filesystem::path& resourceDir, const EnvLookup& env);

}  // namespace engine

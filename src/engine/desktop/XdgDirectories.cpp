/*
 * Works out folder paths from a given data folder or from the environment, and creates none of
 * them. A given folder settles all four writable paths without a look at the environment.
 * Otherwise the data and cache homes are resolved separately, each with its own fallback under
 * HOME.
 */
#include "engine/desktop/XdgDirectories.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {

constexpr const char* kAppFolder = "quorvane";

// An XDG variable counts only when it holds an absolute path (the XDG rule).
std::optional<std::filesystem::path> absoluteVariable(const EnvLookup& env, const char* name) {
    auto value = env(name);
    // "/srv/data" counts; "data" is passed over just like an unset variable.
    if (!value || value->empty() || value->front() != '/') return std::nullopt;
    return std::filesystem::path(*value);
}

std::filesystem::path home(const EnvLookup& env) {
    auto value = env("HOME");
    if (!value || value->empty())
        throw std::runtime_error("cannot find the home folder to keep the game's files: set HOME or give --data-dir");
    return *value;
}

}  // namespace

EnvLookup processEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        // Copied, because a later change to the environment may overwrite what getenv points to.
        return std::string(value);
    };
}

DesktopDirectories desktopDirectories(const std::optional<std::string>& dataDir,
                                      const std::filesystem::path& resourceDir, const EnvLookup& env) {
    DesktopDirectories dirs;
    dirs.resource = resourceDir;
    if (dataDir) {
        // Fixes a relative folder to the current working directory, so a later change of directory
        // does not move it.
        const std::filesystem::path root = std::filesystem::absolute(*dataDir);
        dirs.documents = root / "documents";
        dirs.platform = root / "platform";
        dirs.caches = root / "caches";
        dirs.temporary = root / "tmp";
        return dirs;
    }
    const auto dataHome = absoluteVariable(env, "XDG_DATA_HOME");
    const auto cacheHome = absoluteVariable(env, "XDG_CACHE_HOME");
    // home() runs only when its variable gave nothing, so with both XDG variables set a missing
    // HOME does not throw.
    const std::filesystem::path data = (dataHome ? *dataHome : home(env) / ".local/share") / kAppFolder;
    const std::filesystem::path cache = (cacheHome ? *cacheHome : home(env) / ".cache") / kAppFolder;
    dirs.documents = data / "documents";
    dirs.platform = data / "platform";
    dirs.caches = cache / "caches";
    dirs.temporary = cache / "tmp";
    return dirs;
}

}  // namespace engine

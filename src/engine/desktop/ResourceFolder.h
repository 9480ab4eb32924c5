#pragma once
// Where a running game finds its resources (pictures, sounds, fonts, texts, words, settings).
// An installed game keeps them at a fixed place relative to its program, such as
// <prefix>/bin/quorvane and <prefix>/share/quorvane, so that the whole installation can be
// moved or put under any prefix; a game run from its build folder reads the build's resource
// folder instead.
#include <filesystem>
#include <optional>

namespace engine {

// The program file of this process with every link resolved, or nothing when the system does
// not say (no /proc).
std::optional<std::filesystem::path> runningProgram();

// The folder installedRelative (relative to the program's folder) when it exists, else
// buildFolder. Once the installed folder exists the build folder is never read: a damaged
// installation fails with its own paths in the message instead of quietly using a build's files.
std::filesystem::path resourceFolder(const std::optional<std::filesystem::path>& program,
                                     const std::filesystem::path& installedRelative,
                                     const std::filesystem::path& buildFolder);

}  // namespace engine

/*
 * Finds the program through /proc and picks the installed resource folder beside it, or the
 * build's folder as a fallback.
 */
#include "engine/desktop/ResourceFolder.h"

#include <system_error>

namespace engine {

std::optional<std::filesystem::path> runningProgram() {
    std::error_code ec;
    auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    return program;
}

std::filesystem::path resourceFolder(const std::optional<std::filesystem::path>& program,
                                     const std::filesystem::path& installedRelative,
                                     const std::filesystem::path& buildFolder) {
    if (program) {
        std::error_code ec;
        // Resolved as text only: /opt/bin/game with ../share/game gives /opt/share/game. An error
        // while checking that folder counts as its absence.
        const auto installed = (program->parent_path() / installedRelative).lexically_normal();
        if (std::filesystem::is_directory(installed, ec)) return installed;
    }
    return buildFolder;
}

}  // namespace engine

/*
 * Turns a picture path into an existing file, trying the variants for the screen's scale from the
 * largest down.
 */
#include "engine/display/ImageFiles.h"

#include <system_error>
#include <vector>

namespace engine {

std::string ImageFiles::withSuffix(std::string_view path, std::string_view suffix) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // A dot counts only after the last slash: "a.b/dot" has no extension and becomes "a.b/dot@2x".
    const bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    std::string out(path.substr(0, hasExtension ? dot : path.size()));
    out += suffix;
    if (hasExtension) out += path.substr(dot);
    return out;
}

std::optional<std::filesystem::path> ImageFiles::resolve(std::string_view path) const {
    std::error_code ec;
    const std::filesystem::path given(path);
    if (given.is_absolute()) {
        if (std::filesystem::is_regular_file(given, ec)) return given;
        return std::nullopt;
    }
    // Scale 3 tries "@4x", "@2x", then the plain file; scale 2 skips "@4x". A file system error
    // counts as a missing file.
    std::vector<std::string> candidates;
    if (scale_ >= 3) candidates.push_back(withSuffix(path, "@4x"));
    if (scale_ >= 1.5) candidates.push_back(withSuffix(path, "@2x"));
    candidates.emplace_back(path);
    for (const auto& c : candidates) {
        const auto full = root_ / c;
        if (std::filesystem::is_regular_file(full, ec)) return full;
    }
    return std::nullopt;
}

}  // namespace engine

#pragma once
// Finds picture files under the resource folder. For a scale factor (device pixels per
// content unit) of 3 or more the "@4x" file is preferred, from 1.5 the "@2x" one, below that
// the plain file; when the preferred file is missing, the next smaller one is used.
// "assets/ui/menus2/dot.png" at scale 2 is "assets/ui/menus2/dot@2x.png".
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ImageFiles {
public:
    ImageFiles(std::filesystem::path resourceRoot, double scaleFactor)
        : root_(std::move(resourceRoot)), scale_(scaleFactor) {}

    // The file to draw for a path relative to the resource folder, or nothing when no
    // variant exists. An absolute path is taken as it is (pictures in the caches directory).
    std::optional<std::filesystem::path> resolve(std::string_view path) const;

    // "name.png" with "@2x" put before the extension.
    static std::string withSuffix(std::string_view path, std::string_view suffix);

    const std::filesystem::path& root() const { return root_; }
    double scaleFactor() const { return scale_; }

private:
    std::filesystem::path root_;
    double scale_;
};

}  // namespace engine

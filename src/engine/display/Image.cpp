/*
 * Builds an image from a file path or from PNG bytes and gives it a cache key that changes with
 * its source.
 */
#include "engine/display/Image.h"

#include <functional>
#include <system_error>

namespace engine {

Image::Image(Token t, std::filesystem::path file, double w, double h)
    : DisplayObject(t), width(w), height(h), file_(std::move(file)) {
    // With an error_code these calls do not throw; a missing file gets a key ending in "|0|0".
    std::error_code ec;
    const auto stamp = std::filesystem::last_write_time(file_, ec);
    const auto size = std::filesystem::file_size(file_, ec);
    cacheKey_ = file_.string() + "|" + std::to_string(ec ? 0 : stamp.time_since_epoch().count()) + "|" +
                std::to_string(ec ? 0 : size);
}

// png must not be null, since its bytes are hashed here.
Image::Image(Token t, std::shared_ptr<const std::string> png, double w, double h)
    : DisplayObject(t), width(w), height(h), png_(std::move(png)) {
    // Same bytes, same picture: two snapshots that differ get two keys.
    cacheKey_ = "png|" + std::to_string(std::hash<std::string>{}(*png_)) + "|" + std::to_string(png_->size());
}

}  // namespace engine

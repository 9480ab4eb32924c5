/*
 * Makes pictures from resolved resource paths and exports objects as PNG bytes through an encoder
 * set from outside. Saving goes through the same encoding step, so both fail until an encoder is
 * set.
 */
#include "engine/display/Display.h"

#include <fstream>
#include <system_error>

namespace engine {

Display::Display(ContentArea area, ImageFiles images, std::shared_ptr<TextMeasurer> text)
    : area_(area), images_(std::move(images)), text_(std::move(text)), stage_(Stage::create()) {}

std::shared_ptr<Image> Display::newImage(std::string_view path, double width, double height) const {
    const auto file = images_.resolve(path);
    if (!file) return nullptr;
    return Image::create(*file, width, height);
}

std::optional<std::string> Display::encodePng(const DisplayObject& object) const {
    if (!encoder_) return std::nullopt;
    return encoder_(object);
}

bool Display::save(const DisplayObject& object, const std::filesystem::path& file) const {
    // Encoded before the file is opened, since opening truncates: a failed encoding leaves an
    // existing file as it was.
    const auto png = encodePng(object);
    if (!png) return false;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(png->data(), static_cast<std::streamsize>(png->size()));
    // A folder error above is not checked; it surfaces here, as does a failed open or write.
    return static_cast<bool>(out.flush());
}

}  // namespace engine

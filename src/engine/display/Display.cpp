#include "engine/display/Display.h"

namespace engine {

Display::Display(ContentArea area, ImageFiles images, std::shared_ptr<TextMeasurer> text)
    : area_(area), images_(std::move(images)), text_(std::move(text)), stage_(Stage::create()) {}

std::shared_ptr<Image> Display::newImage(std::string_view path, double width, double height) const {
    const auto file = images_.resolve(path);
    if (!file) return nullptr;
    return Image::create(*file, width, height);
}

bool Display::save(const DisplayObject& object, const std::filesystem::path& file) const {
    return saver_ ? saver_(object, file) : false;
}

}  // namespace engine

/*
 * Turns a null image from the display into an exception that carries the path, so callers need not
 * test the returned pointer.
 */
#include "game/shell/PictureUtils.h"

#include <string>

namespace shell::PictureUtils {

std::shared_ptr<engine::Image> newPicture(const engine::Display& display, std::string_view path, double width,
                                          double height) {
    auto image = display.newImage(path, width, height);
    if (!image) throw MissingPictureError("missing picture " + std::string(path));
    return image;
}

}  // namespace shell::PictureUtils

#pragma once
// Pictures that a view cannot do without: a view's children stand in a fixed order that other
// code counts on, so a picture missing from the resource folder (a broken build) is an error
// that names the file, not a silently shorter view.
#include "engine/display/Display.h"

#include <memory>
#include <stdexcept>
#include <string_view>

namespace shell {

class MissingPictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace PictureUtils {

// The picture at path (relative to the resource folder) drawn width x height. Throws
// MissingPictureError "missing picture <path>" when no such file exists.
std::shared_ptr<engine::Image> newPicture(const engine::Display& display, std::string_view path, double width,
                                          double height);

}  // namespace PictureUtils
}  // namespace shell

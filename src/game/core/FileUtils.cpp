/*
 * Screens out directory values outside the enumeration before asking the store, then logs the
 * answer either way.
 */
#include "game/core/FileUtils.h"

namespace core {

bool FileUtils::doesFileExist(const std::string& name, Directory directory) {
    const bool found = isStandardDirectory(directory) && files_.exists(directory, name);
    log_.print((found ? "File found: " : "File does not exist: ") + name);
    return found;
}

}  // namespace core

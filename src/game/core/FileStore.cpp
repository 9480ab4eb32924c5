/*
 * Keeps a file that is present but could not be read from being overwritten, removed or renamed.
 * readFile and exists put such a name on hold, and writeFile, remove and moveFile refuse it from
 * then on. The protection therefore starts with the first failed look, not before it.
 */
#include "game/core/FileStore.h"

namespace core {

bool isStandardDirectory(Directory directory) {
    switch (directory) {
        case Directory::Documents:
        case Directory::Caches:
        case Directory::Temporary:
        case Directory::Resource:
            return true;
    }
    return false;
}

std::optional<std::string> FileStore::readFile(Directory directory, const std::string& name) {
    auto content = readContent(directory, name);
    if (!content) holdIfPresent(directory, name);
    return content;
}

bool FileStore::exists(Directory directory, const std::string& name) {
    if (isReadable(directory, name)) return true;
    holdIfPresent(directory, name);
    return false;
}

bool FileStore::writeFile(Directory directory, const std::string& name, const std::string& content,
                          std::string* why) {
    if (isHeld(directory, name)) {
        if (why) *why = "it could not be read when the game looked, so it is left as it is until the next start";
        return false;
    }
    return writeContent(directory, name, content, why);
}

// False covers both a held name and a removal that failed, and the caller cannot tell which.
bool FileStore::remove(Directory directory, const std::string& name) {
    return !isHeld(directory, name) && removeFile(directory, name);
}

bool FileStore::moveFile(Directory directory, const std::string& from, const std::string& to) {
    // The target is checked as well, since a rename onto a held name could replace the file being
    // kept.
    if (isHeld(directory, from) || isHeld(directory, to)) return false;
    return rename(directory, from, to);
}

bool FileStore::isHeld(Directory directory, const std::string& name) const {
    return held_.count({directory, name}) > 0;
}

void FileStore::holdIfPresent(Directory directory, const std::string& name) {
    // A name with no file behind it is not held, so a first save can still create it.
    if (entry(directory, name) == Entry::File) hold(directory, name);
}

}  // namespace core

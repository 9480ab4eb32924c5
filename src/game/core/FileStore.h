#pragma once
// The puzzle core's view of the device's files: the four standard directories and the few
// operations the store needs. The app adapts the platform's files service to it; tests use a
// temporary folder. Names are relative paths with folders ("NewGameState/en/newGameState1_0_8");
// an implementation refuses a name that would leave its directory (absolute, or with "..").
#include <optional>
#include <string>

namespace core {

enum class Directory { Documents, Caches, Temporary, Resource };

// True for the four values above (and false for anything cast into the enumeration).
bool isStandardDirectory(Directory directory);

class FileStore {
public:
    virtual ~FileStore() = default;

    // The whole content; no value when the file cannot be opened for reading.
    virtual std::optional<std::string> readFile(Directory directory, const std::string& name) = 0;

    // Replaces the whole content atomically: a crash at any moment leaves either the old or
    // the new content, never an empty or half file. False when the file cannot be written.
    virtual bool writeFile(Directory directory, const std::string& name, const std::string& content) = 0;

    // True when the file exists and can be opened for reading.
    virtual bool exists(Directory directory, const std::string& name) = 0;

    // Deletes the file; false when there was none or it cannot be deleted.
    virtual bool remove(Directory directory, const std::string& name) = 0;

    // Renames a file inside the directory, replacing the target; false when it cannot.
    virtual bool moveFile(Directory directory, const std::string& from, const std::string& to) = 0;

    // Creates one folder level. True when the folder exists afterwards; false (and nothing
    // made) when its parent is missing.
    virtual bool createFolder(Directory directory, const std::string& name) = 0;

    // The file's full path on the device; no value for a refused name.
    virtual std::optional<std::string> resolvePath(Directory directory, const std::string& name) = 0;
};

}  // namespace core

#pragma once
// The four standard directories and whole-file access to them.
//
// Names are relative paths with folders ("NewGameState/en/newGameState1_0_8"), used
// unchanged; a name that could leave its directory throws InvalidFileName (FileName.h).
// The resource directory holds the game's own assets and is read-only: writes, folder
// creation and removal there return false.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/FileName.h"

namespace engine {

enum class Directory { Documents, Caches, Temporary, Resource };

// What stands at a name.
enum class FileEntry {
    Missing,   // nothing
    File,      // a file, whether or not it can be read
    NotAFile,  // a folder, or anything else that is not a plain file
};

// "documents", "caches", "temporary", "resource": for messages and records.
std::string_view directoryName(Directory dir);

class Files {
public:
    virtual ~Files() = default;

    // The full path of name inside dir; the empty name gives the directory itself.
    virtual std::filesystem::path pathFor(Directory dir, std::string_view name) const = 0;

    // The whole content, or nothing when the file is missing or cannot be read (a folder in
    // its place, no permission, an I/O error). Never throws for those.
    virtual std::optional<std::string> read(Directory dir, std::string_view name) const = 0;

    // Replaces the whole file at once: a crash leaves the old content or the new one, never
    // an empty or partial file. The folder must exist. False when the file cannot be written;
    // the reason goes to *error when one is given, to the service's log otherwise.
    virtual bool write(Directory dir, std::string_view name, std::string_view content,
                       std::string* error = nullptr) = 0;

    // True when name is a file that can be opened for reading.
    virtual bool exists(Directory dir, std::string_view name) const = 0;

    // What stands at name: a file that cannot be read is still a File.
    virtual FileEntry entry(Directory dir, std::string_view name) const = 0;

    // Renames a file or a folder inside dir, replacing a file that has the new name. False
    // when it cannot be done (nothing at from, a folder at to, the read-only resources).
    virtual bool rename(Directory dir, std::string_view from, std::string_view to) = 0;

    // Creates one folder level: the parent must exist already. A folder that exists is left
    // as it is. True when the folder exists afterwards.
    virtual bool createDirectory(Directory dir, std::string_view name) = 0;

    // Removes a file (or an empty folder). True when something was removed.
    virtual bool remove(Directory dir, std::string_view name) = 0;
};

}  // namespace engine

#pragma once
// The puzzle core's view of the device's files: the four standard directories and the few
// operations the store needs. The app adapts the platform's files service to it; tests use a
// temporary folder. Names are relative paths with folders ("NewGameState/en/newGameState1_0_8");
// an implementation refuses a name that would leave its directory (absolute, or with "..").
//
// A file that is there but cannot be read (no permission, an I/O error) is held: once a read
// or an existence test has met it so, nothing replaces, moves or removes it for the rest of
// the run, so that a passing fault never makes the game write its defaults over the player's
// file. Implementations provide the plain operations below; the holding is done here.
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace core {

enum class Directory { Documents, Caches, Temporary, Resource };

// True for the four values above (and false for anything cast into the enumeration).
bool isStandardDirectory(Directory directory);

// What stands at a name.
enum class Entry {
    Missing,   // nothing
    File,      // a file, whether or not it can be read
    NotAFile,  // a folder, or anything else that is not a plain file
};

class FileStore {
public:
    virtual ~FileStore() = default;

    // The whole content; no value when the file cannot be opened for reading.
    std::optional<std::string> readFile(Directory directory, const std::string& name);

    // Replaces the whole content atomically: a crash at any moment leaves either the old or
    // the new content, never an empty or half file. False when the file cannot be written,
    // with the reason in *why when given.
    bool writeFile(Directory directory, const std::string& name, const std::string& content,
                   std::string* why = nullptr);

    // True when the file exists and can be opened for reading.
    bool exists(Directory directory, const std::string& name);

    // What stands at the name; Missing for a refused name.
    virtual Entry entry(Directory directory, const std::string& name) = 0;

    // Deletes the file; false when there was none or it cannot be deleted.
    bool remove(Directory directory, const std::string& name);

    // Renames a file, or a folder standing where a file belongs, inside the directory,
    // replacing a file of the target name; false when it cannot.
    bool moveFile(Directory directory, const std::string& from, const std::string& to);

    // Creates one folder level. True when the folder exists afterwards; false (and nothing
    // made) when its parent is missing.
    virtual bool createFolder(Directory directory, const std::string& name) = 0;

    // The file's full path on the device; no value for a refused name.
    virtual std::optional<std::string> resolvePath(Directory directory, const std::string& name) = 0;

    // True once the file was met there but unreadable in this run (see above).
    bool isHeld(Directory directory, const std::string& name) const;
    // Holds a name for the rest of the run: what stands there is left as it is.
    void hold(Directory directory, const std::string& name) { held_.insert({directory, name}); }

protected:
    virtual std::optional<std::string> readContent(Directory directory, const std::string& name) = 0;
    virtual bool writeContent(Directory directory, const std::string& name, const std::string& content,
                              std::string* why) = 0;
    // A plain file that can be opened for reading.
    virtual bool isReadable(Directory directory, const std::string& name) = 0;
    virtual bool removeFile(Directory directory, const std::string& name) = 0;
    virtual bool rename(Directory directory, const std::string& from, const std::string& to) = 0;

private:
    // Holds the name when a file stands there: the caller just failed to read it.
    void holdIfPresent(Directory directory, const std::string& name);

    std::set<std::pair<Directory, std::string>> held_;
};

}  // namespace core

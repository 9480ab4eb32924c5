#pragma once
// Files kept in memory, for tests of the game's stored state. Same rules as the desktop:
// names are checked, folders are created one level at a time and must exist before a file
// is written in them, the resources are read-only. A test can seed the resources, make
// writes fail, make a file unreadable as an I/O error would, and read the list of calls.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Files.h"

namespace engine {

class FakeFiles : public Files {
public:
    struct Call {
        std::string operation;  // "read", "write", "exists", "entry", "createDirectory", "remove", "rename"
        Directory dir;
        std::string name;
    };

    std::filesystem::path pathFor(Directory dir, std::string_view name) const override;
    std::optional<std::string> read(Directory dir, std::string_view name) const override;
    bool write(Directory dir, std::string_view name, std::string_view content,
               std::string* error = nullptr) override;
    bool exists(Directory dir, std::string_view name) const override;
    FileEntry entry(Directory dir, std::string_view name) const override;
    bool createDirectory(Directory dir, std::string_view name) override;
    bool remove(Directory dir, std::string_view name) override;
    bool rename(Directory dir, std::string_view from, std::string_view to) override;

    // Puts a file among the read-only resources (its folders are made as needed).
    void addResource(const std::string& name, std::string content);
    // While set, every write fails as a full disk would.
    void setWritesFail(bool fail) { writesFail_ = fail; }
    // From now on, every file written to dir is also copied on disk under root, and pathFor
    // names the copy: what reads pictures by path (the renderer) then finds them.
    void mirrorOnDisk(Directory dir, std::filesystem::path root) { mirrors_[dir] = std::move(root); }
    // The file stays where it is, but reading it fails as an I/O error would (it does not
    // exist() for the game); writing over it, removing and renaming it still work.
    void failReading(Directory dir, const std::string& name) { unreadable_.insert({dir, name}); }

    const std::vector<Call>& calls() const { return calls_; }
    // Every file of a directory, by name.
    std::map<std::string, std::string> filesIn(Directory dir) const;

private:
    using Key = std::pair<Directory, std::string>;
    bool folderExists(Directory dir, const std::string& name) const;
    void record(const char* operation, Directory dir, std::string_view name) const;

    std::map<Key, std::string> files_;
    std::set<Key> folders_;
    std::set<Key> unreadable_;
    bool writesFail_ = false;
    std::map<Directory, std::filesystem::path> mirrors_;
    mutable std::vector<Call> calls_;
};

}  // namespace engine

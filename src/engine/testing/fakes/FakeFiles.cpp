/*
 * Keeps file contents in a map and folder names in a set, both keyed by directory and full
 * slash-separated name, so nesting exists only as a shared prefix. The operations check the name
 * before anything else; those the game calls on files and folders then log the call, apply the
 * folder and read-only rules, and report refusal through their result. Unreadable marks live in a
 * third set beside the files, so whatever moves, replaces or removes a file has to update the
 * marks as well.
 */
#include "engine/testing/fakes/FakeFiles.h"

#include <fstream>
#include <optional>

namespace engine {
namespace {

// "a/b/c.txt" gives "a/b", while "c.txt" gives an empty name, which folderExists takes for the top
// of the directory.
std::string parentOf(const std::string& name) {
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash);
}

}  // namespace

// Const because queries such as read and exists log too, which is why calls_ is mutable. A call
// that throws for an empty name leaves no record, since that test comes first.
void FakeFiles::record(const char* operation, Directory dir, std::string_view name) const {
    calls_.push_back({operation, dir, std::string(name)});
}

// The top of a directory has no entry in folders_, so the empty name counts as present and
// top-level files need no createDirectory.
bool FakeFiles::folderExists(Directory dir, const std::string& name) const {
    return name.empty() || folders_.count({dir, name}) > 0;
}

std::filesystem::path FakeFiles::pathFor(Directory dir, std::string_view name) const {
    FileName::check(name);
    const auto mirror = mirrors_.find(dir);
    std::filesystem::path base =
        mirror != mirrors_.end() ? mirror->second : std::filesystem::path("/fake") / std::string(directoryName(dir));
    // Joining an empty name would leave a trailing separator on the path, so the base is returned
    // as it is.
    return name.empty() ? base : base / std::string(name);
}

std::optional<std::string> FakeFiles::read(Directory dir, std::string_view name) const {
    FileName::check(name);
    record("read", dir, name);
    auto it = files_.find({dir, std::string(name)});
    // A marked file gives the same answer as one that was never written.
    if (it == files_.end() || unreadable_.count(it->first)) return std::nullopt;
    return it->second;
}

bool FakeFiles::write(Directory dir, std::string_view name, std::string_view content, std::string* error) {
    FileName::check(name);
    if (name.empty()) throw InvalidFileName("cannot write a file without a name");
    record("write", dir, name);
    const std::string key(name);
    // The first matching reason wins: with writes failing, a write to the resources reports the
    // full device. Nothing has been changed yet, so a refused write keeps the old content.
    const char* why = writesFail_                          ? "no space left on the device"
                      : dir == Directory::Resource          ? "the resources are read-only"
                      : !folderExists(dir, parentOf(key))   ? "its folder does not exist"
                      : folders_.count({dir, key}) ? "a folder stands in its place"
                                                   : nullptr;
    if (why) {
        if (error) *error = "cannot write " + key + ": " + why;
        return false;
    }
    files_[{dir, key}] = std::string(content);
    unreadable_.erase({dir, key});  // a new file in its place
    if (mirrors_.count(dir)) {
        const std::filesystem::path copy = pathFor(dir, name);
        // Folders made with createDirectory exist only in memory, so the copy's folders have to be
        // made on disk here.
        std::filesystem::create_directories(copy.parent_path());
        std::ofstream(copy, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    return true;
}

bool FakeFiles::exists(Directory dir, std::string_view name) const {
    FileName::check(name);
    record("exists", dir, name);
    const Key key{dir, std::string(name)};
    return files_.count(key) > 0 && !unreadable_.count(key);
}

FileEntry FakeFiles::entry(Directory dir, std::string_view name) const {
    FileName::check(name);
    record("entry", dir, name);
    const Key key{dir, std::string(name)};
    // The unreadable marks are not consulted: a marked file is still a File here although exists
    // denies it.
    if (files_.count(key)) return FileEntry::File;
    if (name.empty() || folders_.count(key)) return FileEntry::NotAFile;
    return FileEntry::Missing;
}

bool FakeFiles::createDirectory(Directory dir, std::string_view name) {
    FileName::check(name);
    if (name.empty()) throw InvalidFileName("cannot create a folder without a name");
    record("createDirectory", dir, name);
    const std::string key(name);
    // A file of that name blocks the folder, whereas a folder already there counts as success, so
    // repeating the call is harmless. With neither "a" nor "a/b" present, "a/b" is refused until
    // "a" is made.
    if (dir == Directory::Resource || files_.count({dir, key})) return false;
    if (folderExists(dir, key)) return true;
    if (!folderExists(dir, parentOf(key))) return false;
    folders_.insert({dir, key});
    return true;
}

bool FakeFiles::remove(Directory dir, std::string_view name) {
    FileName::check(name);
    if (name.empty()) throw InvalidFileName("cannot remove a file without a name");
    record("remove", dir, name);
    if (dir == Directory::Resource) return false;
    const std::string key(name);
    if (files_.erase({dir, key}) > 0) {
        unreadable_.erase({dir, key});
        return true;
    }
    if (!folders_.count({dir, key})) return false;
    // The slash in the prefix matters: "saves2/x" does not keep "saves" from being removed,
    // "saves/x" does.
    for (const auto& [k, content] : files_)
        if (k.first == dir && k.second.rfind(key + "/", 0) == 0) return false;  // not empty
    for (const auto& k : folders_)
        if (k.first == dir && k.second.rfind(key + "/", 0) == 0) return false;
    folders_.erase({dir, key});
    return true;
}

bool FakeFiles::rename(Directory dir, std::string_view from, std::string_view to) {
    FileName::check(from);
    FileName::check(to);
    if (from.empty() || to.empty()) throw InvalidFileName("cannot rename without both names");
    record("rename", dir, from);
    const std::string source(from), target(to);
    if (dir == Directory::Resource || !folderExists(dir, parentOf(target))) return false;
    // Goes through the public entry, so the log gains an "entry" call after the "rename".
    if (source == target) return entry(dir, source) != FileEntry::Missing;
    if (auto file = files_.find({dir, source}); file != files_.end()) {
        if (folders_.count({dir, target})) return false;
        // Replaces a file already at the target. Inserting into a std::map keeps iterators valid,
        // so the source can still be erased through its iterator afterwards.
        files_[{dir, target}] = std::move(file->second);
        files_.erase(file);
        // The mark follows the content: an unreadable source makes the target unreadable, and a
        // readable one clears a mark left by the file it replaced.
        if (unreadable_.erase({dir, source})) unreadable_.insert({dir, target});
        else unreadable_.erase({dir, target});
        return true;
    }
    // Unlike a file, a folder needs a free target, so two folders are never merged.
    if (!folders_.count({dir, source}) || entry(dir, target) != FileEntry::Missing) return false;
    if (target.rfind(source + "/", 0) == 0) return false;  // not into itself
    // The folder goes with everything in it.
    const auto moved = [&](const std::string& name) -> std::optional<std::string> {
        // Renaming "old" to "new" turns "old/x/1.txt" into "new/x/1.txt"; "older/1.txt" lacks the
        // "old/" prefix and keeps its name.
        if (name == source) return target;
        if (name.rfind(source + "/", 0) == 0) return target + name.substr(source.size());
        return std::nullopt;
    };
    // Map keys cannot be changed in place, so the map is rebuilt with the contents moved across.
    std::map<Key, std::string> files;
    for (auto& [key, content] : files_) {
        const auto renamed = key.first == dir ? moved(key.second) : std::nullopt;
        files[renamed ? Key{dir, *renamed} : key] = std::move(content);
    }
    files_ = std::move(files);
    // Subfolders and unreadable marks take their new names by the same rule, or they would stay
    // behind under the old folder.
    for (auto* keys : {&folders_, &unreadable_}) {
        std::set<Key> renamedKeys;
        for (const auto& key : *keys) {
            const auto renamed = key.first == dir ? moved(key.second) : std::nullopt;
            renamedKeys.insert(renamed ? Key{dir, *renamed} : key);
        }
        *keys = std::move(renamedKeys);
    }
    return true;
}

void FakeFiles::addResource(const std::string& name, std::string content) {
    FileName::check(name);
    // Climbs from the nearest folder to the top: "a/b/c.png" adds "a/b", then "a". Storing
    // directly, without write, gets past the read-only rule and leaves the call log untouched.
    for (std::string folder = parentOf(name); !folder.empty(); folder = parentOf(folder))
        folders_.insert({Directory::Resource, folder});
    files_[{Directory::Resource, name}] = std::move(content);
}

std::map<std::string, std::string> FakeFiles::filesIn(Directory dir) const {
    std::map<std::string, std::string> out;
    for (const auto& [key, content] : files_)
        if (key.first == dir) out[key.second] = content;
    return out;
}

}  // namespace engine

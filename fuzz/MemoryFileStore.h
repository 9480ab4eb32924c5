/*
 * Files live in a map and folders in a set, both keyed by directory and name, and the calls are
 * answered from those two. A name is never made both: createFolder refuses one held by a file, and
 * writeContent and rename refuse one held by a folder. Folders must be created parent first, since
 * a new folder or a write under an absent parent is refused.
 */
#pragma once
// A FileStore held in memory, so that the fuzz targets run without touching the disk.
#include "game/core/Analytics.h"
#include "game/core/ConsoleLog.h"
#include "game/core/FileStore.h"

#include <map>
#include <set>
#include <string>
#include <utility>

namespace fuzzing {

class MemoryFileStore : public core::FileStore {
public:
    core::Entry entry(core::Directory directory, const std::string& name) override {
        if (files_.count({directory, name})) return core::Entry::File;
        return folders_.count({directory, name}) ? core::Entry::NotAFile : core::Entry::Missing;
    }
    bool createFolder(core::Directory directory, const std::string& name) override {
        if (!parentExists(directory, name) || files_.count({directory, name})) return false;
        // Creating a folder that is already there changes nothing and still succeeds.
        folders_.insert({directory, name});
        return true;
    }
    // The directory plays no part, so a name gives the same path in every directory, whether or
    // not it exists.
    std::optional<std::string> resolvePath(core::Directory, const std::string& name) override { return "/memory/" + name; }

protected:
    std::optional<std::string> readContent(core::Directory directory, const std::string& name) override {
        const auto found = files_.find({directory, name});
        if (found == files_.end()) return std::nullopt;
        return found->second;
    }
    bool writeContent(core::Directory directory, const std::string& name, const std::string& content,
                      std::string*) override {
        if (!parentExists(directory, name) || folders_.count({directory, name})) return false;
        files_[{directory, name}] = content;
        return true;
    }
    bool isReadable(core::Directory directory, const std::string& name) override {
        return files_.count({directory, name}) > 0;
    }
    bool removeFile(core::Directory directory, const std::string& name) override {
        return files_.erase({directory, name}) > 0;
    }
    // Files only: the fuzz targets never put a folder where a file belongs.
    bool rename(core::Directory directory, const std::string& from, const std::string& to) override {
        const auto found = files_.find({directory, from});
        if (found == files_.end() || folders_.count({directory, to})) return false;
        std::string content = std::move(found->second);
        // The content is moved out before the erase, so renaming a file to its own name puts it
        // back intact. A file already at the new name is replaced.
        files_.erase(found);
        files_[{directory, to}] = std::move(content);
        return true;
    }

private:
    // For "a/b/c" the folder "a/b" must be there; a name without a slash needs none.
    bool parentExists(core::Directory directory, const std::string& name) const {
        const auto slash = name.rfind('/');
        return slash == std::string::npos || folders_.count({directory, name.substr(0, slash)}) > 0;
    }

    std::map<std::pair<core::Directory, std::string>, std::string> files_;
    std::set<std::pair<core::Directory, std::string>> folders_;
};

class SilentLog : public core::ConsoleLog {
public:
    void print(const std::string&) override {}
};

class SilentAnalytics : public core::Analytics {
public:
    void logEvent(const std::string&) override {}
};

}  // namespace fuzzing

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
    std::optional<std::string> readFile(core::Directory directory, const std::string& name) override {
        const auto found = files_.find({directory, name});
        if (found == files_.end()) return std::nullopt;
        return found->second;
    }
    bool writeFile(core::Directory directory, const std::string& name, const std::string& content) override {
        if (!parentExists(directory, name)) return false;
        files_[{directory, name}] = content;
        return true;
    }
    bool exists(core::Directory directory, const std::string& name) override { return files_.count({directory, name}) > 0; }
    bool remove(core::Directory directory, const std::string& name) override { return files_.erase({directory, name}) > 0; }
    bool moveFile(core::Directory directory, const std::string& from, const std::string& to) override {
        const auto found = files_.find({directory, from});
        if (found == files_.end()) return false;
        std::string content = std::move(found->second);
        files_.erase(found);
        files_[{directory, to}] = std::move(content);
        return true;
    }
    bool createFolder(core::Directory directory, const std::string& name) override {
        if (!parentExists(directory, name)) return false;
        folders_.insert({directory, name});
        return true;
    }
    std::optional<std::string> resolvePath(core::Directory, const std::string& name) override { return "/memory/" + name; }

private:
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

#include "engine/testing/fakes/FakeFiles.h"

#include <fstream>

namespace engine {
namespace {

std::string parentOf(const std::string& name) {
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash);
}

}  // namespace

void FakeFiles::record(const char* operation, Directory dir, std::string_view name) const {
    calls_.push_back({operation, dir, std::string(name)});
}

bool FakeFiles::folderExists(Directory dir, const std::string& name) const {
    return name.empty() || folders_.count({dir, name}) > 0;
}

std::filesystem::path FakeFiles::pathFor(Directory dir, std::string_view name) const {
    FileName::check(name);
    const auto mirror = mirrors_.find(dir);
    std::filesystem::path base =
        mirror != mirrors_.end() ? mirror->second : std::filesystem::path("/fake") / std::string(directoryName(dir));
    return name.empty() ? base : base / std::string(name);
}

std::optional<std::string> FakeFiles::read(Directory dir, std::string_view name) const {
    FileName::check(name);
    record("read", dir, name);
    auto it = files_.find({dir, std::string(name)});
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

bool FakeFiles::write(Directory dir, std::string_view name, std::string_view content) {
    FileName::check(name);
    if (name.empty()) throw InvalidFileName("cannot write a file without a name");
    record("write", dir, name);
    const std::string key(name);
    if (writesFail_ || dir == Directory::Resource || !folderExists(dir, parentOf(key)) || folders_.count({dir, key}))
        return false;
    files_[{dir, key}] = std::string(content);
    if (mirrors_.count(dir)) {
        const std::filesystem::path copy = pathFor(dir, name);
        std::filesystem::create_directories(copy.parent_path());
        std::ofstream(copy, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    return true;
}

bool FakeFiles::exists(Directory dir, std::string_view name) const {
    FileName::check(name);
    record("exists", dir, name);
    return files_.count({dir, std::string(name)}) > 0;
}

bool FakeFiles::createDirectory(Directory dir, std::string_view name) {
    FileName::check(name);
    if (name.empty()) throw InvalidFileName("cannot create a folder without a name");
    record("createDirectory", dir, name);
    const std::string key(name);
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
    if (files_.erase({dir, key}) > 0) return true;
    if (!folders_.count({dir, key})) return false;
    for (const auto& [k, content] : files_)
        if (k.first == dir && k.second.rfind(key + "/", 0) == 0) return false;  // not empty
    for (const auto& k : folders_)
        if (k.first == dir && k.second.rfind(key + "/", 0) == 0) return false;
    folders_.erase({dir, key});
    return true;
}

void FakeFiles::addResource(const std::string& name, std::string content) {
    FileName::check(name);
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

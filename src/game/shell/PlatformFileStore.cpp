#include "game/shell/PlatformFileStore.h"

#include "engine/platform/FileName.h"

namespace shell {

engine::Directory PlatformFileStore::toPlatform(core::Directory directory) {
    switch (directory) {
        case core::Directory::Documents: return engine::Directory::Documents;
        case core::Directory::Caches: return engine::Directory::Caches;
        case core::Directory::Temporary: return engine::Directory::Temporary;
        case core::Directory::Resource: return engine::Directory::Resource;
    }
    return engine::Directory::Documents;  // never reached: acceptable() refuses the rest
}

bool PlatformFileStore::acceptable(core::Directory directory, const std::string& name) {
    // The empty name stands for the directory itself on the platform side; no file has it.
    return core::isStandardDirectory(directory) && !name.empty() && !engine::FileName::problem(name);
}

std::optional<std::string> PlatformFileStore::readFile(core::Directory directory, const std::string& name) {
    if (!acceptable(directory, name)) return std::nullopt;
    return files_.read(toPlatform(directory), name);
}

bool PlatformFileStore::writeFile(core::Directory directory, const std::string& name, const std::string& content) {
    if (!acceptable(directory, name)) return false;
    return files_.write(toPlatform(directory), name, content);
}

bool PlatformFileStore::exists(core::Directory directory, const std::string& name) {
    if (!acceptable(directory, name)) return false;
    return files_.exists(toPlatform(directory), name);
}

bool PlatformFileStore::remove(core::Directory directory, const std::string& name) {
    if (!acceptable(directory, name)) return false;
    if (!files_.exists(toPlatform(directory), name)) return false;  // files only, never a folder
    return files_.remove(toPlatform(directory), name);
}

bool PlatformFileStore::moveFile(core::Directory directory, const std::string& from, const std::string& to) {
    if (!acceptable(directory, from) || !acceptable(directory, to)) return false;
    if (from == to) return files_.exists(toPlatform(directory), from);
    const auto content = files_.read(toPlatform(directory), from);
    if (!content) return false;
    if (!files_.write(toPlatform(directory), to, *content)) return false;
    return files_.remove(toPlatform(directory), from);
}

bool PlatformFileStore::createFolder(core::Directory directory, const std::string& name) {
    if (!acceptable(directory, name)) return false;
    return files_.createDirectory(toPlatform(directory), name);
}

std::optional<std::string> PlatformFileStore::resolvePath(core::Directory directory, const std::string& name) {
    if (!acceptable(directory, name)) return std::nullopt;
    return files_.pathFor(toPlatform(directory), name).string();
}

}  // namespace shell

/*
 * Each file operation follows the same path: acceptable() checks the directory and name,
 * toPlatform() translates the directory, and the call goes on to the files service. A refused
 * request never reaches the service and gets the operation's ordinary failure answer: no value,
 * false or Missing. Nothing is cached here, so answers come from the service at each call.
 */
#include "game/shell/PlatformFileStore.h"

#include "engine/platform/FileName.h"

namespace shell {

// Mapped case by case rather than cast, so the two enumerations need not share their numbers. A
// directory added to the core needs a case here, or it would fall through to Documents.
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

std::optional<std::string> PlatformFileStore::readContent(core::Directory directory, const std::string& name) {
    if (!acceptable(directory, name)) return std::nullopt;
    return files_.read(toPlatform(directory), name);
}

bool PlatformFileStore::writeContent(core::Directory directory, const std::string& name, const std::string& content,
                                     std::string* why) {
    if (!acceptable(directory, name)) {
        // The service is not asked about a refused name, so the reason has to be filled in here;
        // callers may pass null when they do not want one.
        if (why) *why = "the name is refused";
        return false;
    }
    return files_.write(toPlatform(directory), name, content, why);
}

bool PlatformFileStore::isReadable(core::Directory directory, const std::string& name) {
    if (!acceptable(directory, name)) return false;
    return files_.exists(toPlatform(directory), name);
}

core::Entry PlatformFileStore::entry(core::Directory directory, const std::string& name) {
    if (!acceptable(directory, name)) return core::Entry::Missing;
    switch (files_.entry(toPlatform(directory), name)) {
        case engine::FileEntry::Missing: return core::Entry::Missing;
        case engine::FileEntry::File: return core::Entry::File;
        case engine::FileEntry::NotAFile: return core::Entry::NotAFile;
    }
    return core::Entry::Missing;
}

bool PlatformFileStore::removeFile(core::Directory directory, const std::string& name) {
    if (!acceptable(directory, name)) return false;
    // Looking at the entry first makes a folder or a missing name answer false without remove
    // being called.
    if (files_.entry(toPlatform(directory), name) != engine::FileEntry::File) return false;
    return files_.remove(toPlatform(directory), name);
}

bool PlatformFileStore::rename(core::Directory directory, const std::string& from, const std::string& to) {
    // Both names are checked, since the target could be refused even when the source is fine.
    if (!acceptable(directory, from) || !acceptable(directory, to)) return false;
    // Renaming something to its own name changes nothing: the answer is true when a file or folder
    // is there, and false when it is missing.
    if (from == to) return files_.entry(toPlatform(directory), from) != engine::FileEntry::Missing;
    return files_.rename(toPlatform(directory), from, to);
}

bool PlatformFileStore::createFolder(core::Directory directory, const std::string& name) {
    if (!acceptable(directory, name)) return false;
    return files_.createDirectory(toPlatform(directory), name);
}

std::optional<std::string> PlatformFileStore::resolvePath(core::Directory directory, const std::string& name) {
    // Only the name is judged; whether anything exists at the path is not checked here.
    if (!acceptable(directory, name)) return std::nullopt;
    return files_.pathFor(toPlatform(directory), name).string();
}

}  // namespace shell

/*
 * Maps a directory and a name to a path, and reads or changes what is there. Reads go through
 * pathFor, changes through writablePath, which also refuses empty names and the resource
 * directory. File system failures come back as results or log lines, while a refused name throws.
 * Contents are handled by WholeFile and AtomicFile.
 */
#include "engine/desktop/DesktopFiles.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "engine/desktop/AtomicFile.h"
#include "engine/desktop/WholeFile.h"

namespace engine {

DesktopFiles::DesktopFiles(DesktopDirectories dirs, PlatformLog log) : dirs_(std::move(dirs)), log_(std::move(log)) {
    // The resource and platform folders are not created here. A failure is only logged, so
    // construction succeeds and later calls on that folder fail by themselves.
    for (const auto* folder : {&dirs_.documents, &dirs_.caches, &dirs_.temporary}) {
        std::error_code ec;
        std::filesystem::create_directories(*folder, ec);
        if (ec) log_("files: cannot create " + folder->string() + ": " + ec.message());
    }
}

const std::filesystem::path& DesktopFiles::base(Directory dir) const {
    switch (dir) {
        case Directory::Documents: return dirs_.documents;
        case Directory::Caches: return dirs_.caches;
        case Directory::Temporary: return dirs_.temporary;
        case Directory::Resource: return dirs_.resource;
    }
    // Reached only by a value outside the four cases.
    return dirs_.documents;
}

std::filesystem::path DesktopFiles::pathFor(Directory dir, std::string_view name) const {
    FileName::check(name);
    // An empty name means the directory itself, which suits reading but not changing.
    if (name.empty()) return base(dir);
    return base(dir) / std::filesystem::path(name);
}

std::filesystem::path DesktopFiles::writablePath(Directory dir, std::string_view name, const char* what,
                                                std::string* why) const {
    // The name is judged before the directory, so a bad or empty name throws even for resources.
    // An empty one would otherwise point remove or rename at the base folder.
    FileName::check(name);
    if (name.empty()) throw InvalidFileName(std::string("cannot ") + what + " a file without a name");
    if (dir == Directory::Resource) {
        // what is a verb phrase that completes the message, such as "write" or "rename to".
        const std::string reason =
            std::string("cannot ") + what + " \"" + std::string(name) + "\": the resources are read-only";
        if (why) *why = reason;
        else log_("files: " + reason);
        return {};
    }
    return pathFor(dir, name);
}

std::optional<std::string> DesktopFiles::read(Directory dir, std::string_view name) const {
    return WholeFile::read(pathFor(dir, name));
}

bool DesktopFiles::write(Directory dir, std::string_view name, std::string_view content, std::string* error) {
    // An empty path means the refusal was already put in *error or logged, so nothing is added
    // here.
    const auto path = writablePath(dir, name, "write", error);
    if (path.empty()) return false;
    std::string why;
    if (AtomicFile::write(path, content, &why)) return true;
    // The reason goes to the caller or to the log, not to both.
    if (error) *error = why;
    else log_("files: " + why);
    return false;
}

bool DesktopFiles::exists(Directory dir, std::string_view name) const {
    return WholeFile::canRead(pathFor(dir, name));
}

FileEntry DesktopFiles::entry(Directory dir, std::string_view name) const {
    return WholeFile::entryAt(pathFor(dir, name));
}

bool DesktopFiles::createDirectory(Directory dir, std::string_view name) {
    const auto path = writablePath(dir, name, "create the folder");
    if (path.empty()) return false;
    // mkdir makes one level only: a missing parent fails with ENOENT and nothing is made.
    if (::mkdir(path.c_str(), 0755) == 0) return true;
    std::error_code ec;
    // An existing folder counts as success, an existing file does not. errno is tested first,
    // before is_directory can change it.
    return errno == EEXIST && std::filesystem::is_directory(path, ec);
}

bool DesktopFiles::remove(Directory dir, std::string_view name) {
    const auto path = writablePath(dir, name, "remove");
    if (path.empty()) return false;
    std::error_code ec;
    // Takes a file or an empty folder. False covers both a failure and nothing being there.
    return std::filesystem::remove(path, ec);
}

bool DesktopFiles::rename(Directory dir, std::string_view from, std::string_view to) {
    // Both names are checked before anything moves. An existing target file is replaced.
    const auto source = writablePath(dir, from, "rename");
    const auto target = writablePath(dir, to, "rename to");
    if (source.empty() || target.empty()) return false;
    std::error_code ec;
    std::filesystem::rename(source, target, ec);
    return !ec;
}

size_t DesktopFiles::removeStaleTemporaries() {
    size_t removed = 0;
    // Covers platform too, where other records are written, but not the read-only resources.
    for (const auto* folder : {&dirs_.documents, &dirs_.caches, &dirs_.temporary, &dirs_.platform}) {
        removed += AtomicFile::removeLeftovers(*folder);
    }
    if (removed > 0) {
        log_("files: removed " + std::to_string(removed) + " temporary file(s) left by writes that were cut short");
    }
    return removed;
}

}  // namespace engine

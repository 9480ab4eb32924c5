#include "engine/desktop/DesktopFiles.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/desktop/AtomicFile.h"

namespace engine {

DesktopFiles::DesktopFiles(DesktopDirectories dirs, PlatformLog log) : dirs_(std::move(dirs)), log_(std::move(log)) {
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
    return dirs_.documents;
}

std::filesystem::path DesktopFiles::pathFor(Directory dir, std::string_view name) const {
    FileName::check(name);
    if (name.empty()) return base(dir);
    return base(dir) / std::filesystem::path(name);
}

std::filesystem::path DesktopFiles::writablePath(Directory dir, std::string_view name, const char* what) const {
    FileName::check(name);
    if (name.empty()) throw InvalidFileName(std::string("cannot ") + what + " a file without a name");
    if (dir == Directory::Resource) {
        log_(std::string("files: cannot ") + what + " \"" + std::string(name) + "\": the resources are read-only");
        return {};
    }
    return pathFor(dir, name);
}

std::optional<std::string> DesktopFiles::read(Directory dir, std::string_view name) const {
    const auto path = pathFor(dir, name);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return content;
}

bool DesktopFiles::write(Directory dir, std::string_view name, std::string_view content) {
    const auto path = writablePath(dir, name, "write");
    if (path.empty()) return false;
    std::string error;
    if (AtomicFile::write(path, content, &error)) return true;
    log_("files: " + error);
    return false;
}

bool DesktopFiles::exists(Directory dir, std::string_view name) const {
    const auto path = pathFor(dir, name);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    return static_cast<bool>(in);
}

bool DesktopFiles::createDirectory(Directory dir, std::string_view name) {
    const auto path = writablePath(dir, name, "create the folder");
    if (path.empty()) return false;
    // mkdir makes one level only: a missing parent fails with ENOENT and nothing is made.
    if (::mkdir(path.c_str(), 0755) == 0) return true;
    std::error_code ec;
    return errno == EEXIST && std::filesystem::is_directory(path, ec);
}

bool DesktopFiles::remove(Directory dir, std::string_view name) {
    const auto path = writablePath(dir, name, "remove");
    if (path.empty()) return false;
    std::error_code ec;
    return std::filesystem::remove(path, ec);
}

}  // namespace engine

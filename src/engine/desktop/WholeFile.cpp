/*
 * Reads files through raw POSIX descriptors, with errno carrying the reason from the failing step
 * to the message. Reading and the readability check share one opening helper that accepts regular
 * files alone, so a folder or pipe is refused before any byte is read. The lookup of what stands
 * at a path goes by file status instead and opens nothing.
 */
#include "engine/desktop/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::WholeFile {
namespace {

// Opens a plain file for reading; -1 (and errno) otherwise. Non-blocking, so that a pipe in
// the file's place cannot stall the game.
int openPlainFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // The reason is settled before close, which may overwrite errno: EISDIR for a folder, else
        // EINVAL.
        const int why = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = why;
        return -1;
    }
    return fd;
}

std::optional<std::string> failed(const std::filesystem::path& file, const char* what, std::string* error) {
    if (error) *error = std::string(what) + " " + file.string() + ": " + std::strerror(errno);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> read(const std::filesystem::path& file, std::string* error) {
    const int fd = openPlainFile(file);
    if (fd < 0) return failed(file, "cannot open", error);
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // Zero means end of file, so an empty file answers an empty string, not nothing.
        if (n == 0) break;
        if (n < 0) {
            // A signal came before any byte was read; trying again loses nothing.
            if (errno == EINTR) continue;
            const int why = errno;
            ::close(fd);
            errno = why;
            return failed(file, "cannot read", error);
        }
        content.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return content;
}

bool canRead(const std::filesystem::path& file) {
    const int fd = openPlainFile(file);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

FileEntry entryAt(const std::filesystem::path& path) {
    std::error_code ec;
    // Links are followed, so a link to nothing counts as Missing.
    const auto status = std::filesystem::status(path, ec);
    switch (status.type()) {
        case std::filesystem::file_type::not_found: return FileEntry::Missing;
        case std::filesystem::file_type::regular: return FileEntry::File;
        case std::filesystem::file_type::none: return FileEntry::File;  // could not look: assume something is there
        default: return FileEntry::NotAFile;
    }
}

}  // namespace engine::WholeFile

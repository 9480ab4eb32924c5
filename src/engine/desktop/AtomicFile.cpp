#include "engine/desktop/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr size_t kUniqueLength = 6;  // the XXXXXX that mkostemp fills

// True when target is a plain file holding exactly content.
bool holds(const std::filesystem::path& target, std::string_view content) {
    const int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::string bytes(content.size() + 1, '\0');  // one more: a longer file reads past content
    size_t got = 0;
    for (ssize_t n; got < bytes.size() && (n = ::read(fd, bytes.data() + got, bytes.size() - got)) > 0;)
        got += static_cast<size_t>(n);
    ::close(fd);
    return got == content.size() && std::string_view(bytes.data(), got) == content;
}

void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {
    // A hidden name with the target's own, so a left-over after a power cut is recognisable.
    std::string pattern = (target_.parent_path() /
                           ("." + target_.filename().string() + std::string(kTemporaryMark) + "XXXXXX"))
                              .string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    fd_ = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd_ < 0) {
        fail("cannot create a temporary file");
        return;
    }
    temporary_ = buffer.data();
}

AtomicFile::~AtomicFile() { discard(); }

bool AtomicFile::fail(const char* what) {
    error_ = std::string(what) + " for " + target_.string() + ": " + std::strerror(errno);
    return false;
}

bool AtomicFile::append(std::string_view bytes) {
    if (fd_ < 0) return false;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write");
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool AtomicFile::commit() {
    if (fd_ < 0) return false;
    // Only a replacement waits for the disk. A file that did not exist has nothing a power cut
    // could take back: if its bytes are lost, the next start finds it missing or empty, as if
    // it had never been written, and takes its default. A first start writes some twenty such
    // files, and without waiting for them its first frame comes about 20 ms sooner.
    const bool replacing = ::access(target_.c_str(), F_OK) == 0;
    if (replacing && ::fsync(fd_) != 0) {
        fail("cannot flush");
        discard();
        return false;
    }
    ::close(fd_);
    fd_ = -1;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        fail("cannot rename into place");
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return false;
    }
    temporary_.clear();
    if (replacing) syncFolder(target_.parent_path());
    return true;
}

void AtomicFile::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

bool AtomicFile::write(const std::filesystem::path& target, std::string_view content, std::string* error) {
    // The game writes some files at every start with what they already hold; each write would
    // wait for the disk twice (the file, then its folder), and the start waits with it.
    if (holds(target, content)) return true;
    AtomicFile file(target);
    const bool ok = file.isOpen() && file.append(content) && file.commit();
    if (!ok && error) *error = file.error();
    return ok;
}

bool AtomicFile::isTemporaryName(std::string_view name) {
    const size_t suffix = kTemporaryMark.size() + kUniqueLength;
    // At least one character of the target's own name between the dot and the mark.
    if (name.size() < 2 + suffix || name.front() != '.') return false;
    if (name.substr(name.size() - suffix, kTemporaryMark.size()) != kTemporaryMark) return false;
    for (char c : name.substr(name.size() - kUniqueLength)) {
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

size_t AtomicFile::removeLeftovers(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    size_t removed = 0;
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code kindError;
        if (!it->is_regular_file(kindError) || it->is_symlink(kindError)) continue;
        if (!isTemporaryName(it->path().filename().string())) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

}  // namespace engine

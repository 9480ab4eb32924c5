#pragma once
// Writing a file so that a crash or a kill at any moment leaves either the old content or
// the new one: the bytes go to a temporary file in the same folder, which is flushed to the
// disk and then renamed over the target (a new file is not flushed: see commit()). The
// player's progress lives in such files.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // Opens a temporary file beside target; check isOpen().
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();  // discards the temporary file unless commit() succeeded
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    bool append(std::string_view bytes);
    // Renames the temporary file over the target; when it replaces one, the file and then the
    // folder are flushed to the disk first. False (and the target left as it was) on any
    // failure.
    bool commit();
    // Drops the temporary file; the target is left as it was.
    void discard();

    const std::string& error() const { return error_; }

    // The whole file in one go; a target that already holds exactly content is left alone.
    static bool write(const std::filesystem::path& target, std::string_view content, std::string* error = nullptr);

    // True for the names this writer gives its temporary files: "." + the target's name +
    // ".tmp-" + six letters or digits.
    static bool isTemporaryName(std::string_view name);

    // Removes the temporary files that writes cut short by a crash or a kill left in folder
    // and the folders below it, and answers how many went. Only names of this writer's own
    // pattern are touched, only plain files, and links are not followed. Run it at start,
    // before anything writes: it cannot tell a left-over from a write still under way.
    static size_t removeLeftovers(const std::filesystem::path& folder);

private:
    bool fail(const char* what);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    std::string error_;
};

}  // namespace engine

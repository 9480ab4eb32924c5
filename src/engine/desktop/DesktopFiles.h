#pragma once
// Files on the desktop: the four standard directories of XdgDirectories, made on start.
#include "engine/desktop/XdgDirectories.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlatformLog.h"

namespace engine {

class DesktopFiles : public Files {
public:
    // Creates documents, caches and temporary (and their parents) when missing.
    explicit DesktopFiles(DesktopDirectories dirs, PlatformLog log = stderrLog());

    std::filesystem::path pathFor(Directory dir, std::string_view name) const override;
    std::optional<std::string> read(Directory dir, std::string_view name) const override;
    bool write(Directory dir, std::string_view name, std::string_view content,
               std::string* error = nullptr) override;
    bool exists(Directory dir, std::string_view name) const override;
    FileEntry entry(Directory dir, std::string_view name) const override;
    bool createDirectory(Directory dir, std::string_view name) override;
    bool remove(Directory dir, std::string_view name) override;
    bool rename(Directory dir, std::string_view from, std::string_view to) override;

    // Removes what writes cut short by a crash or a kill left behind: the temporary files of
    // AtomicFile in the game's own folders (documents, caches, temporary and the platform's
    // records) and below them, nothing else. The desktop start-up runs it once, before the
    // game writes anything. Answers how many were removed, and logs a line when there were.
    size_t removeStaleTemporaries();

    const DesktopDirectories& directories() const { return dirs_; }

private:
    const std::filesystem::path& base(Directory dir) const;
    // A path for a change: throws for a refused name, empty (with the reason in *why when
    // given, logged otherwise) for the read-only resources.
    std::filesystem::path writablePath(Directory dir, std::string_view name, const char* what,
                                       std::string* why = nullptr) const;

    DesktopDirectories dirs_;
    PlatformLog log_;
};

}  // namespace engine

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
    bool write(Directory dir, std::string_view name, std::string_view content) override;
    bool exists(Directory dir, std::string_view name) const override;
    bool createDirectory(Directory dir, std::string_view name) override;
    bool remove(Directory dir, std::string_view name) override;

    const DesktopDirectories& directories() const { return dirs_; }

private:
    const std::filesystem::path& base(Directory dir) const;
    // A path for a change: throws for a refused name, empty for the read-only resources.
    std::filesystem::path writablePath(Directory dir, std::string_view name, const char* what) const;

    DesktopDirectories dirs_;
    PlatformLog log_;
};

}  // namespace engine

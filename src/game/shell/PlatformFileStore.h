#pragma once
// The puzzle core's file store served by the platform's files service, so that the table store
// and every record reach the device's real directories (or the fake of tests). A name the
// platform refuses (one that would leave its directory) is refused here too, as the core's
// store contract asks: reads give no value and changes answer false, nothing is thrown.
#include "engine/platform/Files.h"
#include "game/core/FileStore.h"

namespace shell {

class PlatformFileStore : public core::FileStore {
public:
    explicit PlatformFileStore(engine::Files& files) : files_(files) {}

    std::optional<std::string> readFile(core::Directory directory, const std::string& name) override;
    bool writeFile(core::Directory directory, const std::string& name, const std::string& content) override;
    bool exists(core::Directory directory, const std::string& name) override;
    bool remove(core::Directory directory, const std::string& name) override;
    // Writes the target whole (atomically) and then removes the source, so that a crash in
    // between leaves both copies rather than none.
    bool moveFile(core::Directory directory, const std::string& from, const std::string& to) override;
    bool createFolder(core::Directory directory, const std::string& name) override;
    std::optional<std::string> resolvePath(core::Directory directory, const std::string& name) override;

    static engine::Directory toPlatform(core::Directory directory);

private:
    // False for a directory outside the four or a name the platform would refuse.
    static bool acceptable(core::Directory directory, const std::string& name);

    engine::Files& files_;
};

}  // namespace shell

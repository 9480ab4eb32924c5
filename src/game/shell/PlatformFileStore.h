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

    core::Entry entry(core::Directory directory, const std::string& name) override;
    bool createFolder(core::Directory directory, const std::string& name) override;
    std::optional<std::string> resolvePath(core::Directory directory, const std::string& name) override;

    static engine::Directory toPlatform(core::Directory directory);

protected:
    std::optional<std::string> readContent(core::Directory directory, const std::string& name) override;
    bool writeContent(core::Directory directory, const std::string& name, const std::string& content,
                      std::string* why) override;
    bool isReadable(core::Directory directory, const std::string& name) override;
    // Files only, never a folder.
    bool removeFile(core::Directory directory, const std::string& name) override;
    // One rename on the device: the target is replaced at once, never left half made.
    bool rename(core::Directory directory, const std::string& from, const std::string& to) override;

private:
    // False for a directory outside the four or a name the platform would refuse.
    static bool acceptable(core::Directory directory, const std::string& name);

    engine::Files& files_;
};

}  // namespace shell

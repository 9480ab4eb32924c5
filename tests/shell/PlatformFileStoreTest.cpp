// The core's file store served by the desktop files service, on a temporary folder.
#include "core/support/TempFolder.h"
#include "engine/desktop/DesktopFiles.h"
#include "game/core/JsonFile.h"
#include "game/shell/PlatformFileStore.h"

#include <gtest/gtest.h>

namespace {

using core::Directory;

// Sets up the store over a real folder tree, so tests can compare its answers with what temp finds
// on disk. The members depend on each other in the order they are declared: temp gives the paths
// for desktop, and store is built on desktop.
class PlatformFiles : public ::testing::Test {
protected:
    PlatformFiles() {
        // Written through temp because the store refuses writes to Resource. The constructor body
        // runs after the members are initialised, so temp is ready here.
        temp.write("resource/assets/readme.txt", "resource text");
    }
    coretest::TempFolder temp;
    engine::DesktopFiles desktop{engine::DesktopDirectories{temp.path() / "documents", temp.path() / "caches",
                                                            temp.path() / "tmp", temp.path() / "resource",
                                                            temp.path() / "platform"},
                                 [](std::string_view) {}};
    shell::PlatformFileStore store{desktop};
};

TEST_F(PlatformFiles, EachDirectoryMapsToItsOwnFolder) {
    const std::vector<std::pair<Directory, std::string>> cases = {
        {Directory::Documents, "documents"}, {Directory::Caches, "caches"}, {Directory::Temporary, "tmp"}};
    for (const auto& [directory, folder] : cases) {
        // The content is the folder's own name, so a directory mapped to the wrong folder shows up
        // as the wrong text.
        ASSERT_TRUE(store.writeFile(directory, "note", folder));
        EXPECT_EQ(temp.read(folder + "/note"), folder);
        EXPECT_EQ(store.readFile(directory, "note"), folder);
        EXPECT_TRUE(store.exists(directory, "note"));
        EXPECT_EQ(store.resolvePath(directory, "note"), (temp.path() / folder / "note").string());
    }
    // Resource is checked apart from the others, since the write that begins each case above would
    // fail for it.
    EXPECT_EQ(store.readFile(Directory::Resource, "assets/readme.txt"), "resource text");
}

// The refused calls have to leave the bytes as they were, so the file is read back through temp
// and not only judged by the return values.
TEST_F(PlatformFiles, ResourcesAreReadOnly) {
    EXPECT_FALSE(store.writeFile(Directory::Resource, "assets/readme.txt", "changed"));
    EXPECT_FALSE(store.remove(Directory::Resource, "assets/readme.txt"));
    EXPECT_FALSE(store.createFolder(Directory::Resource, "new"));
    EXPECT_EQ(temp.read("resource/assets/readme.txt"), "resource text");
}

TEST_F(PlatformFiles, NamesThatLeaveTheirDirectoryAreRefusedWithoutThrowing) {
    // Gives the moves below an existing file, so that a refusal comes from the bad name and not
    // from a missing source. It also shows later that no refused call changed it.
    temp.write("documents/inside", "x");
    // Covers climbing out directly, climbing out after a subfolder, an absolute path, an embedded
    // NUL and an empty name. The explicit length 8 is needed for the NUL case: built from the
    // literal alone, the string would end at "bad".
    const std::vector<std::string> refused = {"../escape", "a/../../escape", "/etc/passwd", std::string("bad\0name", 8), ""};
    for (const std::string& name : refused) {
        EXPECT_NO_THROW({
            EXPECT_FALSE(store.writeFile(Directory::Documents, name, "x")) << name;
            EXPECT_FALSE(store.readFile(Directory::Documents, name)) << name;
            EXPECT_FALSE(store.exists(Directory::Documents, name)) << name;
            EXPECT_FALSE(store.remove(Directory::Documents, name)) << name;
            EXPECT_FALSE(store.createFolder(Directory::Documents, name)) << name;
            EXPECT_FALSE(store.resolvePath(Directory::Documents, name)) << name;
            EXPECT_FALSE(store.moveFile(Directory::Documents, "inside", name)) << name;
            EXPECT_FALSE(store.moveFile(Directory::Documents, name, "inside")) << name;
        });
    }
    // Both climbing names would resolve to this path, one level above documents, so a single check
    // covers them.
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "escape"));
    EXPECT_EQ(temp.read("documents/inside"), "x");
}

// A number cast to Directory that matches none of its values must give a plain failure, with no
// fallback to some real folder.
TEST_F(PlatformFiles, DirectoriesOutsideTheFourAreRefused) {
    const auto invalid = static_cast<Directory>(42);
    EXPECT_FALSE(store.writeFile(invalid, "note", "x"));
    EXPECT_FALSE(store.readFile(invalid, "note"));
    EXPECT_FALSE(store.exists(invalid, "note"));
}

// A folder needs an existing parent, so "NewGameState/en" fails until "NewGameState" is there.
// Making a folder that already exists counts as success, which lets callers repeat the call.
// Writing a file does not create its parent folder either.
TEST_F(PlatformFiles, FoldersAreMadeOneLevelAtATime) {
    EXPECT_FALSE(store.createFolder(Directory::Documents, "NewGameState/en"));
    EXPECT_TRUE(store.createFolder(Directory::Documents, "NewGameState"));
    EXPECT_TRUE(store.createFolder(Directory::Documents, "NewGameState"));  // already there
    EXPECT_TRUE(store.createFolder(Directory::Documents, "NewGameState/en"));
    EXPECT_TRUE(store.writeFile(Directory::Documents, "NewGameState/en/state", "{}"));
    EXPECT_FALSE(store.writeFile(Directory::Documents, "Missing/state", "{}"));
}

// The result tells whether a file was really removed: the first removal of "file" gives true and
// the second false. A folder gives false and stays in place, even when empty.
TEST_F(PlatformFiles, RemoveTakesFilesOnlyAndSaysWhetherOneWentAway) {
    ASSERT_TRUE(store.createFolder(Directory::Documents, "folder"));
    ASSERT_TRUE(store.writeFile(Directory::Documents, "file", "x"));
    EXPECT_FALSE(store.remove(Directory::Documents, "folder"));
    EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "documents/folder"));
    EXPECT_TRUE(store.remove(Directory::Documents, "file"));
    EXPECT_FALSE(store.remove(Directory::Documents, "file"));
    EXPECT_FALSE(store.exists(Directory::Documents, "file"));
}

TEST_F(PlatformFiles, MoveReplacesTheTargetAndRemovesTheSource) {
    ASSERT_TRUE(store.writeFile(Directory::Documents, "from", "new"));
    ASSERT_TRUE(store.writeFile(Directory::Documents, "to", "old"));
    EXPECT_TRUE(store.moveFile(Directory::Documents, "from", "to"));
    EXPECT_EQ(store.readFile(Directory::Documents, "to"), "new");
    EXPECT_FALSE(store.exists(Directory::Documents, "from"));
    // A failed move must not touch the target: "to" still holds "new" afterwards.
    EXPECT_FALSE(store.moveFile(Directory::Documents, "from", "to"));  // no source any more
    EXPECT_EQ(store.readFile(Directory::Documents, "to"), "new");
    // Source and target are the same here, so clearing the target first would destroy the only
    // copy.
    EXPECT_TRUE(store.moveFile(Directory::Documents, "to", "to"));  // onto itself keeps it
    EXPECT_EQ(store.readFile(Directory::Documents, "to"), "new");
}

TEST_F(PlatformFiles, TheTableStoreRoundTripsThroughIt) {
    // The accented word checks that text outside ASCII survives encoding, the trip to disk and
    // parsing.
    const core::Json value = {{"points", 12}, {"words", {"ARBRE", "ÉTÉ"}}};
    ASSERT_TRUE(store.writeFile(Directory::Documents, "state", core::JsonFile::encode(value)));
    EXPECT_EQ(core::JsonFile::read(store, Directory::Documents, "state"), value);
}

}  // namespace

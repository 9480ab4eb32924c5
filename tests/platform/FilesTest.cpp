/*
 * Checks on real folders which names may be used inside the game's directories, how DesktopFiles
 * writes and reads whole files there, and how AtomicFile replaces a target by way of a temporary
 * file beside it. The AtomicFile cases go from a single write to a child process killed halfway,
 * whose remains DesktopFiles then clears away. Each test that touches the disk works in its own
 * temporary folder, so the tests need no order among themselves. The forked children leave through
 * _exit, so that neither destructors nor the rest of the test run are carried out twice.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>

#include "engine/desktop/AtomicFile.h"
#include "engine/desktop/DesktopFiles.h"
#include "platform/TestSupport.h"

using namespace engine;

namespace {

TEST(FileName, RefusesNamesThatCouldLeaveTheirFolder) {
    struct Case {
        std::string name;
        const char* refusal;  // nullptr: accepted
    };
    // Only a component that is exactly ".." is refused: "..hidden/..x/y.." merely contains dots
    // and passes, while "a/.." fails even though it would lead nowhere outside. The last name is
    // built with its length, 9, because a plain literal would end at the NUL and arrive as the
    // harmless "guid".
    const Case cases[] = {
        {"newGameState1_0_8", nullptr},
        {"NewGameState/en/newGameState1_0_8", nullptr},
        {"MoreGameImage/fr/abc.png", nullptr},
        {"", nullptr},
        {"./userdefault.txt", nullptr},
        {"..hidden/..x/y..", nullptr},
        {"..", "\"..\""},
        {"../guidFile", "\"..\""},
        {"NewGameState/../../etc", "\"..\""},
        {"a/..", "\"..\""},
        {"/etc/passwd", "absolute"},
        {"/MoreGameImage/en/x.png", "absolute"},
        {std::string("guid\0File", 9), "NUL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto problem = FileName::problem(c.name);
        if (!c.refusal) {
            EXPECT_FALSE(problem.has_value()) << *problem;
            EXPECT_NO_THROW(FileName::check(c.name));
        } else {
            // An ASSERT, since the next line dereferences the optional; it ends the whole test at
            // the first name wrongly accepted.
            ASSERT_TRUE(problem.has_value());
            EXPECT_NE(problem->find(c.refusal), std::string::npos) << *problem;
            EXPECT_THROW(FileName::check(c.name), InvalidFileName);
        }
    }
    // The printed name shows the NUL rather than cutting the message short.
    EXPECT_NE(FileName::problem(std::string("a\0b", 3))->find("a\\x00b"), std::string::npos);
}

// The members are built in the order they are declared, and that order matters: dirs() needs the
// path of temp, and the sink given to files writes into log. Destruction runs backwards, so files
// goes before the log it reports to and before its folder is removed.
class DesktopFilesTest : public ::testing::Test {
protected:
    DesktopFilesTest() : files(dirs(), log.sink()) {}

    // Makes only the resource folder, with one file in it. The writable directories are left
    // unmade, so that finding them later proves that DesktopFiles created them.
    DesktopDirectories dirs() const {
        std::filesystem::create_directories(temp.path() / "resource");
        std::ofstream(temp.path() / "resource" / "languages.languages") << "{\"en\":1}";
        return {temp.path() / "data" / "documents", temp.path() / "cache" / "caches", temp.path() / "cache" / "tmp",
                temp.path() / "resource", temp.path() / "data" / "platform"};
    }

    platform_test::TempDir temp;
    platform_test::CapturedLog log;
    DesktopFiles files;
};

TEST_F(DesktopFilesTest, MakesTheWritableDirectoriesAndResolvesNamesInsideThem) {
    for (Directory d : {Directory::Documents, Directory::Caches, Directory::Temporary, Directory::Resource}) {
        SCOPED_TRACE(std::string(directoryName(d)));
        EXPECT_TRUE(std::filesystem::is_directory(files.pathFor(d, "")));
        // Two steps up from "a/b" must give the directory itself, which also pins down that an
        // empty name resolves to the bare directory with no trailing slash; paths compare by their
        // components, and a trailing slash would count as one.
        EXPECT_EQ(files.pathFor(d, "a/b").parent_path().parent_path(), files.pathFor(d, ""));
    }
    EXPECT_EQ(files.pathFor(Directory::Documents, "NewGameState/en/newGameState1_0_8"),
              temp.path() / "data/documents/NewGameState/en/newGameState1_0_8");
}

TEST_F(DesktopFilesTest, WritesAndReadsWholeFilesInFoldersThatExist) {
    // The folders are made first, one level at a time, because write does not create missing ones;
    // the next test relies on that refusal.
    ASSERT_TRUE(files.createDirectory(Directory::Documents, "NewGameState"));
    ASSERT_TRUE(files.createDirectory(Directory::Documents, "NewGameState/en"));
    const std::string text = "{\"points\":12,\"mot\":\"\xc3\xa9t\xc3\xa9\"}";
    ASSERT_TRUE(files.write(Directory::Documents, "NewGameState/en/newGameState1_0_8", text));
    EXPECT_EQ(files.read(Directory::Documents, "NewGameState/en/newGameState1_0_8"), text);
    // The second text is much shorter than the first, so a write that left the old tail in place
    // would be noticed when reading back.
    ASSERT_TRUE(files.write(Directory::Documents, "NewGameState/en/newGameState1_0_8", "[]"));
    EXPECT_EQ(files.read(Directory::Documents, "NewGameState/en/newGameState1_0_8"), "[]");
    // Binary content goes through unchanged.
    const std::string bytes("\x89PNG\0\r\n", 7);
    ASSERT_TRUE(files.write(Directory::Caches, "correctWord.png", bytes));
    EXPECT_EQ(files.read(Directory::Caches, "correctWord.png"), bytes);
    // No temporary file is left beside the targets.
    EXPECT_EQ(platform_test::listFolder(files.pathFor(Directory::Documents, "NewGameState/en")),
              std::vector<std::string>{"newGameState1_0_8"});
}

TEST_F(DesktopFilesTest, MissingFilesAndFoldersReadAsAbsent) {
    // A failed write must not leave half a path behind either, hence the check that the folder was
    // not created on the way. The folder's name has to appear in the log, as the bare false says
    // nothing about the cause.
    EXPECT_FALSE(files.write(Directory::Documents, "NoSuchFolder/file", "x"));
    EXPECT_FALSE(std::filesystem::exists(files.pathFor(Directory::Documents, "NoSuchFolder")));
    EXPECT_EQ(files.read(Directory::Documents, "nothing"), std::nullopt);
    EXPECT_FALSE(files.exists(Directory::Documents, "nothing"));
    ASSERT_TRUE(files.createDirectory(Directory::Documents, "MoreGameData"));
    EXPECT_FALSE(files.exists(Directory::Documents, "MoreGameData"));  // a folder is not a file
    EXPECT_EQ(files.read(Directory::Documents, "MoreGameData"), std::nullopt);
    EXPECT_TRUE(log.mentions("NoSuchFolder"));
}

// The child opens and fills a replacement but never commits it, and the parent then reads the
// target. Content written straight into the target would show up here as the half-written text.
TEST(AtomicFile, ACrashBeforeTheRenameLeavesTheOldContent) {
    platform_test::TempDir temp;
    const auto target = temp.path() / "newGameState1_0_8";
    ASSERT_TRUE(AtomicFile::write(target, "old progress"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicFile file(target);
        file.append("new progress, half writ");
        _exit(0);  // dies without committing or cleaning up, as a kill would
    }
    int status = 0;
    // Waits for the child to be gone before reading, otherwise the check could pass merely because
    // the child had not yet begun.
    waitpid(child, &status, 0);
    std::ifstream in(target);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "old progress");
}

// Tells a skipped write from a real one by the inode number. A replacement is a new file that
// exists beside the old one until the rename, so it cannot have the same number, whereas a skipped
// write leaves the number as it was.
TEST(AtomicFile, AFileThatAlreadyHoldsTheContentIsNotWrittenAgain) {
    platform_test::TempDir temp;
    const auto target = temp.path() / "creditsState";
    // Answers 0 when the target cannot be examined.
    const auto inode = [&] {
        struct stat s {};
        return ::stat(target.c_str(), &s) == 0 ? s.st_ino : 0;
    };
    const auto content = [&] {
        std::ifstream in(target);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    struct Case {
        const char* name;
        std::string content;
        bool replaced;  // a new file took the old one's place
    };
    const Case cases[] = {
        {"the same bytes", "{\"credits\":true}", false},
        {"a longer content starting alike", "{\"credits\":true}\n", true},
        {"a shorter one", "{\"credits\":true", true},
        {"as long, but other bytes", "{\"credits\":fals", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the starting content back, since the case before may have replaced it. The inode
        // has to be taken after this line, because this write may itself bring in a new file.
        ASSERT_TRUE(AtomicFile::write(target, "{\"credits\":true}"));
        const auto before = inode();
        EXPECT_TRUE(AtomicFile::write(target, c.content));
        EXPECT_EQ(content(), c.content);
        EXPECT_EQ(inode() != before, c.replaced);
    }
}

TEST(AtomicFile, DiscardingLeavesTheTargetAndNoTemporaryFile) {
    platform_test::TempDir temp;
    const auto target = temp.path() / "file";
    ASSERT_TRUE(AtomicFile::write(target, "one"));
    {
        // The inner scope ends without a commit, so the destructor has to drop the temporary file.
        // The listing afterwards includes hidden names and would show one left behind.
        AtomicFile file(target);
        ASSERT_TRUE(file.isOpen());
        ASSERT_TRUE(file.append("two"));
    }
    EXPECT_EQ(platform_test::listFolder(temp.path()), std::vector<std::string>{"file"});
    std::string error;
    // With the parent folder missing no temporary file can be created, so the write answers false
    // and the error text names the path.
    EXPECT_FALSE(AtomicFile::write(temp.path() / "missing" / "file", "x", &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

TEST(AtomicFile, OnlyItsOwnTemporaryNamesAreRecognised) {
    // A recognised name is a dot, a target name of at least one character, ".tmp-" and exactly six
    // letters or digits. In "..tmp-a1B2c3" nothing remains for the target name once the leading
    // dot and ".tmp-" are taken away. Strictness matters because whatever is recognised here may
    // be deleted by the cleanup.
    const std::pair<const char*, bool> cases[] = {
        {".newGameState1_0_8.tmp-a1B2c3", true},
        {".guidFile.tmp-ZZZZZZ", true},
        {".x.tmp-000000", true},
        {"newGameState1_0_8.tmp-a1B2c3", false},  // not hidden
        {"..tmp-a1B2c3", false},                  // no name of a target
        {".guidFile.tmp-a1B2c", false},           // five, not six
        {".guidFile.tmp-a1B2c3d", false},
        {".guidFile.tmp-a1B2-3", false},
        {".guidFile.unreadable", false},
        {".guidFile", false},
    };
    for (const auto& [name, recognised] : cases) {
        EXPECT_EQ(AtomicFile::isTemporaryName(name), recognised) << name;
    }
}

TEST(AtomicFile, LeftoversAreRemovedInEveryFolderBelowAndNothingElse) {
    platform_test::TempDir temp;
    const auto& root = temp.path();
    std::filesystem::create_directories(root / "NewGameState/en/cat0001");
    std::filesystem::create_directories(root / ".hidden");
    // Near misses that must survive: a name without the leading dot, and a record moved aside as
    // ".unreadable", which holds data worth keeping.
    const std::vector<std::string> kept = {"NewGameState/en/newGameState1_0_8", "NewGameState/en/cat0001/cat0001",
                                           ".hidden/notes", "guidFile.tmp-abcdef", ".guidFile.unreadable"};
    // One left-over at the top, two at different depths and one inside a hidden folder, so the
    // search has to go down everywhere.
    const std::vector<std::string> left = {".guidFile.tmp-abcdef", "NewGameState/en/.newGameState1_0_8.tmp-Q1w2E3",
                                           "NewGameState/en/cat0001/.cat0001.tmp-zzzzzz", ".hidden/.notes.tmp-123456"};
    for (const auto& name : kept) std::ofstream(root / name) << "kept";
    for (const auto& name : left) std::ofstream(root / name) << "half writ";
    // A folder and a link that merely look like left-overs stay: only plain files are taken.
    std::filesystem::create_directory(root / ".folder.tmp-abcdef");
    // The link points to a kept file that exists, so a check that followed links would take it for
    // a plain file. It has to be judged as the link it is.
    std::filesystem::create_symlink(root / "guidFile.tmp-abcdef", root / ".link.tmp-abcdef");

    EXPECT_EQ(AtomicFile::removeLeftovers(root), left.size());
    for (const auto& name : left) EXPECT_FALSE(std::filesystem::exists(root / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(root / name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(root / ".folder.tmp-abcdef"));
    EXPECT_TRUE(std::filesystem::is_symlink(root / ".link.tmp-abcdef"));
    // A root that does not exist counts as nothing removed and raises no error.
    EXPECT_EQ(AtomicFile::removeLeftovers(root / "no such folder"), 0u);
}

TEST(AtomicFile, AKilledWriteLeavesATemporaryFileThatTheNextStartRemoves) {
    platform_test::TempDir temp;
    const DesktopDirectories dirs{temp.path() / "documents", temp.path() / "caches", temp.path() / "tmp",
                                  temp.path() / "resource", temp.path() / "platform"};
    // The four writable directories each get one killed write. The resource folder is left out,
    // and here it does not even exist.
    for (const auto* folder : {&dirs.documents, &dirs.caches, &dirs.temporary, &dirs.platform}) {
        std::filesystem::create_directories(*folder);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            AtomicFile file(*folder / "record");
            file.append("half");
            _exit(0);  // as a kill would: no commit, no clean-up
        }
        waitpid(child, nullptr, 0);
        // The single entry is the temporary file, as "record" itself was never committed.
        ASSERT_EQ(platform_test::listFolder(*folder).size(), 1u);
    }
    platform_test::CapturedLog log;
    DesktopFiles files(dirs, log.sink());
    // One left-over in each of four folders makes 4. They are still there to be counted after the
    // constructor has run, so the removal happens in this call, and the log line carries the same
    // number.
    EXPECT_EQ(files.removeStaleTemporaries(), 4u);
    for (const auto* folder : {&dirs.documents, &dirs.caches, &dirs.temporary, &dirs.platform}) {
        EXPECT_EQ(platform_test::listFolder(*folder), std::vector<std::string>{}) << *folder;
    }
    EXPECT_TRUE(log.mentions("removed 4 temporary file(s)"));
}

}  // namespace

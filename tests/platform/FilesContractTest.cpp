// The rules every Files implementation keeps, checked on the desktop one and on the fake
// that the game's tests use, so that the fake cannot drift from the real thing.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include "engine/desktop/DesktopFiles.h"
#include "engine/testing/fakes/FakeFiles.h"
#include "platform/TestSupport.h"

using namespace engine;

namespace {

// Pairs one Files implementation with the temporary folder it may use. Members are destroyed in
// reverse order, so files goes before temp and the folder outlives the implementation working in
// it.
struct FilesUnderTest {
    platform_test::TempDir temp;
    std::unique_ptr<Files> files;
    // Makes a document that is there but fails to read, as an I/O error would. Permission
    // bits do not stop root, who runs CI, so the desktop's file is a link to a file of the
    // kernel that answers every read of it with EIO.
    std::function<void(const std::string& name)> makeUnreadable;
};

std::unique_ptr<FilesUnderTest> desktop() {
    auto t = std::make_unique<FilesUnderTest>();
    std::filesystem::create_directories(t->temp.path() / "resource/languages");
    // Written straight to disk, because Files refuses writes to the resources. The unnamed stream
    // closes at the end of the statement, so the content is complete before anything reads it.
    std::ofstream(t->temp.path() / "resource/languages/languages.languages") << "{}";
    t->files = std::make_unique<DesktopFiles>(
        DesktopDirectories{t->temp.path() / "documents", t->temp.path() / "caches", t->temp.path() / "tmp",
                           t->temp.path() / "resource", t->temp.path() / "platform"},
        [](std::string_view) {});
    // The raw pointer stays good after the return: moving the unique_ptr out does not move the
    // struct it points to. The function must not be called once the struct is gone, which holds as
    // the struct owns it.
    auto* under = t.get();
    t->makeUnreadable = [under](const std::string& name) {
        std::filesystem::create_symlink("/proc/self/mem", under->files->pathFor(Directory::Documents, name));
    };
    return t;
}

std::unique_ptr<FilesUnderTest> fake() {
    auto t = std::make_unique<FilesUnderTest>();
    auto files = std::make_unique<FakeFiles>();
    files->addResource("languages/languages.languages", "{}");
    // Taken before ownership moves into the Files pointer, because the function below needs the
    // fake's own type to call failReading(). The move leaves the object where it is, so the
    // pointer stays valid.
    auto* fake = files.get();
    t->makeUnreadable = [fake](const std::string& name) {
        // The write has to come first: a successful write makes a file readable again and would
        // undo the mark set by failReading().
        fake->write(Directory::Documents, name, "{\"tutorial\": 0}");
        fake->failReading(Directory::Documents, name);
    };
    t->files = std::move(files);
    return t;
}

class FilesContract : public ::testing::TestWithParam<std::string> {
protected:
    // Each test starts with a new implementation and an empty set of documents. files is borrowed
    // from under and must not be used after it is gone. Any parameter other than "desktop" selects
    // the fake.
    void SetUp() override {
        under = GetParam() == "desktop" ? desktop() : fake();
        files = under->files.get();
    }
    std::unique_ptr<FilesUnderTest> under;
    Files* files = nullptr;
};

TEST_P(FilesContract, FoldersAreMadeOneLevelAtATimeAndFilesOnlyGoIntoThem) {
    // Nothing exists yet, so both calls that skip a level must fail. Neither may create the
    // missing parent on the way, or a mistyped path would quietly grow new folders.
    EXPECT_FALSE(files->write(Directory::Documents, "NewGameState/en/state", "x"));
    EXPECT_FALSE(files->createDirectory(Directory::Documents, "NewGameState/en"));
    EXPECT_TRUE(files->createDirectory(Directory::Documents, "NewGameState"));
    EXPECT_TRUE(files->createDirectory(Directory::Documents, "NewGameState/en"));
    ASSERT_TRUE(files->write(Directory::Documents, "NewGameState/en/state", "{\"a\":1}"));
    EXPECT_TRUE(files->createDirectory(Directory::Documents, "NewGameState/en"));  // exists: left alone
    // Making a folder that already exists reports success, and this read shows that it did not
    // empty the folder.
    EXPECT_EQ(files->read(Directory::Documents, "NewGameState/en/state"), "{\"a\":1}");
    EXPECT_FALSE(files->exists(Directory::Documents, "NewGameState"));  // a folder is not a file
    EXPECT_FALSE(files->createDirectory(Directory::Documents, "NewGameState/en/state"));  // a file stands there
    EXPECT_FALSE(files->write(Directory::Documents, "NewGameState", "x"));  // a folder stands there
}

TEST_P(FilesContract, TheFourDirectoriesAreSeparate) {
    // The same name with different contents shows at once if two directories share a place.
    // Resource cannot be written, so there the test checks that the name is absent.
    ASSERT_TRUE(files->write(Directory::Documents, "same", "documents"));
    ASSERT_TRUE(files->write(Directory::Caches, "same", "caches"));
    ASSERT_TRUE(files->write(Directory::Temporary, "same", "temporary"));
    EXPECT_EQ(files->read(Directory::Documents, "same"), "documents");
    EXPECT_EQ(files->read(Directory::Caches, "same"), "caches");
    EXPECT_EQ(files->read(Directory::Temporary, "same"), "temporary");
    EXPECT_FALSE(files->exists(Directory::Resource, "same"));
    EXPECT_NE(files->pathFor(Directory::Documents, "same"), files->pathFor(Directory::Caches, "same"));
}

TEST_P(FilesContract, RewritingReplacesTheWholeFileAndRemovingDeletesIt) {
    // The first text is longer than the second, so an implementation that overwrote in place
    // without cutting the file would leave a tail behind.
    ASSERT_TRUE(files->write(Directory::Documents, "languageFile", "\"fr\" and more text"));
    ASSERT_TRUE(files->write(Directory::Documents, "languageFile", "\"en\""));
    EXPECT_EQ(files->read(Directory::Documents, "languageFile"), "\"en\"");
    // An empty file is not a missing one: it exists and reads as an empty string, while a removed
    // file reads as nullopt.
    ASSERT_TRUE(files->write(Directory::Documents, "empty", ""));
    EXPECT_TRUE(files->exists(Directory::Documents, "empty"));
    EXPECT_EQ(files->read(Directory::Documents, "empty"), "");
    EXPECT_TRUE(files->remove(Directory::Documents, "languageFile"));
    EXPECT_FALSE(files->exists(Directory::Documents, "languageFile"));
    EXPECT_EQ(files->read(Directory::Documents, "languageFile"), std::nullopt);
    EXPECT_FALSE(files->remove(Directory::Documents, "languageFile"));
}

TEST_P(FilesContract, PicturesGoThroughWholeByteForByte) {
    // A picture's bytes hold zeros, high bytes and line ends that text handling would change.
    std::string png("\x89PNG\r\n\x1a\n", 8);
    // 37 and 256 have no common factor, so the first 256 steps go through every byte value once,
    // and 600 steps do so twice and go on. Step 0 already gives the zero byte checked below.
    for (int i = 0; i < 600; ++i) png.push_back(static_cast<char>((i * 37) % 256));
    ASSERT_EQ(png.find('\0') != std::string::npos, true);
    ASSERT_TRUE(files->write(Directory::Caches, "correctWord.png", png));
    EXPECT_EQ(files->read(Directory::Caches, "correctWord.png"), png);
    // Cuts the 608 bytes down to 16, so the replacement has to shorten binary files as well as
    // text.
    ASSERT_TRUE(files->write(Directory::Caches, "correctWord.png", png.substr(0, 16)));
    EXPECT_EQ(files->read(Directory::Caches, "correctWord.png"), png.substr(0, 16));
}

TEST_P(FilesContract, TheResourcesCanBeReadButNotChanged) {
    EXPECT_TRUE(files->exists(Directory::Resource, "languages/languages.languages"));
    EXPECT_EQ(files->read(Directory::Resource, "languages/languages.languages"), "{}");
    EXPECT_FALSE(files->write(Directory::Resource, "languages/languages.languages", "changed"));
    EXPECT_FALSE(files->write(Directory::Resource, "new", "x"));
    EXPECT_FALSE(files->remove(Directory::Resource, "languages/languages.languages"));
    EXPECT_FALSE(files->createDirectory(Directory::Resource, "more"));
    // Read once more after the refusals, since returning false is not enough: the content must be
    // as it was.
    EXPECT_EQ(files->read(Directory::Resource, "languages/languages.languages"), "{}");
}

TEST_P(FilesContract, EveryOperationRefusesNamesThatLeaveTheirFolder) {
    // Keyed by name so that the trace can say which operation failed, and so that the last loop
    // can pick out three of them. Results are dropped because the exception alone matters here.
    const std::map<std::string, std::function<void(const std::string&)>> operations = {
        {"pathFor", [&](const std::string& n) { files->pathFor(Directory::Documents, n); }},
        {"read", [&](const std::string& n) { files->read(Directory::Documents, n); }},
        {"write", [&](const std::string& n) { files->write(Directory::Documents, n, "x"); }},
        {"exists", [&](const std::string& n) { files->exists(Directory::Documents, n); }},
        {"createDirectory", [&](const std::string& n) { files->createDirectory(Directory::Caches, n); }},
        {"remove", [&](const std::string& n) { files->remove(Directory::Documents, n); }},
    };
    for (const auto& [operation, run] : operations) {
        // The names climb out directly, start at the root, climb out after a plain folder, and
        // hide a zero byte. The length 8 keeps the text behind that zero; without it the string
        // would end at "out".
        for (const std::string& name : {std::string("../../outside"), std::string("/etc/passwd"),
                                        std::string("a/../../b"), std::string("out\0side", 8)}) {
            SCOPED_TRACE(operation + " " + name);
            EXPECT_THROW(run(name), InvalidFileName);
        }
    }
    // An empty name would mean the directory itself, so the operations that change something must
    // refuse it with the same exception.
    for (const auto& operation : {"write", "createDirectory", "remove"}) {
        SCOPED_TRACE(operation);
        EXPECT_THROW(operations.at(operation)(""), InvalidFileName);
    }
}

TEST_P(FilesContract, EntryTellsAFileFromAFolderAndFromNothing) {
    ASSERT_TRUE(files->createDirectory(Directory::Documents, "preference"));
    ASSERT_TRUE(files->write(Directory::Documents, "guidFile", "{}"));
    EXPECT_EQ(files->entry(Directory::Documents, "guidFile"), FileEntry::File);
    EXPECT_EQ(files->entry(Directory::Documents, "preference"), FileEntry::NotAFile);
    EXPECT_EQ(files->entry(Directory::Documents, "nothing"), FileEntry::Missing);
    // A missing parent gives Missing as well, so a caller can ask about a deep path without
    // checking the folders above it.
    EXPECT_EQ(files->entry(Directory::Documents, "nothing/below"), FileEntry::Missing);
    EXPECT_EQ(files->entry(Directory::Resource, "languages/languages.languages"), FileEntry::File);
    // A folder read as a file gives nullopt. The outer macro turns an exception from read() into a
    // failure reported at this place.
    EXPECT_NO_THROW(EXPECT_EQ(files->read(Directory::Documents, "preference"), std::nullopt));
}

TEST_P(FilesContract, AFileThatCannotBeReadIsStillThere) {
    under->makeUnreadable("userdefault.txt");
    // (Whether exists() says so depends on when the fault shows: at the open, or at the read.)
    EXPECT_NO_THROW(EXPECT_EQ(files->read(Directory::Documents, "userdefault.txt"), std::nullopt));
    // read() gives nullopt for a missing file and for an unreadable one alike. entry() is what
    // tells them apart, so a caller can avoid treating damaged data as a first start.
    EXPECT_EQ(files->entry(Directory::Documents, "userdefault.txt"), FileEntry::File);
}

TEST_P(FilesContract, RenameMovesFilesAndFoldersAndReplacesOnlyAFile) {
    ASSERT_TRUE(files->write(Directory::Documents, "from", "new"));
    ASSERT_TRUE(files->write(Directory::Documents, "to", "old"));
    // The target exists and is replaced by the source, which must then be gone from its old name.
    EXPECT_TRUE(files->rename(Directory::Documents, "from", "to"));
    EXPECT_EQ(files->read(Directory::Documents, "to"), "new");
    EXPECT_EQ(files->entry(Directory::Documents, "from"), FileEntry::Missing);
    EXPECT_FALSE(files->rename(Directory::Documents, "from", "elsewhere"));  // nothing there any more

    ASSERT_TRUE(files->createDirectory(Directory::Documents, "NewGameState"));
    ASSERT_TRUE(files->createDirectory(Directory::Documents, "NewGameState/en"));
    ASSERT_TRUE(files->write(Directory::Documents, "NewGameState/en/state", "{}"));
    // A folder moves with all it holds: the state two levels down is found under the new name, and
    // neither the folder nor the file is left at the old one.
    EXPECT_TRUE(files->rename(Directory::Documents, "NewGameState", "NewGameState.unreadable"));
    EXPECT_EQ(files->read(Directory::Documents, "NewGameState.unreadable/en/state"), "{}");
    EXPECT_EQ(files->entry(Directory::Documents, "NewGameState"), FileEntry::Missing);
    EXPECT_EQ(files->entry(Directory::Documents, "NewGameState/en/state"), FileEntry::Missing);

    EXPECT_FALSE(files->rename(Directory::Documents, "to", "NewGameState.unreadable"));  // a folder is not replaced
    // A refused rename must leave the source in place, not lose it halfway.
    EXPECT_EQ(files->read(Directory::Documents, "to"), "new");
    EXPECT_FALSE(files->rename(Directory::Resource, "languages/languages.languages", "moved"));
    EXPECT_EQ(files->read(Directory::Resource, "languages/languages.languages"), "{}");
}

TEST_P(FilesContract, AFailedWriteGivesItsReasonToWhoAsks) {
    std::string why;
    // The reason goes into an optional last argument, which the other tests leave out.
    EXPECT_FALSE(files->write(Directory::Documents, "NoSuchFolder/file", "x", &why));
    EXPECT_FALSE(why.empty());
    // Emptied so that the second check cannot pass on text left from the first failure.
    why.clear();
    EXPECT_FALSE(files->write(Directory::Resource, "new", "x", &why));
    EXPECT_NE(why.find("read-only"), std::string::npos) << why;
}

// Runs each contract test once per value and uses the value as the end of the test's name, so
// values must be unique and fit for a test name. A further implementation needs a value here and a
// branch in SetUp(), or it would silently test the fake again.
INSTANTIATE_TEST_SUITE_P(Implementations, FilesContract, ::testing::Values("desktop", "fake"),
                         [](const auto& info) { return info.param; });

}  // namespace

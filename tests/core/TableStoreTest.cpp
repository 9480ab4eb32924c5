/*
 * Runs the JSON table store, the error state record and the directory helper on a temporary
 * directory tree. A case plants raw bytes with putDocument or saves a value, then compares what
 * comes back, what is left on disk and what was logged. Two ways of loading are told apart:
 * loadTable throws on failure, while loadStored gives nothing and moves a damaged file to a name
 * ending in .unreadable. A file that merely fails to read is held, so later saves to it are
 * refused. The failure switches on files must be set before the call they are to affect.
 */
#include "game/core/DirectoryHelper.h"
#include "game/core/StoreError.h"
#include "core/support/StoreWorld.h"

#include <gtest/gtest.h>

namespace {

using core::Directory;
using core::Json;
using core::StoreError;

// Inherits the world rather than holding it, so test bodies can name store, files, temp, log,
// errors and analytics directly. The test framework builds a new fixture object for each test, so
// these members start fresh.
class TableStore : public ::testing::Test, protected coretest::StoreWorld {
protected:


    // Turns a thrown std::exception into its text, so that a case can compare the exact message.
    // Anything thrown that is not a std::exception passes through.
    std::string messageOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const std::exception& error) {
            return error.what();
        }
        // Reached only when the action did not throw; the comparison in the caller then fails with
        // a readable text instead of an empty one.
        return "(no error)";
    }
};

TEST_F(TableStore, SavedValuesLoadBackEqual) {
    // Scalars and empty containers stand at the top level here too, and one key is not ASCII. All
    // values go to the same name, so every save after the first also has to replace a value of
    // another shape.
    const std::vector<Json> values = {
        Json{{"a", 1}, {"b", Json::array({"x", true})}, {"é", "ÉCOLE"}}, Json("fr"), Json(42), Json(false),
        Json::array(), Json::object()};
    for (const auto& value : values) {
        // Stops the test on a failed save, as the load below would then read the value of the
        // previous round.
        ASSERT_TRUE(store.saveTable(value, "NewGameStateValue"));
        EXPECT_EQ(store.loadTable("NewGameStateValue"), value) << value.dump();
    }
}

TEST_F(TableStore, NestingThatTheGameCanWriteLoadsBack) {
    const int depth = core::JsonFile::K_MAX_DEPTH;
    // The innermost text holds a bracket, a brace and an escaped quote, none of which may count as
    // nesting. The arrays alone already reach K_MAX_DEPTH, so counting even one of them would
    // refuse the file.
    putDocument("nested", std::string(depth, '[') + "\"[{\\\"\"" + std::string(depth, ']'));
    Json value = store.loadTable("nested");
    // Peels one array per round: with a depth of 3, three rounds lead from the outer array to the
    // text. The element is copied before the assignment because it lives inside the value being
    // replaced.
    for (int level = 0; level < depth; ++level) value = Json(value.at(0));
    EXPECT_EQ(value, "[{\"");
}

TEST_F(TableStore, SaveNeedsItsFolderAndWritesIntoTheDirectoryAsked) {
    // Saving does not create a missing parent folder; it reports false and does not throw.
    EXPECT_FALSE(store.saveTable(Json(1), "NoFolder/file"));
    EXPECT_TRUE(store.saveTable(Json(1), "cached", Directory::Caches));
    EXPECT_TRUE(temp.exists("caches/cached"));
    EXPECT_FALSE(temp.exists("documents/cached"));
    EXPECT_EQ(store.loadTable("cached", Directory::Caches), 1);
}

TEST_F(TableStore, MissingFileRaisesTheReadingErrorAndDoesNotExist) {
    EXPECT_EQ(messageOf([&] { store.loadTable("NewGameState/en/missing"); }),
              "error in the reading file: NewGameState/en/missing");
    // The existence test answers with a plain false where loadTable throws, and writes a log line
    // for either answer.
    EXPECT_FALSE(fileUtils.doesFileExist("NewGameState/en/missing", Directory::Documents));
    EXPECT_TRUE(log.saw("File does not exist: NewGameState/en/missing"));
    putDocument("there", "1");
    EXPECT_TRUE(fileUtils.doesFileExist("there", Directory::Documents));
    EXPECT_TRUE(log.saw("File found: there"));
}

TEST_F(TableStore, AFolderIsNotAFile) {
    // The name is taken on disk, yet both calls treat it like a missing file: false from the
    // existence test, and the same message from loadTable.
    files.createFolder(Directory::Documents, "NewGameState");
    EXPECT_FALSE(fileUtils.doesFileExist("NewGameState", Directory::Documents));
    EXPECT_EQ(messageOf([&] { store.loadTable("NewGameState"); }), "error in the reading file: NewGameState");
}

// The name becomes part of the test name, so it must be unique in the list and made of letters and
// digits. The bytes are a std::string because one case contains a NUL.
struct UndecodableCase {
    const char* name;
    std::string bytes;
};

class Undecodable : public TableStore, public ::testing::WithParamInterface<UndecodableCase> {};

// The file exists and can be read here, so the message differs from the one for a missing file:
// the failure lies in the content.
TEST_P(Undecodable, FailsTheAssertion) {
    putDocument("broken", GetParam().bytes);
    EXPECT_EQ(messageOf([&] { store.loadTable("broken"); }), "OH NIIIIII");
}

// The word null is valid JSON but does not count as a table, and "1 2" starts with a valid value
// but has more after it. In InvalidUtf8 the byte C3 opens a two-byte character that 28 cannot
// complete. NulByte passes its length of 8, since the literal would otherwise end at the NUL. The
// deep nesting is well-formed, so only a depth limit can refuse it.
INSTANTIATE_TEST_SUITE_P(
    Texts, Undecodable,
    ::testing::Values(UndecodableCase{"Empty", ""}, UndecodableCase{"NotJson", "hello"},
                      UndecodableCase{"Null", "null"}, UndecodableCase{"Truncated", R"({"a": [1, 2)"},
                      UndecodableCase{"TwoValues", "1 2"}, UndecodableCase{"InvalidUtf8", "\"\xC3\x28\""},
                      UndecodableCase{"NulByte", std::string("{\"a\"\0:1}", 8)},
                      UndecodableCase{"NestedTooDeep", std::string(100000, '[') + std::string(100000, ']')}),
    [](const auto& info) { return std::string(info.param.name); });

// Saving nothing reports true although the file is not touched. Both an absent value and a JSON
// null count as nothing, and both send two analytics events and write the two markers to
// errorStateFile.
TEST_F(TableStore, SavingNoValueKeepsTheFileAndRecordsWhereItHappened) {
    putDocument("NewGameStateFile", R"({"kept":true})");
    errors.currentErrorFunction = "saveGameState";
    errors.currentErrorScene = "playground";
    for (const auto& absent : {std::optional<Json>{}, std::optional<Json>{Json(nullptr)}}) {
        // Cleared in each round so that the comparison sees only the two events of this save.
        analytics.events.clear();
        EXPECT_TRUE(store.saveTable(absent, "NewGameStateFile"));
        EXPECT_EQ(documentText("NewGameStateFile"), R"({"kept":true})");
        EXPECT_EQ(analytics.events, (std::vector<std::string>{"Data nil in Function saveGameState",
                                                              "Data nil in Scene playground"}));
        EXPECT_EQ(Json::parse(documentText("errorStateFile")),
                  (Json{{"errorScene", "playground"}, {"errorFunction", "saveGameState"}}));
    }
    EXPECT_TRUE(log.saw("==================== Table is nil =========================\tsaveGameState\tplayground"));
}

// With neither marker set, the text none stands in for both, and no file is created under the name
// that was asked for.
TEST_F(TableStore, MarkersNotSetYetAreReportedAsNone) {
    EXPECT_TRUE(store.saveTable(std::nullopt, "never"));
    EXPECT_FALSE(temp.exists("documents/never"));
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"Data nil in Function none", "Data nil in Scene none"}));
    EXPECT_EQ(Json::parse(documentText("errorStateFile")), (Json{{"errorScene", "none"}, {"errorFunction", "none"}}));
}

// A failed save has to leave no trace: the former value still loads, and no state.writing stays
// beside it.
TEST_F(TableStore, AFailedWriteLeavesTheOldContent) {
    ASSERT_TRUE(store.saveTable(Json{{"points", 10}}, "state"));
    files.failWritesTo("state");
    EXPECT_FALSE(store.saveTable(Json{{"points", 99}}, "state"));
    EXPECT_EQ(store.loadTable("state"), (Json{{"points", 10}}));
    EXPECT_FALSE(temp.exists("documents/state.writing"));
}

TEST_F(TableStore, DirectoriesOutsideTheFourAreRefused) {
    // A value that matches no enumerator. Saving and loading throw, each with its own message,
    // while the existence test only answers false.
    const auto invalid = static_cast<Directory>(9);
    EXPECT_EQ(messageOf([&] { store.saveTable(Json(1), "x", invalid); }),
              "Attempted to save a table to an invalid location");
    EXPECT_EQ(messageOf([&] { store.loadTable("x", invalid); }), "Attempted to load a table from an invalid location");
    EXPECT_FALSE(fileUtils.doesFileExist("x", invalid));
}

// The lone C3 is an unfinished character. The test leaves open what replaces it and asks only that
// the valid start survives and the result differs from the input.
TEST_F(TableStore, InvalidUtf8IsReplacedWhenSaving) {
    ASSERT_TRUE(store.saveTable(Json("AB\xC3"), "text"));
    const Json back = store.loadTable("text");
    ASSERT_TRUE(back.is_string());
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(back.get<std::string>().rfind("AB", 0), 0u);
    EXPECT_NE(back.get<std::string>(), "AB\xC3");
}

// The first call fails quietly because the parent is missing, and it must not create that parent.
// Parents therefore have to be made first, in order. Calling it again for an existing folder keeps
// the files in it.
TEST_F(TableStore, CreateDirectoryMakesOneLevel) {
    core::DirectoryHelper folders(files);
    folders.createDirectory("NewGameState/en", core::DirectoryHelper::K_DOCUMENT_DIRECTORY);
    EXPECT_FALSE(temp.exists("documents/NewGameState"));
    folders.createDirectory("NewGameState", core::DirectoryHelper::K_DOCUMENT_DIRECTORY);
    folders.createDirectory("NewGameState/en", core::DirectoryHelper::K_DOCUMENT_DIRECTORY);
    EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "documents/NewGameState/en"));
    putDocument("NewGameState/en/kept", "1");
    folders.createDirectory("NewGameState/en", core::DirectoryHelper::K_DOCUMENT_DIRECTORY);
    EXPECT_EQ(documentText("NewGameState/en/kept"), "1");
    folders.createDirectory("MoreGameImage", core::DirectoryHelper::K_CACHE_DIRECTORY);
    EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "caches/MoreGameImage"));
}

// Adds nothing to the fixture; it gives the error state cases a suite name of their own.
class ErrorState : public TableStore {};

// With no file stored, loading also writes: the default record goes to disk and both current
// markers are set.
TEST_F(ErrorState, FirstLoadWritesNoneAndSetsBothMarkers) {
    const auto record = errors.loadErrorStateScene();
    EXPECT_EQ(record.errorScene, "none");
    EXPECT_EQ(record.errorFunction, "none");
    EXPECT_EQ(errors.currentErrorScene, "none");
    EXPECT_EQ(errors.currentErrorFunction, "none");
    EXPECT_EQ(Json::parse(documentText("errorStateFile")), (Json{{"errorScene", "none"}, {"errorFunction", "none"}}));
}

// The stored record is only returned. The markers describe the present run, so values from an
// earlier one must not fill them.
TEST_F(ErrorState, LoadingAnExistingFileLeavesTheMarkersAlone) {
    putDocument("errorStateFile", R"({"errorScene":"home","errorFunction":"saveLatestState"})");
    const auto record = errors.loadErrorStateScene();
    EXPECT_EQ(record.errorScene, "home");
    EXPECT_FALSE(errors.currentErrorScene.has_value());
}

// A save writes the record whole, so the unknown field "other" disappears. An absent function is
// left out of the file and not written as null, and the old function does not linger.
TEST_F(ErrorState, SaveReplacesTheContentAndLeavesOutAnAbsentField) {
    putDocument("errorStateFile", R"({"errorScene":"home","errorFunction":"x","other":1})");
    errors.saveErrorStateScene("playground", "saveGameState");
    EXPECT_EQ(Json::parse(documentText("errorStateFile")),
              (Json{{"errorScene", "playground"}, {"errorFunction", "saveGameState"}}));
    errors.saveErrorStateScene("winning", std::nullopt);
    EXPECT_EQ(Json::parse(documentText("errorStateFile")), (Json{{"errorScene", "winning"}}));
    EXPECT_TRUE(log.saw("****************************  In saveErrorStateScene scene ***********************"));
}

// One text does not parse; the other parses but is a list where an object is needed. Both take the
// same path. In the second round a copy set aside by the first already exists and has to give way
// to the new bytes.
TEST_F(ErrorState, ADamagedFileIsSetAsideAndStartsAgainFromNone) {
    for (const char* stored : {"{", R"(["home"])"}) {
        SCOPED_TRACE(stored);
        putDocument("errorStateFile", stored);
        const auto record = errors.loadErrorStateScene();
        EXPECT_EQ(record.errorScene, "none");
        EXPECT_EQ(record.errorFunction, "none");
        EXPECT_EQ(errors.currentErrorScene, "none");
        EXPECT_EQ(documentText("errorStateFile.unreadable"), stored);
        EXPECT_EQ(Json::parse(documentText("errorStateFile")), (Json{{"errorScene", "none"}, {"errorFunction", "none"}}));
    }
}

// A failed read says nothing about the content, which may be good, so the file is neither moved
// aside nor replaced by defaults. The later save is refused for the same reason.
TEST_F(ErrorState, AFileThatCannotBeReadIsLeftAsItIs) {
    putDocument("errorStateFile", R"({"errorScene":"playground","errorFunction":"saveGameState"})");
    files.failReading("errorStateFile");
    EXPECT_EQ(errors.loadErrorStateScene().errorScene, "none");
    errors.saveErrorStateScene("home", "saveLatestState");
    EXPECT_EQ(documentText("errorStateFile"), R"({"errorScene":"playground","errorFunction":"saveGameState"})");
    EXPECT_FALSE(temp.exists("documents/errorStateFile.unreadable"));
    EXPECT_TRUE(log.saw("errorStateFile cannot be read: it is left as it is, and its default used until the next start"));
}

// The careful load that the owners of stored files use: what each kind of file gives, and
// what is left on disk.
struct CarefulCase {
    const char* name;
    std::optional<std::string> bytes;  // no value: a folder stands in the file's place
    core::TopLevel expected;
    // What loadStored must return; no value means that the caller gets nothing to use.
    std::optional<Json> read;
    // True when the content must have moved to stored.unreadable, false when it must still be
    // under its own name.
    bool setAside;
};

class CarefulLoad : public TableStore, public ::testing::WithParamInterface<CarefulCase> {};

TEST_P(CarefulLoad, GivesTheValueOnlyWhenItCanBeUsedAndKeepsTheBytes) {
    const auto& c = GetParam();
    if (c.bytes) {
        putDocument("stored", *c.bytes);
    } else {
        files.createFolder(Directory::Documents, "stored");
        // A file inside the folder shows afterwards that the folder was moved with its content.
        putDocument("stored/inside", "kept");
    }
    EXPECT_EQ(store.loadStored("stored", c.expected), c.read);
    EXPECT_EQ(temp.exists("documents/stored.unreadable"), c.setAside);
    // Picks where the original bytes must now be. For the Folder case, with no bytes and setAside
    // true, this is stored.unreadable/inside, which must still read "kept".
    const std::string left = c.setAside ? (c.bytes ? "stored.unreadable" : "stored.unreadable/inside") : "stored";
    EXPECT_EQ(documentText(left), c.bytes.value_or("kept"));
}

// An empty object passes as a list, while an object with a key does not. TooLarge is K_MAX_BYTES +
// 1 spaces and then a 1, which is valid JSON, so only its size can refuse it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CarefulLoad,
    ::testing::Values(
        CarefulCase{"Object", R"({"a":1})", core::TopLevel::Object, Json{{"a", 1}}, false},
        CarefulCase{"Text", R"("fr")", core::TopLevel::String, Json("fr"), false},
        CarefulCase{"EmptyObjectAsList", "{}", core::TopLevel::List, Json::object(), false},
        CarefulCase{"Empty", "", core::TopLevel::Object, std::nullopt, true},
        CarefulCase{"Truncated", R"({"a": [1, 2)", core::TopLevel::Object, std::nullopt, true},
        CarefulCase{"InvalidUtf8", "\"\xC3\x28\"", core::TopLevel::String, std::nullopt, true},
        CarefulCase{"WrongTopLevel", "[1]", core::TopLevel::Object, std::nullopt, true},
        CarefulCase{"ObjectForList", R"({"a":1})", core::TopLevel::List, std::nullopt, true},
        CarefulCase{"TooLarge", std::string(core::JsonFile::K_MAX_BYTES + 1, ' ') + "1", core::TopLevel::Any,
                    std::nullopt, true},
        CarefulCase{"Folder", std::nullopt, core::TopLevel::Object, std::nullopt, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableStore, AFileThatCannotBeReadIsHeldForTheRun) {
    putDocument("userdefault.txt", R"({"tutorial":0})");
    files.failReading("userdefault.txt");
    EXPECT_EQ(store.loadStored("userdefault.txt", core::TopLevel::Object), std::nullopt);
    // The hold covers every way of losing the bytes tried here: overwriting, removing and moving.
    EXPECT_FALSE(store.saveTable(Json{{"tutorial", 1}}, "userdefault.txt"));
    EXPECT_FALSE(files.remove(Directory::Documents, "userdefault.txt"));
    EXPECT_FALSE(files.moveFile(Directory::Documents, "userdefault.txt", "elsewhere"));
    EXPECT_EQ(documentText("userdefault.txt"), R"({"tutorial":0})");
    EXPECT_TRUE(log.saw("could not save userdefault.txt: it could not be read when the game looked, so it is left as it "
                        "is until the next start"));
    // An existence test that meets it holds it just the same.
    putDocument("guidFile", R"({"guid":"X"})");
    files.failReading("guidFile");
    // False does not mean that the name is free, as the save that follows is still refused.
    EXPECT_FALSE(fileUtils.doesFileExist("guidFile", Directory::Documents));
    EXPECT_FALSE(store.saveTable(Json{{"guid", "Y"}}, "guidFile"));
    EXPECT_EQ(documentText("guidFile"), R"({"guid":"X"})");
}

TEST_F(TableStore, AnEarlierSetAsideCopyIsReplacedByTheNewOne) {
    putDocument("stored.unreadable", "older damage");
    putDocument("stored", "newer damage");
    EXPECT_EQ(store.loadStored("stored", core::TopLevel::Any), std::nullopt);
    EXPECT_EQ(documentText("stored.unreadable"), "newer damage");
    // The load above moved the file away, so the name is free for a folder. Setting that folder
    // aside must then replace a copy that is a plain file.
    files.createFolder(Directory::Documents, "stored");
    EXPECT_EQ(store.loadStored("stored", core::TopLevel::Any), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "documents/stored.unreadable"));
}

}  // namespace

/*
 * Drives the check made at game start and inspects the documents it leaves behind. Each case
 * prepares stored files, by hand, from a fixture folder or by a first run, then calls checkVersion
 * and compares language records, credits state, diagnostics and log lines. Three kinds of start
 * are told apart: a first install with nothing stored, a normal start with current files, and a
 * migration from files under older names. Where a case needs a normal start, an earlier
 * checkVersion often lays the ground, so the order of calls matters. Across them all, readable
 * progress must survive and damaged files must be set aside, not lost.
 */
#include "core/support/CoreWorld.h"

#include <gtest/gtest.h>

namespace {

using core::Json;
using core::LanguageState;
using coretest::CoreWorld;

// The folders below this one are laid out like the documents directory, so that installFixture can
// copy one over it.
const std::filesystem::path kMigration = std::filesystem::path(QUORVANE_FIXTURE_DIR) / "core" / "migration";

class VersionCheck : public ::testing::Test {
protected:
    CoreWorld world;

    // Merges the fixture into the existing documents directory. Without overwrite_existing the
    // copy would throw on a file that is already there.
    void installFixture(const std::string& name) {
        std::filesystem::copy(kMigration / name, world.temp.path() / "documents",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    Json language(const std::string& code) { return world.document(LanguageState::path(code)); }
    // Looks for a part of a line, so a case can leave out the rest of a long message.
    bool logged(const std::string& part) {
        for (const auto& line : world.log.lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

// The credits flag is false only after this kind of start. Later cases use a true flag as the sign
// that a start was not taken for a first install.
TEST_F(VersionCheck, FirstInstallWritesDefaultsAndNoVersionFile) {
    world.versions.checkVersion();
    EXPECT_EQ(world.document("NewGameState/creditsState"), (Json{{"isAlreadyInitCredits", false}}));
    EXPECT_EQ(language("en"), world.languages.spawnDefaultGameStates("en").toJson());
    EXPECT_EQ(language("fr"), world.languages.spawnDefaultGameStates("fr").toJson());
    EXPECT_FALSE(world.hasDocument("NewGameState/version"));
}

TEST_F(VersionCheck, CopiesTheLastRunsDiagnosticsIntoLatestState) {
    // Loading the identifier first puts one on disk, so the start has something to copy and the
    // test knows its value.
    const auto guid = world.guids.loadGUID();
    world.putDocument("errorStateFile", R"({"errorScene":"playground","errorFunction":"saveGameState"})");
    world.versions.checkVersion();
    const Json latest = world.document("NewGameState/latestState");
    EXPECT_EQ(latest.at("userUID"), *guid.guid);
    EXPECT_EQ(latest.at("errorScene"), "playground");
    EXPECT_EQ(latest.at("errorFunction"), "saveGameState");
    // The function name also reaches the error object in memory, not just the file.
    EXPECT_EQ(world.errors.errorFunction, "saveGameState");
}

// The number in userUID is read as absent and then filled with the real identifier. Rejecting the
// whole record for it would lose stackTrace, which must come through untouched.
TEST_F(VersionCheck, AMistypedDiagnosticsFieldCostsOnlyItself) {
    const auto guid = world.guids.loadGUID();
    world.putDocument("NewGameState/latestState", R"({"userUID": 12, "stackTrace": "kept"})");
    world.putDocument("errorStateFile", R"({"errorScene":"winning","errorFunction":"saveGameState"})");
    world.versions.checkVersion();
    const Json latest = world.document("NewGameState/latestState");
    EXPECT_EQ(latest.at("userUID"), *guid.guid);
    EXPECT_EQ(latest.at("stackTrace"), "kept");
    EXPECT_EQ(latest.at("errorScene"), "winning");
    EXPECT_EQ(world.errors.errorFunction, "saveGameState");
    EXPECT_TRUE(logged("NewGameState/latestState.userUID: expected a text, got number; read as absent"));
}

// One step throws here, unlike a read that merely fails. The steps after it must still run: the
// error record is copied and the language files are written.
TEST_F(VersionCheck, EachDiagnosticsStepStopsOnlyItself) {
    world.guids.loadGUID();
    world.putDocument("errorStateFile", R"({"errorScene":"home","errorFunction":"saveCreditsStatus"})");
    world.files.throwOnReading("guidFile");
    world.versions.checkVersion();
    EXPECT_TRUE(logged("the installation identifier was not copied: reading guidFile failed unexpectedly"));
    const Json latest = world.document("NewGameState/latestState");
    EXPECT_EQ(latest.at("errorScene"), "home");
    EXPECT_EQ(world.errors.errorFunction, "saveCreditsStatus");
    EXPECT_TRUE(world.hasDocument(LanguageState::path("en")));
}

// The three files are damaged in different ways: cut off, a list where an object is needed, and
// empty. Each is replaced by a usable one.
TEST_F(VersionCheck, DamagedDiagnosticsFilesAreSetAsideAndTheStartGoesOn) {
    world.putDocument("guidFile", "{\"guid\": \"AB");
    world.putDocument("errorStateFile", "[]");
    world.putDocument("NewGameState/latestState", "");
    world.versions.checkVersion();
    const auto guid = world.document("guidFile").at("guid").get<std::string>();
    // A new identifier was generated: 36 is the length of a UUID in text form, 32 hex digits and 4
    // hyphens.
    EXPECT_EQ(guid.size(), 36u);
    const Json latest = world.document("NewGameState/latestState");
    EXPECT_EQ(latest.at("userUID"), guid);
    EXPECT_EQ(latest.at("errorScene"), "none");
    for (const char* name : {"guidFile", "errorStateFile", "NewGameState/latestState"}) {
        EXPECT_TRUE(world.hasDocument(std::string(name) + ".unreadable")) << name;
    }
    EXPECT_EQ(world.documentText("guidFile.unreadable"), "{\"guid\": \"AB");
    EXPECT_TRUE(world.hasDocument(LanguageState::path("fr")));
}

TEST_F(VersionCheck, NormalStartReplacesAnUnreadableFileAndKeepsItAside) {
    // This first run lays down the default files, which makes the second one a normal start.
    world.versions.checkVersion();
    auto english = world.languages.spawnDefaultGameStates("en");
    // A value that differs from the default, so that a file kept can be told from a file rebuilt.
    english.currentTotalCredits = 777;
    world.states.saveGameState(english, LanguageState::path("en"));
    world.putDocument(LanguageState::path("fr"), "");
    world.putDocument(LanguageState::path("fr") + ".unreadable", "an earlier one");

    world.versions.checkVersion();
    EXPECT_EQ(language("fr"), world.languages.spawnDefaultGameStates("fr").toJson());
    // The new, empty content has replaced the earlier copy that was planted under the same name.
    EXPECT_EQ(world.temp.read("documents/NewGameState/fr/newGameState1_0_8.unreadable"), "");
    EXPECT_EQ(language("en").at("currentTotalCredits"), 777);
    EXPECT_EQ(world.document("NewGameState/creditsState"), (Json{{"isAlreadyInitCredits", true}}));
    EXPECT_TRUE(logged("moved NewGameState/fr/newGameState1_0_8 aside"));
}

// Fields of the wrong type do not make a file unreadable. The bytes must stay exactly as stored,
// since writing the record back would drop what was read as absent, here propTest and
// categoryList.
TEST_F(VersionCheck, NormalStartKeepsARecordWithMistypedFieldsAsItIs) {
    world.versions.checkVersion();
    const std::string stored = R"({"currentTotalCredits":1234,"totalWordGuessed":77,"currentTotalChances":3,
        "propTest":"x","currentGlobalMove":2.5,"categoryList":[1,2]})";
    world.putDocument(LanguageState::path("en"), stored);
    world.versions.checkVersion();
    EXPECT_EQ(world.documentText(LanguageState::path("en")), stored);
    EXPECT_FALSE(world.hasDocument(LanguageState::path("en") + ".unreadable"));
    const auto en = world.states.loadGameStateAs<core::GameStates>(LanguageState::path("en"));
    ASSERT_TRUE(en.has_value());
    // The well-typed fields are still read from the same record.
    EXPECT_EQ(en->currentTotalCredits, 1234);
    EXPECT_EQ(en->totalWordGuessed, 77);
    EXPECT_FALSE(en->propTest.has_value());
    EXPECT_FALSE(en->categoryList.has_value());
    EXPECT_TRUE(logged("NewGameState/en/newGameState1_0_8.propTest: expected a whole number, got string; read as absent"));
    EXPECT_TRUE(logged("NewGameState/en/newGameState1_0_8.categoryList: expected a map, got array; read as absent"));
}

TEST_F(VersionCheck, OnlyNothingAtAllIsAFirstInstall) {
    world.versions.checkVersion();
    auto french = world.languages.spawnDefaultGameStates("fr");
    french.currentTotalCredits = 640;
    world.states.saveGameState(french, LanguageState::path("fr"));
    // Taken before the failure is switched on, as the bytes to compare with later.
    const std::string english = world.documentText(LanguageState::path("en"));

    // An English file that cannot be read: a normal start, which leaves it as it is.
    world.files.failReading(LanguageState::path("en"));
    // An English file that fails to read still counts as present. Taken for a first install, this
    // start would write defaults for both languages and lose the 640 French credits.
    world.versions.checkVersion();
    EXPECT_EQ(world.documentText(LanguageState::path("en")), english);
    EXPECT_EQ(language("fr").at("currentTotalCredits"), 640);
    EXPECT_EQ(world.document("NewGameState/creditsState"), (Json{{"isAlreadyInitCredits", true}}));
}

TEST_F(VersionCheck, AFolderInPlaceOfTheEnglishFileIsSetAsideAndTheFrenchProgressKept) {
    world.versions.checkVersion();
    auto french = world.languages.spawnDefaultGameStates("fr");
    french.currentTotalCredits = 640;
    world.states.saveGameState(french, LanguageState::path("fr"));
    // The file has to go first, as a folder cannot be created under a name that is taken.
    std::filesystem::remove(world.temp.path() / "documents" / LanguageState::path("en"));
    world.folders.createDirectory(LanguageState::path("en"), core::Directory::Documents);

    world.versions.checkVersion();
    // The folder counts as damage in the English file alone: English gets a default record, and
    // the folder itself is kept under the .unreadable name.
    EXPECT_EQ(language("en"), world.languages.spawnDefaultGameStates("en").toJson());
    EXPECT_TRUE(std::filesystem::is_directory(world.temp.path() / "documents" / (LanguageState::path("en") + ".unreadable")));
    EXPECT_EQ(language("fr").at("currentTotalCredits"), 640);
    EXPECT_EQ(world.document("NewGameState/creditsState"), (Json{{"isAlreadyInitCredits", true}}));
}

// The English record lacks currentTotalChances and the French file does not exist. English gains
// that one field, at 20, and no other defaults.
TEST_F(VersionCheck, NormalStartRebuildsAMissingFrenchFileAndRepairsChances) {
    world.putDocument(LanguageState::path("en"), R"({"currentTotalCredits":5,"totalWordGuessed":2})");
    // The stored starting credits supply the 500 that the rebuilt French record must show.
    world.states.saveInitializationCredits(Json::array({{{"Values", 500}}}));
    world.versions.checkVersion();
    EXPECT_EQ(language("en"), (Json{{"currentTotalCredits", 5}, {"totalWordGuessed", 2}, {"currentTotalChances", 20}}));
    EXPECT_EQ(language("fr").at("currentTotalCredits"), 500);
    // A missing file is no damage, so there is nothing to set aside.
    EXPECT_FALSE(world.hasDocument(LanguageState::path("fr") + ".unreadable"));
}

TEST_F(VersionCheck, MigratesOlderFilesOfBothLanguages) {
    installFixture("both-1_0_3");
    world.versions.checkVersion();

    // The version file appears after a migration; a first install leaves none.
    EXPECT_EQ(world.document("NewGameState/version"), (Json{{"shouldUpdateState", true}}));
    EXPECT_EQ(world.document("NewGameState/creditsState"), (Json{{"isAlreadyInitCredits", true}}));
    // The older files are gone once their values are in the current ones.
    EXPECT_FALSE(world.hasDocument("NewGameState/en/newGameState1_0_3"));
    EXPECT_FALSE(world.hasDocument("NewGameState/fr/newGameState1_0_3"));

    const Json en = language("en");
    EXPECT_EQ(en.at("currentTotalCredits"), 1234);
    // Falsy values are not treated alike: a stored 0 is carried over, while a stored false in
    // propTest gives way to the default.
    EXPECT_EQ(en.at("currentTotalChances"), 0) << "0 is a value";
    EXPECT_EQ(en.at("totalWordGuessed"), 57);
    EXPECT_EQ(en.at("propTest"), 0) << "false keeps the default";
    EXPECT_FALSE(en.contains("oldOnlyField"));
    EXPECT_FALSE(en.contains("currentGlobalMove"));
    const Json& categories = en.at("categoryList");
    EXPECT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories.at("cat0001").at("wordAchieved"), 2);
    EXPECT_EQ(categories.at("cat0001").at("totalWord"), 3);
    EXPECT_EQ(categories.at("cat0001").at("newChallenge"), true);
    EXPECT_EQ(categories.at("cat0003").at("newChallenge"), false);
    // Compared whole with a freshly spawned record, so a field too many or too few would show as
    // well.
    EXPECT_EQ(categories.at("cat0002"), core::spawnDefaultCategoryRecord("cat0002", 2, true, 3, false).toJson());

    const Json fr = language("fr");
    // French takes 20 chances where English kept its 0, so the languages are migrated apart.
    EXPECT_EQ(fr.at("currentTotalChances"), 20);
    EXPECT_EQ(fr.at("totalWordGuessed"), 9);
    EXPECT_EQ(fr.at("categoryList").at("cat0002").at("wordAchieved"), 1);
    EXPECT_EQ(fr.at("categoryList").at("cat0001").at("categoryLocked"), true);
}

// The expected state starts from the defaults and changes only what was stored. Comparing it whole
// catches an old field that slips through as well as a current field that is left out.
TEST_F(VersionCheck, MigratedCategoryStatesHoldExactlyTheCurrentFields) {
    installFixture("both-1_0_3");
    world.versions.checkVersion();
    const Json apple = world.document("NewGameState/en/cat0001/cat0001");
    Json expected = core::spawnDefaultGameState1().toJson();
    expected["wordToGuess"] = {{"word", "APPLE"}, {"category", "cat0001"}};
    expected["guessBlockNumber"] = 2;
    expected["currentTotalCredits"] = 80;
    // The two blocks carry AP and PLE, which together spell the word to guess. The order of keys
    // in this text does not matter, as objects are compared by content.
    expected["blockList"] = Json::parse(R"([
        {"characters": "AP", "blockType": 1, "dockIndex": 1, "areaIndex": 1, "blockColor": 1,
         "areaPosition": 2, "dockType": 1, "goodIndex": 1},
        {"characters": "PLE", "blockType": 1, "dockIndex": 2, "areaIndex": 0, "blockColor": 2,
         "areaPosition": 1, "dockType": 1, "goodIndex": 2}])");
    EXPECT_EQ(apple, expected) << "perfectBonus false comes out true, separatorIndex 0, playerMood dropped";

    const Json cake = world.document("NewGameState/fr/cat0002/cat0002");
    EXPECT_EQ(cake.at("wordToGuess").at("word"), "GÂTEAU");
    EXPECT_EQ(cake.at("separatorIndex"), 0);
    EXPECT_EQ(cake.at("perfectBonus"), true);
    // The number of fields in the current state; an old field carried along would raise it.
    EXPECT_EQ(cake.size(), 21u);
    // The list of used words lies beside the state file and has to outlast the migration.
    EXPECT_EQ(world.document("NewGameState/en/cat0001/isUsedWordsList"), Json::array({"BANANA"}));
    EXPECT_FALSE(world.hasDocument("NewGameState/en/cat0003/cat0003")) << "no state file is made up";
}

// Only English has an older file. The current French file must keep its progress and its cat0001
// record, although the same start also migrates.
TEST_F(VersionCheck, OlderFileInOneLanguageKeepsTheOthersCurrentFile) {
    installFixture("en-only-1_0_5");
    // Read before the start, since the French file may be written again during it.
    const Json frenchBefore = language("fr");
    world.versions.checkVersion();
    const Json en = language("en");
    EXPECT_EQ(en.at("currentTotalCredits"), 640);
    EXPECT_EQ(en.at("currentTotalChances"), 12);
    EXPECT_EQ(en.at("categoryList").size(), 3u);
    for (const auto& [code, record] : en.at("categoryList").items()) EXPECT_EQ(record.at("categoryLocked"), true) << code;
    const Json fr = language("fr");
    EXPECT_EQ(fr.at("totalWordGuessed"), frenchBefore.at("totalWordGuessed"));
    EXPECT_EQ(fr.at("categoryList").at("cat0001"), frenchBefore.at("categoryList").at("cat0001"));
    EXPECT_EQ(fr.at("categoryList").at("cat0002").at("categoryLocked"), true);
    EXPECT_FALSE(world.hasDocument("NewGameState/en/newGameState1_0_5"));
}

// The French file is removed from the fixture, so there is neither an older nor a current one to
// keep.
TEST_F(VersionCheck, OlderFileInOneLanguageGivesTheOtherADefaultWhenItHasNothing) {
    installFixture("en-only-1_0_5");
    std::filesystem::remove(world.temp.path() / "documents" / LanguageState::path("fr"));
    world.versions.checkVersion();
    EXPECT_EQ(language("fr"), world.languages.spawnDefaultGameStates("fr").toJson());
}

TEST_F(VersionCheck, SeveralOlderNamesMigrateTheFirstAndSetTheOthersAside) {
    installFixture("several-names");
    world.versions.checkVersion();
    EXPECT_EQ(language("en").at("currentTotalCredits"), 100);
    EXPECT_EQ(language("en").at("totalWordGuessed"), 1);
    EXPECT_EQ(language("fr"), world.languages.spawnDefaultGameStates("fr").toJson());
    EXPECT_FALSE(world.hasDocument("NewGameState/en/newGameState1_0_2"));
    EXPECT_FALSE(world.hasDocument("NewGameState/en/newGameState1_0_6"));
    EXPECT_EQ(world.document("NewGameState/en/newGameState1_0_6.superseded").at("totalWordGuessed"), 44);
    EXPECT_EQ(world.document("NewGameState/fr/newGameState1_0_6.superseded").at("totalWordGuessed"), 12);

    auto english = *world.states.loadGameStateAs<core::GameStates>(LanguageState::path("en"));
    // Progress made after the migration. It must outlast the next start, so neither the removed
    // name nor the .superseded one may be found as an older file again.
    english.totalWordGuessed = 2;
    world.states.saveGameState(english, LanguageState::path("en"));
    world.versions.checkVersion();
    EXPECT_EQ(language("en").at("totalWordGuessed"), 2) << "the next start is a normal one";
}

// Each field is judged alone. The text "many" gives way to the default 20, and the number in
// categoryLocked is no truth value, so that field is left out. The 50 words achieved out of 3 are
// copied as they stand: values are not checked against each other.
TEST_F(VersionCheck, MigrationCopiesEveryOldValueItCanRead) {
    world.putDocument("NewGameState/en/newGameState1_0_7",
                      R"({"currentTotalCredits":900,"totalWordGuessed":50,"currentTotalChances":"many",
                          "categoryList":{"cat0001":{"wordAchieved":50,"totalWord":3,"categoryLocked":0}}})");
    world.makeCategoryFolder("en", "cat0001");
    world.putDocument("NewGameState/en/cat0001/cat0001", R"({"hintViewed":"two","guessBlockNumber":3,"perfectBonus":1})");
    world.versions.checkVersion();

    const Json en = language("en");
    EXPECT_EQ(en.at("currentTotalCredits"), 900);
    EXPECT_EQ(en.at("totalWordGuessed"), 50);
    EXPECT_EQ(en.at("currentTotalChances"), 20) << "the default in place of what could not be read";
    EXPECT_EQ(en.at("categoryList").at("cat0001").at("wordAchieved"), 50);
    EXPECT_FALSE(en.at("categoryList").at("cat0001").contains("categoryLocked"));
    const Json category = world.document("NewGameState/en/cat0001/cat0001");
    EXPECT_EQ(category.at("guessBlockNumber"), 3);
    EXPECT_EQ(category.at("hintViewed"), 0);
    EXPECT_EQ(category.at("perfectBonus"), true);
    // The older file is removed in the usual way and not set aside, since mistyped fields do not
    // count as damage.
    EXPECT_FALSE(world.hasDocument("NewGameState/en/newGameState1_0_7"));
    EXPECT_FALSE(world.hasDocument("NewGameState/en/newGameState1_0_7.unreadable"));
}

// The older file may go only after the new one has been saved. Here the save fails, so the older
// file remains the one copy of the 900 credits.
TEST_F(VersionCheck, AnOlderFileWhoseMigrationCannotBeSavedIsKept) {
    world.putDocument("NewGameState/en/newGameState1_0_7", R"({"currentTotalCredits":900})");
    world.files.failWritesTo(LanguageState::path("en"));
    world.versions.checkVersion();
    EXPECT_EQ(world.document("NewGameState/en/newGameState1_0_7"), (Json{{"currentTotalCredits", 900}}));
    EXPECT_TRUE(logged("NewGameState/en/newGameState1_0_7 is kept, as its migration could not be saved"));
}

// Two files are damaged, one category state in English and the older French record, and each costs
// only itself. The English credits and the other categories are still migrated.
TEST_F(VersionCheck, UnreadableOlderAndCategoryFilesAreSetAsideAndDefaultsTaken) {
    installFixture("unreadable-1_0_4");
    world.versions.checkVersion();

    const Json en = language("en");
    EXPECT_EQ(en.at("currentTotalCredits"), 300);
    EXPECT_TRUE(en.at("categoryList").contains("cat0001"));
    // No default state is written in place of the damaged one; only the copy set aside remains,
    // with its cut-off text intact.
    EXPECT_FALSE(world.hasDocument("NewGameState/en/cat0002/cat0002"));
    EXPECT_EQ(world.temp.read("documents/NewGameState/en/cat0002/cat0002.unreadable"), R"({"wordToGuess": {"word": "TENNIS")");
    // A mistyped field is no damage: the file is migrated with that field's default.
    EXPECT_EQ(world.document("NewGameState/en/cat0003/cat0003").at("guessBlockNumber"), 0);
    EXPECT_EQ(world.document("NewGameState/en/cat0003/cat0003").size(), 21u);
    EXPECT_FALSE(world.hasDocument("NewGameState/en/cat0003/cat0003.unreadable"));
    EXPECT_TRUE(logged("NewGameState/en/cat0003/cat0003.guessBlockNumber: expected a whole number, got string"));
    // A category code becomes part of a path, as in NewGameState/en/cat0002/cat0002, so a code
    // that could lead out of the folder is refused and logged.
    EXPECT_TRUE(logged("\"../../escape\" is not a category code"));
    EXPECT_FALSE(world.hasDocument("NewGameState/en/newGameState1_0_4"));

    // French has no usable older file, so it starts from defaults, and the damaged one stays
    // available under the .unreadable name.
    EXPECT_EQ(language("fr"), world.languages.spawnDefaultGameStates("fr").toJson());
    EXPECT_TRUE(world.hasDocument("NewGameState/fr/newGameState1_0_4.unreadable"));
    EXPECT_FALSE(world.hasDocument("NewGameState/fr/newGameState1_0_4"));
    // Damaged older files do not turn this start into a first install.
    EXPECT_EQ(world.document("NewGameState/creditsState"), (Json{{"isAlreadyInitCredits", true}}));
}

}  // namespace

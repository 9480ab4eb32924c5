/*
 * Exercises the loading and saving of state files and the making of GUIDs. Tests plant documents
 * as text or save records, call world.states or world.guids, and then compare the returned value,
 * the document left behind, the marker in world.errors or the log. Order matters in several of
 * them, because a first load can itself write a file.
 */
#include "core/support/CoreWorld.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using core::Json;
using coretest::CoreWorld;

class StateFiles : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each one starts with its own world.
    CoreWorld world;
};

TEST_F(StateFiles, GameStateRoundTripAndMissingFile) {
    world.makeCategoryFolder("en", "cat0001");
    const std::string path = "NewGameState/en/cat0001/cat0001";
    EXPECT_EQ(world.states.loadGameState(path), std::nullopt);
    const auto state = core::spawnDefaultGameState1();
    world.states.saveGameState(state, path);
    // The marker still names the save after it has succeeded; success does not clear it.
    EXPECT_EQ(world.errors.currentErrorFunction, "saveGameState");
    EXPECT_EQ(world.states.loadGameStateAs<core::GameState1>(path), state);
}

TEST_F(StateFiles, SavingNoRecordLeavesTheFileAndReachesNoDiagnostics) {
    world.putDocument("NewGameState/en/newGameState1_0_8", R"({"currentTotalCredits":5})");
    // Two cases: a file that exists has to keep its content, and one that does not exist must not
    // appear.
    world.states.saveGameState(std::nullopt, "NewGameState/en/newGameState1_0_8");
    world.states.saveInitializationCredits(std::nullopt);
    EXPECT_EQ(world.document("NewGameState/en/newGameState1_0_8"), (Json{{"currentTotalCredits", 5}}));
    EXPECT_FALSE(world.hasDocument("NewGameState/initialCredits"));
    EXPECT_TRUE(world.analytics.events.empty());
    EXPECT_FALSE(world.hasDocument("errorStateFile"));
}

TEST_F(StateFiles, UndecodableStateFileIsSetAsideAndAMistypedFieldCostsOnlyItself) {
    const std::string path = "NewGameState/en/newGameState1_0_8";
    // The closing brace is missing, so nothing can be decoded. The text survives under the
    // .unreadable name, and the original path is free for the next save.
    world.putDocument(path, "{\"currentTotalCredits\": 12");
    EXPECT_EQ(world.states.loadGameState(path), std::nullopt);
    EXPECT_FALSE(world.hasDocument(path));
    EXPECT_EQ(world.documentText(path + ".unreadable"), "{\"currentTotalCredits\": 12");
    EXPECT_TRUE(world.log.saw("moved " + path + " aside to " + path + ".unreadable (it is not JSON; its default is used)"));

    // This text parses, so the record is returned with its 1234, and the odd field is merely
    // logged.
    world.putDocument(path, R"({"totalWordGuessed":"many","currentTotalCredits":1234})");
    const auto state = world.states.loadGameStateAs<core::GameStates>(path);
    ASSERT_TRUE(state.has_value());
    EXPECT_FALSE(state->totalWordGuessed.has_value());
    EXPECT_EQ(state->currentTotalCredits, 1234);
    EXPECT_TRUE(world.log.saw(path + ".totalWordGuessed: expected a whole number, got string; read as absent"));
}

TEST_F(StateFiles, AFailedSaveIsReportedToItsCallerAndLoggedWithTheReason) {
    const std::string path = "NewGameState/en/newGameState1_0_8";
    world.files.failWritesTo(path);
    EXPECT_FALSE(world.states.saveGameState(core::spawnDefaultGameState1(), path));
    EXPECT_TRUE(world.log.saw("could not save " + path + ": cannot write " + path));
    // False stands for a failed write and for having no record alike, so a caller cannot tell them
    // apart by the result.
    EXPECT_FALSE(world.states.saveGameState(std::nullopt, path)) << "nothing was saved";
    EXPECT_TRUE(world.states.saveGameState(core::spawnDefaultGameState1(), "NewGameState/en/other"));
}

TEST_F(StateFiles, LatestStateIsWrittenWithItsDefaultsOnFirstLoad) {
    // Loading a missing file also saves the defaults, which is why the marker below names
    // saveLatestState although the test only loads.
    const auto state = world.states.loadLatestState();
    EXPECT_EQ(state, core::defaultLatestState());
    EXPECT_EQ(world.document("NewGameState/latestState"),
              (Json{{"categoryIndex", 0}, {"userUID", "none"}, {"errorScene", "none"}, {"errorFunction", "none"},
                    {"stuckingCategoryFunction", "none"}, {"errorMessage", "none"}, {"stackTrace", "none"}}));
    EXPECT_EQ(world.errors.currentErrorFunction, "saveLatestState");
}

TEST_F(StateFiles, LatestStateWritersChangeOnlyTheirFieldsAndNotTheMarker) {
    // These writers do not fill in missing keys with defaults, as the first load does. The keys
    // they are not given, extra among them, stay as stored, and the std::nullopt argument adds no
    // key.
    world.putDocument("NewGameState/latestState", R"({"categoryIndex":"cat0004","errorMessage":"boom","extra":1})");
    world.states.saveGUIDToLatestState("ABCD");
    world.states.saveCurrentSceneToLatestState(std::string("playground"), std::nullopt);
    EXPECT_EQ(world.document("NewGameState/latestState"),
              (Json{{"categoryIndex", "cat0004"}, {"errorMessage", "boom"}, {"extra", 1}, {"userUID", "ABCD"},
                    {"errorScene", "playground"}}));
    EXPECT_FALSE(world.errors.currentErrorFunction.has_value());
}

TEST_F(StateFiles, CreditsStatusStartsFalseAndKeepsWhatIsSaved) {
    // This load creates the file with its default, so it has to run before the document is
    // compared.
    EXPECT_EQ(world.states.loadCreditsStatus().isAlreadyInitCredits, false);
    EXPECT_EQ(world.document("NewGameState/creditsState"), (Json{{"isAlreadyInitCredits", false}}));
    world.states.saveCreditsStatus(true);
    EXPECT_EQ(world.errors.currentErrorFunction, "saveCreditsStatus");
    EXPECT_EQ(world.states.loadCreditsStatus().isAlreadyInitCredits, true);
}

TEST_F(StateFiles, InitialCreditsAreStoredAsReceived) {
    EXPECT_EQ(world.states.loadInitializationCredits(), std::nullopt);
    // The second entry has no isAdsEnable and must come back without one.
    const Json records = Json::array({{{"Values", 500}, {"isAdsEnable", true}}, {{"Values", 1}}});
    world.states.saveInitializationCredits(records);
    EXPECT_EQ(world.states.loadInitializationCredits(), records);
}

TEST_F(StateFiles, GuidIsMadeOnceInItsForm) {
    const auto first = world.guids.loadGUID();
    ASSERT_TRUE(first.guid.has_value());
    // The first load stored its GUID in guidFile; a second one that made a new GUID would differ
    // here.
    EXPECT_EQ(world.guids.loadGUID(), first);
    EXPECT_EQ(world.document("guidFile"), (Json{{"guid", *first.guid}}));
}

TEST_F(StateFiles, EveryGeneratedGuidHasTheFormAndUsesEveryCharacter) {
    core::SeededRandom random(99);
    // Uses a real generator, since world.random replays the values pushed into it.
    core::GUIDHelper guids{world.store, random};
    const std::string allowed = "ABCDEF123456789";
    std::set<char> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string guid = guids.generateGUID();
        ASSERT_EQ(guid.size(), 36u);
        for (size_t position = 1; position <= 36; ++position) {
            const char c = guid[position - 1];
            // Counting from 1, groups of 8, 4, 4, 4 and 12 characters put the dashes at 9, 14, 19
            // and 24.
            if (position == 9 || position == 14 || position == 19 || position == 24) {
                ASSERT_EQ(c, '-') << guid;
            } else {
                ASSERT_NE(allowed.find(c), std::string::npos) << guid;
                seen.insert(c);
            }
        }
    }
    // seen holds allowed characters only, as the check before each insert ensures, so equal sizes
    // mean that each was used.
    EXPECT_EQ(seen.size(), allowed.size());
}

TEST_F(StateFiles, GuidDrawsFifteenWaysPerCharacter) {
    // A draw of 1 picks 'A', the first of the fifteen characters, and 15 picks '9', the last. 36
    // places less 4 dashes leave 32 draws.
    for (int i = 0; i < 32; ++i) world.random.push(i % 2 == 0 ? 1 : 15);
    const std::string guid = world.guids.generateGUID();
    EXPECT_EQ(guid, "A9A9A9A9-A9A9-A9A9-A9A9-A9A9A9A9A9A9");
    // Exactly 32 requests, each with bound 15, show that the dashes use up no draw.
    EXPECT_EQ(world.random.bounds, std::vector<int>(32, 15));
}

}  // namespace

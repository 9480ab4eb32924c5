/*
 * Checks how stored records turn into JSON and back. Two tables of JSON texts drive parameterized
 * suites: one demands that a decoded and re-encoded record equals its input, the other that a
 * field of the wrong type is dropped and noted by path while its neighbours stay. Their rows carry
 * a function that hides the record type, so different records share one test body. The other tests
 * fix the default records, the reading of null, empty containers and whole decimals, and the
 * refusal of a top level that is no object.
 */
#include "game/core/BlockRecord.h"
#include "game/core/CategoryRecord.h"
#include "game/core/ErrorStateRecord.h"
#include "game/core/GameState1.h"
#include "game/core/GameStates.h"
#include "game/core/LatestState.h"
#include "game/core/PlayerDataRecord.h"
#include "game/core/WordToGuess.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

using core::Json;
using core::RecordError;

TEST(GameState1, DefaultRecordCarriesEveryFieldThroughJson) {
    // Going through dump and parse makes the test cover the written text and not just the JSON
    // value in memory.
    const Json stored = Json::parse(core::spawnDefaultGameState1().toJson().dump());
    const auto state = core::GameState1::fromJson(stored);
    EXPECT_EQ(state, core::spawnDefaultGameState1());
    // The checks below name only some of the 21 keys, so this count is what catches a field added
    // to or lost from the default.
    EXPECT_EQ(stored.size(), 21u);
    // Keys the decoder does not know are kept in unknown. If it is empty here, fromJson recognises
    // each key that toJson writes.
    EXPECT_TRUE(state.unknown.empty());
    EXPECT_EQ(stored.at("currentTotalCredits"), 2014);
    EXPECT_EQ(stored.at("separatorType"), "none");
    EXPECT_EQ(stored.at("goodIndex"), -1);
    EXPECT_EQ(stored.at("perfectBonus"), true);
    EXPECT_EQ(stored.at("blockList"), Json::array());
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(stored.at("wordToGuess"), (Json{{"word", "Absolutely"}, {"category", 1}}));
    const Json player = {{"playerID", "02u4344545"}, {"totalWordsGuessed", 0}, {"totalPointsWon", 0},
                         {"roundHistoric", Json::array()}};
    EXPECT_EQ(stored.at("player1Data"), player);
    EXPECT_EQ(stored.at("player2Data"), player);
}

TEST(GameState1, DefaultMakesFreshSubRecordsEachTime) {
    auto first = core::spawnDefaultGameState1();
    // If the defaults handed out shared sub-records, these two edits would show up in second.
    first.wordToGuess->word = "CHANGED";
    first.player1Data->playerID = "X";
    const auto second = core::spawnDefaultGameState1();
    EXPECT_EQ(second.wordToGuess->word, "Absolutely");
    EXPECT_EQ(second.player1Data->playerID, "02u4344545");
    EXPECT_EQ(second.player1Data, second.player2Data);
}

TEST(BlockRecord, DefaultHasNoTypeField) {
    const Json stored = core::spawnDefaultBlockRecord().toJson();
    // type and blockType are separate keys. The default leaves type unset, and an unset field is
    // not written at all, not even as null.
    EXPECT_FALSE(stored.contains("type"));
    EXPECT_EQ(stored, (Json{{"characters", "Ab"}, {"blockType", 1}, {"dockIndex", 1}, {"areaIndex", 0},
                            {"blockColor", 1}, {"areaPosition", 1}, {"dockType", -1}, {"goodIndex", 1}}));
}

TEST(CategoryRecord, SpawnTakesItsArgumentsInOrder) {
    // The two numbers and the two flags could be swapped without a compile error, so each pair
    // gets different values: 40 and 7, true and false. wordAchieved and starCollected are not
    // arguments and start at 0.
    const auto record = core::spawnDefaultCategoryRecord("cat0007", 40, true, 7, false);
    EXPECT_EQ(record.toJson(), (Json{{"categoryName", "cat0007"}, {"wordAchieved", 0}, {"totalWord", 40},
                                     {"starCollected", 0}, {"categoryLocked", true}, {"themeType", 7},
                                     {"newChallenge", false}}));
}

// Stored texts decoded and encoded again: what the file held comes back, no more and no less.
struct RoundTripCase {
    // Becomes part of the test's name, so it must be unique within the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Takes JSON and gives JSON, so the record type does not appear in the row's type.
    std::function<Json(const Json&)> roundTrip;
    const char* stored;
};

// The record type is chosen at compile time, but the returned function has the same type for each
// record, which lets one table mix them.
template <typename Record>
std::function<Json(const Json&)> through() {
    return [](const Json& value) { return Record::fromJson(value).toJson(); };
}

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Equality works both ways: a default filled in for a missing key fails just as a lost key does.
// An input of "{}" therefore has to come back as "{}".
TEST_P(RoundTrip, KeepsExactlyTheStoredKeys) {
    const Json stored = Json::parse(GetParam().stored);
    EXPECT_EQ(GetParam().roundTrip(stored), stored);
}

// UnknownKeysKept puts unfamiliar keys in the state, the word, a block and a player, because each
// level has to carry its own. CategoryCodeAsText holds a text where the default record holds the
// number 1, and both kinds must survive. The items of the vestigial lists may be of mixed types
// and come back untouched. The large totalWord does not fit in 32 bits, so a narrower field would
// fail its row.
INSTANTIATE_TEST_SUITE_P(
    Records, RoundTrip,
    ::testing::Values(
        RoundTripCase{"EmptyGameState1", through<core::GameState1>(), "{}"},
        RoundTripCase{"PartialGameState1", through<core::GameState1>(),
                      R"({"guessBlockNumber":2,"wordToGuess":{"word":"ÉCOLE"},"blockList":[{"characters":"ÉC"},{}]})"},
        RoundTripCase{"UnknownKeysKept", through<core::GameState1>(),
                      R"({"hintViewed":1,"futureField":{"a":[1,2]},"wordToGuess":{"word":"A","extra":true},
                          "blockList":[{"characters":"AB","sparkle":3}],"player1Data":{"nickname":"x"}})"},
        RoundTripCase{"CategoryCodeAsText", through<core::WordToGuess>(), R"({"word":"SAND","category":"cat0003"})"},
        RoundTripCase{"BlockWithType", through<core::BlockRecord>(), R"({"characters":"AB","type":1,"areaIndex":3})"},
        RoundTripCase{"VestigialListsKeepTheirItems", through<core::GameState1>(),
                      R"({"wordState":[1,"x",{"y":2}],"player1Mistake":[],"player2Mistake":["A"]})"},
        RoundTripCase{"GameStatesWithMove", through<core::GameStates>(),
                      R"({"currentTotalCredits":10,"currentGlobalMove":4,"categoryList":{"cat0002":{"wordAchieved":1}}})"},
        RoundTripCase{"GameStatesWithoutChances", through<core::GameStates>(), R"({"currentTotalCredits":10,"propTest":0})"},
        RoundTripCase{"ErrorStateSceneOnly", through<core::ErrorStateRecord>(), R"({"errorScene":"home"})"},
        RoundTripCase{"NegativeAndLargeNumbers", through<core::CategoryRecord>(),
                      R"({"wordAchieved":-3,"totalWord":9007199254740991})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordJson, NullReadsAsAbsentAndIsNotWrittenBack) {
    // A null ends up the same as a missing key, so the record written back is an empty object and
    // not one with two nulls.
    const auto state = core::GameState1::fromJson(Json::parse(R"({"hintViewed":null,"wordToGuess":null})"));
    EXPECT_FALSE(state.hintViewed.has_value());
    EXPECT_FALSE(state.wordToGuess.has_value());
    EXPECT_EQ(state.toJson(), Json::object());
}

TEST(RecordJson, EmptyListAndEmptyMapAreReadEitherWay) {
    // An empty object passes for an empty list and an empty list for an empty map, and the record
    // writes back its own kind: blockList comes in as {} and leaves as []. This holds for empty
    // containers only; the BlockListAsObject and CategoryListAsList rows show filled ones being
    // refused.
    const auto state = core::GameState1::fromJson(Json::parse(R"({"blockList":{},"wordState":{}})"));
    ASSERT_TRUE(state.blockList.has_value());
    EXPECT_TRUE(state.blockList->empty());
    EXPECT_EQ(state.toJson().at("blockList"), Json::array());
    EXPECT_EQ(state.toJson().at("wordState"), Json::array());
    const auto language = core::GameStates::fromJson(Json::parse(R"({"categoryList":[]})"));
    ASSERT_TRUE(language.categoryList.has_value());
    EXPECT_TRUE(language.categoryList->empty());
}

TEST(RecordJson, WholeNumbersStoredAsDecimalsAreAccepted) {
    // 12.0 has no fractional part and reads as 12, while the Fraction row shows 1.5 being read as
    // absent.
    const auto record = core::CategoryRecord::fromJson(Json::parse(R"({"wordAchieved":12.0})"));
    EXPECT_EQ(record.wordAchieved, 12);
}

// Hand-edited, truncated or foreign files: a field of an unexpected type reads as absent and is
// noted with its path, and the rest of the record is kept, so that one odd field never costs a
// player's progress.
struct MistypedCase {
    const char* name;
    // Fills the caller's notes through the pointer and returns the record as JSON, ready to
    // compare with kept.
    std::function<Json(const Json&, core::RecordNotes*)> decode;
    const char* stored;
    const char* kept;                // the record written back
    std::vector<std::string> notes;  // one per field read as absent
};

// where begins the path in each note. Only the pointer is captured, so the text must outlive the
// returned function, as the string literals in the table do.
template <typename Record>
std::function<Json(const Json&, core::RecordNotes*)> decoder(const char* where) {
    return [where](const Json& value, core::RecordNotes* notes) { return Record::fromJson(value, where, notes).toJson(); };
}

class MistypedField : public ::testing::TestWithParam<MistypedCase> {};

TEST_P(MistypedField, ReadsAsAbsentIsNotedWithItsPathAndTheRestIsKept) {
    const auto& c = GetParam();
    core::RecordNotes notes;
    EXPECT_EQ(c.decode(Json::parse(c.stored), &notes), Json::parse(c.kept));
    // The decode above fills notes, so this check has to come after it. Comparing vectors also
    // fixes the order of the notes: FieldsNobodyReads expects propTest before currentGlobalMove,
    // although the latter sorts first by name.
    EXPECT_EQ(notes, c.notes);
}

// Paths join names with dots and give list positions in brackets, counted from zero: a bad
// areaIndex in the second block is noted at GameState1.blockList[1].areaIndex. The loss stays at
// the innermost level that is wrong, so there the block keeps its characters, while a block that
// is no object is dropped whole and [3, {...}] shrinks to one block. 18446744073709551615 exceeds
// the signed 64-bit range and 1e300 is far larger still, so both are noted as out of range and not
// as fractions.
INSTANTIATE_TEST_SUITE_P(
    Inputs, MistypedField,
    ::testing::Values(
        MistypedCase{"TextForNumber", decoder<core::GameStates>("GameStates"), R"({"currentTotalCredits":"200","totalWordGuessed":77})",
                     R"({"totalWordGuessed":77})", {"GameStates.currentTotalCredits: expected a whole number, got string"}},
        MistypedCase{"FieldsNobodyReads", decoder<core::GameStates>("GameStates"),
                     R"({"currentTotalCredits":1234,"totalWordGuessed":77,"propTest":"x","currentGlobalMove":2.5})",
                     R"({"currentTotalCredits":1234,"totalWordGuessed":77})",
                     {"GameStates.propTest: expected a whole number, got string",
                      "GameStates.currentGlobalMove: expected a whole number, got a fraction"}},
        MistypedCase{"Fraction", decoder<core::GameState1>("GameState1"), R"({"hintViewed":1.5,"guessBlockNumber":3})",
                     R"({"guessBlockNumber":3})", {"GameState1.hintViewed: expected a whole number, got a fraction"}},
        MistypedCase{"HugeInteger", decoder<core::GameStates>("GameStates"), R"({"totalWordGuessed":18446744073709551615,"propTest":0})",
                     R"({"propTest":0})", {"GameStates.totalWordGuessed: number out of range"}},
        MistypedCase{"HugeDecimal", decoder<core::GameStates>("GameStates"), R"({"totalWordGuessed":1e300,"currentTotalCredits":9})",
                     R"({"currentTotalCredits":9})", {"GameStates.totalWordGuessed: number out of range"}},
        MistypedCase{"NumberForBoolean", decoder<core::GameState1>("GameState1"), R"({"perfectBonus":0,"hintViewed":2})",
                     R"({"hintViewed":2})", {"GameState1.perfectBonus: expected a boolean, got number"}},
        MistypedCase{"NumberForText", decoder<core::GameState1>("GameState1"), R"({"separatorType":1,"separatorIndex":2})",
                     R"({"separatorIndex":2})", {"GameState1.separatorType: expected a text, got number"}},
        MistypedCase{"NestedBlockField", decoder<core::GameState1>("GameState1"),
                     R"({"blockList":[{"characters":"AB"},{"areaIndex":"2","characters":"CD"}]})",
                     R"({"blockList":[{"characters":"AB"},{"characters":"CD"}]})",
                     {"GameState1.blockList[1].areaIndex: expected a whole number, got string"}},
        MistypedCase{"BlockListAsObject", decoder<core::GameState1>("GameState1"), R"({"blockList":{"1":{}},"hintViewed":1})",
                     R"({"hintViewed":1})", {"GameState1.blockList: expected a list, got object"}},
        MistypedCase{"BlockAsNumber", decoder<core::GameState1>("GameState1"), R"({"blockList":[3,{"characters":"AB"}]})",
                     R"({"blockList":[{"characters":"AB"}]})", {"GameState1.blockList[0]: expected an object, got number"}},
        MistypedCase{"WordToGuessAsText", decoder<core::GameState1>("GameState1"), R"({"wordToGuess":"SAND","hintViewed":0})",
                     R"({"hintViewed":0})", {"GameState1.wordToGuess: expected an object, got string"}},
        MistypedCase{"CategoryAsBoolean", decoder<core::WordToGuess>("WordToGuess"), R"({"category":true,"word":"SAND"})",
                     R"({"word":"SAND"})", {"WordToGuess.category: expected a text or a whole number, got boolean"}},
        MistypedCase{"CategoryRecordField", decoder<core::GameStates>("GameStates"),
                     R"({"categoryList":{"cat0001":{"categoryLocked":0,"wordAchieved":50}},"currentTotalCredits":900})",
                     R"({"categoryList":{"cat0001":{"wordAchieved":50}},"currentTotalCredits":900})",
                     {"GameStates.categoryList.cat0001.categoryLocked: expected a boolean, got number"}},
        MistypedCase{"CategoryEntryAsNumber", decoder<core::GameStates>("GameStates"),
                     R"({"categoryList":{"cat0001":5,"cat0002":{"wordAchieved":3}}})",
                     R"({"categoryList":{"cat0002":{"wordAchieved":3}}})",
                     {"GameStates.categoryList.cat0001: expected an object, got number"}},
        MistypedCase{"CategoryListAsList", decoder<core::GameStates>("GameStates"), R"({"categoryList":[{}],"currentTotalCredits":12})",
                     R"({"currentTotalCredits":12})", {"GameStates.categoryList: expected a map, got array"}},
        MistypedCase{"VestigialListAsNumber", decoder<core::PlayerDataRecord>("PlayerDataRecord"), R"({"roundHistoric":5,"playerID":"x"})",
                     R"({"playerID":"x"})", {"PlayerDataRecord.roundHistoric: expected a list, got number"}},
        MistypedCase{"UserIdAsNumber", decoder<core::LatestState>("latestState"), R"({"userUID":5,"errorScene":"home"})",
                     R"({"errorScene":"home"})", {"latestState.userUID: expected a text, got number"}},
        MistypedCase{"ErrorSceneAsNumber", decoder<core::ErrorStateRecord>("errorStateFile"),
                     R"({"errorScene":3,"errorFunction":"saveGameState"})", R"({"errorFunction":"saveGameState"})",
                     {"errorStateFile.errorScene: expected a text, got number"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a top level of the wrong type makes a record undecodable: then there is nothing to keep.
TEST(RecordJson, ATopLevelThatIsNoObjectIsRefused) {
    // The entries take and return nothing, so decodes of different record types fit in one table.
    // None of them passes a name, so the start of each message is the record's own default, which
    // for LatestState is "latestState".
    const std::vector<std::tuple<std::function<void()>, const char*>> cases = {
        {[] { core::GameStates::fromJson(Json::parse("[1,2]")); }, "GameStates: expected an object, got array"},
        {[] { core::GameState1::fromJson(Json::parse(R"("fr")")); }, "GameState1: expected an object, got string"},
        {[] { core::LatestState::fromJson(Json(7)); }, "latestState: expected an object, got number"},
    };
    for (const auto& [decode, message] : cases) {
        // The message is checked as well as the type, which EXPECT_THROW alone would not do. An
        // exception of another type is not caught here and fails the test.
        try {
            decode();
            // Reached only when the decode threw nothing. The failure is recorded without leaving
            // the loop, so the remaining rows still run.
            ADD_FAILURE() << "accepted: " << message;
        } catch (const RecordError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

}  // namespace

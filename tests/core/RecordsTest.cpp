#include "game/core/BlockRecord.h"
#include "game/core/CategoryRecord.h"
#include "game/core/ErrorStateRecord.h"
#include "game/core/GameState1.h"
#include "game/core/GameStates.h"
#include "game/core/PlayerDataRecord.h"
#include "game/core/WordToGuess.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using core::Json;
using core::RecordError;

TEST(GameState1, DefaultRecordCarriesEveryFieldThroughJson) {
    const Json stored = Json::parse(core::spawnDefaultGameState1().toJson().dump());
    const auto state = core::GameState1::fromJson(stored);
    EXPECT_EQ(state, core::spawnDefaultGameState1());
    EXPECT_EQ(stored.size(), 21u);
    EXPECT_TRUE(state.unknown.empty());
    EXPECT_EQ(stored.at("currentTotalCredits"), 2014);
    EXPECT_EQ(stored.at("separatorType"), "none");
    EXPECT_EQ(stored.at("goodIndex"), -1);
    EXPECT_EQ(stored.at("perfectBonus"), true);
    EXPECT_EQ(stored.at("blockList"), Json::array());
    EXPECT_EQ(stored.at("wordToGuess"), (Json{{"word", "Absolutely"}, {"category", 1}}));
    const Json player = {{"playerID", "02u4344545"}, {"totalWordsGuessed", 0}, {"totalPointsWon", 0},
                         {"roundHistoric", Json::array()}};
    EXPECT_EQ(stored.at("player1Data"), player);
    EXPECT_EQ(stored.at("player2Data"), player);
}

TEST(GameState1, DefaultMakesFreshSubRecordsEachTime) {
    auto first = core::spawnDefaultGameState1();
    first.wordToGuess->word = "CHANGED";
    first.player1Data->playerID = "X";
    const auto second = core::spawnDefaultGameState1();
    EXPECT_EQ(second.wordToGuess->word, "Absolutely");
    EXPECT_EQ(second.player1Data->playerID, "02u4344545");
    EXPECT_EQ(second.player1Data, second.player2Data);
}

TEST(BlockRecord, DefaultHasNoTypeField) {
    const Json stored = core::spawnDefaultBlockRecord().toJson();
    EXPECT_FALSE(stored.contains("type"));
    EXPECT_EQ(stored, (Json{{"characters", "Ab"}, {"blockType", 1}, {"dockIndex", 1}, {"areaIndex", 0},
                            {"blockColor", 1}, {"areaPosition", 1}, {"dockType", -1}, {"goodIndex", 1}}));
}

TEST(CategoryRecord, SpawnTakesItsArgumentsInOrder) {
    const auto record = core::spawnDefaultCategoryRecord("cat0007", 40, true, 7, false);
    EXPECT_EQ(record.toJson(), (Json{{"categoryName", "cat0007"}, {"wordAchieved", 0}, {"totalWord", 40},
                                     {"starCollected", 0}, {"categoryLocked", true}, {"themeType", 7},
                                     {"newChallenge", false}}));
}

// Stored texts decoded and encoded again: what the file held comes back, no more and no less.
struct RoundTripCase {
    const char* name;
    std::function<Json(const Json&)> roundTrip;
    const char* stored;
};

template <typename Record>
std::function<Json(const Json&)> through() {
    return [](const Json& value) { return Record::fromJson(value).toJson(); };
}

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, KeepsExactlyTheStoredKeys) {
    const Json stored = Json::parse(GetParam().stored);
    EXPECT_EQ(GetParam().roundTrip(stored), stored);
}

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
    const auto state = core::GameState1::fromJson(Json::parse(R"({"hintViewed":null,"wordToGuess":null})"));
    EXPECT_FALSE(state.hintViewed.has_value());
    EXPECT_FALSE(state.wordToGuess.has_value());
    EXPECT_EQ(state.toJson(), Json::object());
}

TEST(RecordJson, EmptyListAndEmptyMapAreReadEitherWay) {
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
    const auto record = core::CategoryRecord::fromJson(Json::parse(R"({"wordAchieved":12.0})"));
    EXPECT_EQ(record.wordAchieved, 12);
}

// Hand-edited, truncated or foreign files: each is refused with the path of the bad field.
struct BadCase {
    const char* name;
    std::function<void(const Json&)> decode;
    const char* stored;
    const char* message;
};

template <typename Record>
std::function<void(const Json&)> decoder() {
    return [](const Json& value) { Record::fromJson(value); };
}

class BadRecord : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadRecord, IsRefusedWithTheFieldPath) {
    const auto& c = GetParam();
    try {
        c.decode(Json::parse(c.stored));
        FAIL() << "accepted " << c.stored;
    } catch (const RecordError& error) {
        EXPECT_STREQ(error.what(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadRecord,
    ::testing::Values(
        BadCase{"TextForNumber", decoder<core::GameStates>(), R"({"currentTotalCredits":"200"})",
                "GameStates.currentTotalCredits: expected a whole number, got string"},
        BadCase{"ArrayForObject", decoder<core::GameStates>(), "[1,2]", "GameStates: expected an object, got array"},
        BadCase{"StringForRecord", decoder<core::GameState1>(), R"("fr")", "GameState1: expected an object, got string"},
        BadCase{"Fraction", decoder<core::GameState1>(), R"({"hintViewed":1.5})",
                "GameState1.hintViewed: expected a whole number, got a fraction"},
        BadCase{"HugeInteger", decoder<core::GameStates>(), R"({"totalWordGuessed":18446744073709551615})",
                "GameStates.totalWordGuessed: number out of range"},
        BadCase{"HugeDecimal", decoder<core::GameStates>(), R"({"totalWordGuessed":1e300})",
                "GameStates.totalWordGuessed: number out of range"},
        BadCase{"NumberForBoolean", decoder<core::GameState1>(), R"({"perfectBonus":0})",
                "GameState1.perfectBonus: expected a boolean, got number"},
        BadCase{"NumberForText", decoder<core::GameState1>(), R"({"separatorType":1})",
                "GameState1.separatorType: expected a text, got number"},
        BadCase{"NestedBlockField", decoder<core::GameState1>(), R"({"blockList":[{},{"areaIndex":"2"}]})",
                "GameState1.blockList[1].areaIndex: expected a whole number, got string"},
        BadCase{"BlockListAsObject", decoder<core::GameState1>(), R"({"blockList":{"1":{}}})",
                "GameState1.blockList: expected a list, got object"},
        BadCase{"BlockAsNumber", decoder<core::GameState1>(), R"({"blockList":[3]})",
                "GameState1.blockList[0]: expected an object, got number"},
        BadCase{"WordToGuessAsText", decoder<core::GameState1>(), R"({"wordToGuess":"SAND"})",
                "GameState1.wordToGuess: expected an object, got string"},
        BadCase{"CategoryAsBoolean", decoder<core::WordToGuess>(), R"({"category":true})",
                "WordToGuess.category: expected a text or a whole number, got boolean"},
        BadCase{"CategoryRecordField", decoder<core::GameStates>(), R"({"categoryList":{"cat0001":{"categoryLocked":"no"}}})",
                "GameStates.categoryList.cat0001.categoryLocked: expected a boolean, got string"},
        BadCase{"CategoryListAsList", decoder<core::GameStates>(), R"({"categoryList":[{}]})",
                "GameStates.categoryList: expected a map, got array"},
        BadCase{"VestigialListAsNumber", decoder<core::PlayerDataRecord>(), R"({"roundHistoric":5})",
                "PlayerDataRecord.roundHistoric: expected a list, got number"},
        BadCase{"ErrorSceneAsNumber", decoder<core::ErrorStateRecord>(), R"({"errorScene":3})",
                "errorStateFile.errorScene: expected a text, got number"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Pins how a credit total becomes a ranking title, given as a number or as text, and which values
 * the counters start with. The title tests hand RankingHelper a lookup that echoes its arguments,
 * so a result such as "rank2@fr" proves both the key and the language passed on.
 */
#include "game/core/ChanceManager.h"
#include "game/core/RankingHelper.h"
#include "game/core/ScoringManager1.h"

#include <gtest/gtest.h>

namespace {

using core::RankingHelper;

// Titles that show which key and language were asked for.
class EchoTexts : public core::TextLookup {
public:
    std::string getTextWithLanguage(const std::string& key, const std::string& language) const override {
        return key + "@" + language;
    }
};

TEST(Ranking, TitleFollowsTheHighestThresholdReached) {
    const EchoTexts texts;
    const RankingHelper ranking(texts);
    // Thresholds are inclusive: 1499 still gives rank1 and 1500 gives rank2. A negative total gets
    // rank1 as well, although findRankingMatchingWords reports no threshold for it.
    const std::vector<std::pair<core::Number, std::string>> cases = {
        {-1, "rank1"},    {0, "rank1"},     {1499, "rank1"},   {1500, "rank2"},   {2999, "rank2"},
        {3000, "rank3"},  {4000, "rank4"},  {5999, "rank4"},   {6000, "rank5"},   {7500, "rank6"},
        {10499, "rank6"}, {10500, "rank7"}, {12000, "rank8"},  {13500, "rank9"},  {15000, "rank10"},
        {16500, "rank11"}, {18000, "rank12"}, {19499, "rank12"}, {19500, "rank13"}, {1000000, "rank13"}};
    for (const auto& [total, key] : cases) {
        EXPECT_EQ(ranking.getRanking(total, "fr"), key + "@fr") << total;
        EXPECT_EQ(ranking.getRanking(std::to_string(total), "en"), key + "@en") << total;
    }
}

TEST(Ranking, TextTotalsMustBeNumbers) {
    const EchoTexts texts;
    const RankingHelper ranking(texts);
    // The whole text has to be a whole number, so a trailing letter, a leading space and a
    // fraction are refused too.
    for (const char* bad : {"", "abc", "12x", " 12", "1.5"}) {
        EXPECT_THROW(ranking.getRanking(std::string(bad), "en"), std::invalid_argument) << bad;
    }
}

TEST(Ranking, ThresholdReachedIsAbsentBelowZero) {
    // 4001 yields 4000, the largest threshold not above the total.
    const std::vector<std::pair<core::Number, std::optional<core::Number>>> cases = {
        {-1, std::nullopt}, {0, 0}, {1499, 0}, {1500, 1500}, {4001, 4000}, {19500, 19500}, {25000, 19500}};
    for (const auto& [total, threshold] : cases) {
        EXPECT_EQ(RankingHelper::findRankingMatchingWords(total), threshold) << total;
    }
}

TEST(Counters, StartAtZeroWithThePerfectFlagSet) {
    EXPECT_EQ(core::ScoringManager1{}.currentTotalCredits, 0);
    const core::ChanceManager chances;
    EXPECT_EQ(chances.currentTotalChances, 0);
    EXPECT_TRUE(chances.perfectBonus);
}

}  // namespace

#pragma once
// The player's rank in a language follows the number of words solved there: thirteen ranks
// with fixed thresholds. The title is the text of the rank's key in the content language; the
// threshold reached keys the rank leaderboards and achievements.
#include "game/core/RecordJson.h"
#include "game/core/TextLookup.h"

#include <array>
#include <optional>
#include <string>

namespace core {

class RankingHelper {
public:
    static constexpr Number RANK1 = 0;
    static constexpr Number RANK2 = 1500;
    static constexpr Number RANK3 = 3000;
    static constexpr Number RANK4 = 4000;
    static constexpr Number RANK5 = 6000;
    static constexpr Number RANK6 = 7500;
    static constexpr Number RANK7 = 10500;
    static constexpr Number RANK8 = 12000;
    static constexpr Number RANK9 = 13500;
    static constexpr Number RANK10 = 15000;
    static constexpr Number RANK11 = 16500;
    static constexpr Number RANK12 = 18000;
    static constexpr Number RANK13 = 19500;
    static constexpr std::array<Number, 13> THRESHOLDS = {RANK1, RANK2, RANK3, RANK4,  RANK5,  RANK6, RANK7,
                                                          RANK8, RANK9, RANK10, RANK11, RANK12, RANK13};

    explicit RankingHelper(const TextLookup& texts) : texts_(texts) {}

    // The title of the highest rank whose threshold is not above total ("rank1" below 1500,
    // negative totals included), in the given language.
    std::string getRanking(Number total, const std::string& language) const;
    // The same for a total given as a text of digits (an optional leading minus); throws
    // std::invalid_argument for any other text.
    std::string getRanking(const std::string& total, const std::string& language) const;

    // The highest threshold not above total; no value for a total below 0.
    static std::optional<Number> findRankingMatchingWords(Number total);

    // The key of the rank title for a total: "rank1" to "rank13".
    static std::string rankKey(Number total);

private:
    const TextLookup& texts_;
};

}  // namespace core

/*
 * Maps a count of solved words to a rank by scanning the fixed thresholds, then looks up the title
 * under the rank's key.
 */
#include "game/core/RankingHelper.h"

#include <charconv>
#include <stdexcept>

namespace core {

std::string RankingHelper::rankKey(Number total) {
    size_t rank = 1;
    for (size_t i = 0; i < THRESHOLDS.size(); ++i) {
        // The thresholds rise, so the last match is the highest: 7000 passes 6000 but not 7500 and
        // gives rank5.
        if (THRESHOLDS[i] <= total) rank = i + 1;
    }
    return "rank" + std::to_string(rank);
}

std::string RankingHelper::getRanking(Number total, const std::string& language) const {
    return texts_.getTextWithLanguage(rankKey(total), language);
}

std::string RankingHelper::getRanking(const std::string& total, const std::string& language) const {
    Number value = 0;
    const char* begin = total.data();
    const char* end = total.data() + total.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // from_chars stops at the first character it cannot use, so comparing stop with end turns away
    // "12a"; a leading space or plus sign is refused through error.
    if (total.empty() || error != std::errc() || stop != end) {
        throw std::invalid_argument("not a count of words: \"" + total + "\"");
    }
    return getRanking(value, language);
}

std::optional<Number> RankingHelper::findRankingMatchingWords(Number total) {
    // Stays without a value below 0, where rankKey would still answer rank1.
    std::optional<Number> reached;
    for (Number threshold : THRESHOLDS) {
        if (threshold <= total) reached = threshold;
    }
    return reached;
}

}  // namespace core

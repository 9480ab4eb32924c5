/*
 * Turns the number a test reasons with, a total or a threshold, into the identifier that the
 * build's settings hold for it.
 */
#pragma once
// The game network's identifiers of the build's settings, by what they are for.
#include "game/shell/BuildSettings.h"

#include <string>

namespace onlinetest {

// The table is keyed by identifier, so the search goes by value; of two equal thresholds, the
// first in key order wins.
inline std::string identifierOfTotal(const std::map<std::string, int>& table, int total) {
    for (const auto& [id, threshold] : table)
        if (threshold == total) return id;
    return "no identifier for " + std::to_string(total);
}

struct NetworkIds {
    // Held by reference: the settings must outlive this object.
    const game::GameNetworkIdentifiers& ids;

    std::string coins(int points) const { return identifierOfTotal(ids.achievementCoins, points); }
    std::string words(int total) const { return identifierOfTotal(ids.achievementWords, total); }
    std::string rank(int threshold) const { return ids.achievementRanking.at(threshold); }
    std::string board(int threshold) const { return ids.leaderboardID.at(threshold); }
};

}  // namespace onlinetest

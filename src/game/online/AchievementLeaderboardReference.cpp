/*
 * Looks identifiers up in two kinds of table, by value in one and by key in the other.
 */
#include "game/online/AchievementLeaderboardReference.h"

namespace online {

std::optional<std::string> AchievementLeaderboardReference::achievementFor(const std::map<std::string, int>& table,
                                                                           core::Number total) {
    // If two identifiers share a total, the first in the map's identifier order is returned.
    for (const auto& [id, threshold] : table)
        if (threshold == total) return id;
    return std::nullopt;
}

std::optional<std::string> AchievementLeaderboardReference::forRank(const std::map<int, std::string>& table,
                                                                    core::Number threshold) {
    // The cast to int may alter the value and hit another rank's key; comparing with the uncast
    // threshold rejects that.
    const auto found = table.find(static_cast<int>(threshold));
    if (found == table.end() || found->first != threshold) return std::nullopt;
    return found->second;
}

}  // namespace online

#pragma once
// The game network's identifiers, from the build settings: one leaderboard and one achievement
// per rank (keyed by the rank's threshold of solved words), and the achievements for totals of
// points and of solved words (identifier to total). Identifiers are never logged.
#include "game/core/RecordJson.h"
#include "game/shell/BuildSettings.h"

#include <map>
#include <optional>
#include <string>

namespace online {

class AchievementLeaderboardReference {
public:
    explicit AchievementLeaderboardReference(const game::GameNetworkIdentifiers& ids)
        : leaderboardID(ids.leaderboardID),
          achievementRanking(ids.achievementRanking),
          achievementCoins(ids.achievementCoins),
          achievementWords(ids.achievementWords) {}

    const std::map<int, std::string>& leaderboardID;       // rank threshold -> leaderboard
    const std::map<int, std::string>& achievementRanking;  // rank threshold -> achievement
    const std::map<std::string, int>& achievementCoins;    // achievement -> points total
    const std::map<std::string, int>& achievementWords;    // achievement -> solved-words total

    // The identifier of the table whose total is exactly `total`, if any.
    static std::optional<std::string> achievementFor(const std::map<std::string, int>& table, core::Number total);
    // The identifier a rank's threshold keys in a table, if any.
    static std::optional<std::string> forRank(const std::map<int, std::string>& table, core::Number threshold);
};

}  // namespace online

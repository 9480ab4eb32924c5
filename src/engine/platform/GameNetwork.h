#pragma once
// The platform's game network: sign-in, achievements and leaderboards. Every answer comes
// later, through the frame loop's inbox. Call from the event thread.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct GameNetworkReply {
    bool ok = false;
    std::string error;  // the network's message when not ok
};

using GameNetworkAnswer = std::function<void(const GameNetworkReply&)>;

enum class LeaderboardScope { Today, Week, AllTime };

class GameNetwork {
public:
    virtual ~GameNetwork() = default;

    virtual void init(std::string provider, GameNetworkAnswer onReady = {}) = 0;
    // A sign-in the player asked for.
    virtual void signIn(GameNetworkAnswer onAnswer) = 0;
    // Unlocks at 100 per cent, with the network's own banner on screen.
    virtual void unlockAchievement(std::string achievementId, GameNetworkAnswer onAnswer = {}) = 0;
    virtual void submitScore(std::string leaderboardId, int64_t score, GameNetworkAnswer onAnswer = {}) = 0;
    // The network's own screens.
    virtual void showAchievements() = 0;
    virtual void showLeaderboards(LeaderboardScope scope) = 0;
};

}  // namespace engine

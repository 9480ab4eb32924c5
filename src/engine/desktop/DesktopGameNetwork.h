#pragma once
// A local stand-in for the game network on the desktop. It answers sign-in (success, or a
// failure with a message when set up so), records unlocked achievements and the best score
// of each leaderboard in a file of the platform's own, and lists them in a dialog for the
// network's "screens". Every answer comes through the frame loop's inbox. Unlocks and scores
// are refused until the player has signed in, as the real network refuses them. A record
// that cannot be read is left as it is for the run; a damaged one is set aside (RecordFile).
#include <filesystem>
#include <functional>
#include <map>

#include "engine/core/MainQueue.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/GameNetwork.h"
#include "engine/platform/PlatformLog.h"
#include "engine/platform/System.h"

namespace engine {

class DesktopGameNetwork : public GameNetwork {
public:
    struct Setup {
        std::filesystem::path recordFile;  // e.g. <platform>/gamenetwork.json
        bool signInSucceeds = true;
        std::string signInFailure = "The game network could not sign you in.";
        // Shows the network's banner over the game (wired to the display by the app); when
        // left empty the unlock is only logged.
        std::function<void(const std::string& text)> showBanner;
        WallClock wallClock = systemWallClock();
    };

    DesktopGameNetwork(MainQueue& queue, System& system, Setup setup, PlatformLog log = stderrLog());

    void init(std::string provider, GameNetworkAnswer onReady = {}) override;
    void signIn(GameNetworkAnswer onAnswer) override;
    void unlockAchievement(std::string achievementId, GameNetworkAnswer onAnswer = {}) override;
    void submitScore(std::string leaderboardId, int64_t score, GameNetworkAnswer onAnswer = {}) override;
    void showAchievements() override;
    void showLeaderboards(LeaderboardScope scope) override;

    bool isSignedIn() const { return signedIn_; }

private:
    struct Score {
        int64_t best = 0;
        int64_t last = 0;
    };
    void answer(GameNetworkAnswer onAnswer, GameNetworkReply reply);
    void load();
    void save();

    MainQueue& queue_;
    System& system_;
    Setup setup_;
    PlatformLog log_;
    std::string provider_;
    bool signedIn_ = false;
    std::map<std::string, std::string> achievements_;  // id -> when first unlocked
    std::map<std::string, Score> leaderboards_;
    bool keepFileAsItIs_ = false;  // the record could not be read: nothing is written this run
};

}  // namespace engine

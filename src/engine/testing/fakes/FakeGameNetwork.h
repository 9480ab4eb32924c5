/*
 * Notes each request in a list or counter, then posts the currently scripted reply to the queue,
 * so a handler runs when the queue is drained and not inside the call that asked. The replies are
 * members that stay in force until replaced, and showing a screen is only recorded, with no
 * answer.
 */
#pragma once
// The game network for tests: records every call and answers as scripted, through the frame
// loop's inbox. Sign-in succeeds unless the test says otherwise; unlocks and scores succeed
// unless the test makes them fail.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MainQueue.h"
#include "engine/platform/GameNetwork.h"

namespace engine {

class FakeGameNetwork : public GameNetwork {
public:
    // Kept by reference, so the queue must outlive this object.
    explicit FakeGameNetwork(MainQueue& queue) : queue_(queue) {}

    // The provider is recorded and readiness is reported as a success; no setter changes this
    // reply.
    void init(std::string provider, GameNetworkAnswer onReady = {}) override {
        providers_.push_back(std::move(provider));
        answer(std::move(onReady), {true, ""});
    }
    void signIn(GameNetworkAnswer onAnswer) override {
        ++signIns_;
        // The reply is copied now, so a setSignInAnswer made before the queue runs affects later
        // sign-ins only. Unlocks and scores work the same way.
        answer(std::move(onAnswer), signInReply_);
    }
    void unlockAchievement(std::string id, GameNetworkAnswer onAnswer = {}) override {
        unlocks_.push_back(std::move(id));
        answer(std::move(onAnswer), unlockReply_);
    }
    void submitScore(std::string leaderboardId, int64_t score, GameNetworkAnswer onAnswer = {}) override {
        // Repeated submissions are kept in order, with no best score picked out.
        scores_.emplace_back(std::move(leaderboardId), score);
        answer(std::move(onAnswer), scoreReply_);
    }
    void showAchievements() override { ++achievementScreens_; }
    void showLeaderboards(LeaderboardScope scope) override { leaderboardScreens_.push_back(scope); }

    void setSignInAnswer(GameNetworkReply reply) { signInReply_ = std::move(reply); }
    void setUnlockAnswer(GameNetworkReply reply) { unlockReply_ = std::move(reply); }
    void setScoreAnswer(GameNetworkReply reply) { scoreReply_ = std::move(reply); }

    const std::vector<std::string>& providers() const { return providers_; }
    int signIns() const { return signIns_; }
    const std::vector<std::string>& unlocks() const { return unlocks_; }
    const std::vector<std::pair<std::string, int64_t>>& scores() const { return scores_; }
    int achievementScreens() const { return achievementScreens_; }
    const std::vector<LeaderboardScope>& leaderboardScreens() const { return leaderboardScreens_; }

private:
    // A request without a handler is still recorded by its caller but posts nothing. The posted
    // function owns both the handler and the reply and does not refer to this object, so it can
    // still run after the fake is gone.
    void answer(GameNetworkAnswer onAnswer, GameNetworkReply reply) {
        if (onAnswer) queue_.post([onAnswer = std::move(onAnswer), reply = std::move(reply)] { onAnswer(reply); });
    }

    MainQueue& queue_;
    GameNetworkReply signInReply_{true, ""};
    GameNetworkReply unlockReply_{true, ""};
    GameNetworkReply scoreReply_{true, ""};
    std::vector<std::string> providers_;
    int signIns_ = 0;
    std::vector<std::string> unlocks_;
    std::vector<std::pair<std::string, int64_t>> scores_;
    int achievementScreens_ = 0;
    std::vector<LeaderboardScope> leaderboardScreens_;
};

}  // namespace engine

#pragma once
// What the game reports to the game network: achievements for exact totals of points and of
// solved words and for each rank, and the points on the leaderboard of the player's rank.
// Two lists on the device, each a JSON array of achievement identifiers in the order added,
// serve both content languages:
//   "achievementen"       achievements the network confirmed: never sent again
//   "achievementerroren"  achievements whose sending failed or was not tried (offline): sent
//                         by the flush after the next successful sign-in
// "achievementerrorfr" is only ever read and deleted by the flush. An identifier is added to
// a list once per attempt, so a list may hold it more than once.
#include "engine/core/Lifeline.h"
#include "engine/platform/GameNetwork.h"
#include "game/core/FileStore.h"
#include "game/core/FileUtils.h"
#include "game/core/RecordJson.h"
#include "game/core/loadsave.h"
#include "game/online/AchievementLeaderboardReference.h"
#include "game/online/InternetConnectionUtils.h"
#include "game/shell/VRKLog.h"

#include <string>

namespace online {

class AchievementHelper {
public:
    static constexpr const char* K_ACHIEVEMENT_FILE_EN = "achievementen";
    static constexpr const char* K_ACHIEVEMENT_FILE_ERROR_EN = "achievementerroren";
    static constexpr const char* K_ACHIEVEMENT_FILE_ERROR_FR = "achievementerrorfr";

    struct Services {
        engine::GameNetwork& network;
        core::loadsave& store;
        core::FileUtils& fileUtils;
        core::FileStore& files;
        const InternetConnectionUtils& internet;
        const AchievementLeaderboardReference& ids;
        shell::VRKLog& log;
    };

    explicit AchievementHelper(Services services) : s_(services) {}

    // The achievement of exactly this points total, unless already confirmed.
    void dispatchAchievementWithCoins(core::Number points);
    // The achievement of exactly this solved-words total, unless already confirmed.
    void dispatchAchivementForWords(core::Number words);
    // The next rank's achievement, when one more solved word (or the first, for n = -1)
    // reaches a new rank, unless already confirmed.
    void dispatchRankingAchievementIfNecessary(core::Number n);
    // The points as the score of the leaderboard of the rank these words give. The answer is
    // only logged: a failed score is neither retried nor queued.
    void pushRankingToLeaderboard(core::Number words, core::Number points);
    // Sends every waiting achievement and deletes the waiting lists at once; the answers go
    // to the lists as any unlock's do.
    void dispatchAchievementForErrorAchievement();

private:
    void unlockIfNew(const std::optional<std::string>& id);
    void unlock(const std::string& id);
    void send(const std::string& id);
    bool isDone(const std::string& id);
    void append(const char* list, const std::string& id);
    void flush(const char* list);
    // The list stored in the file; empty when there is none.
    core::Json readList(const char* list);

    Services s_;
    engine::Lifeline lifeline_;  // the network's answers stop with this object
};

}  // namespace online

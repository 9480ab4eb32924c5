/*
 * Turns totals into achievement identifiers and sends them, with files as the memory between
 * launches. A dispatch looks up an identifier, drops it if it is in the confirmed list, and
 * otherwise sends it or, offline, queues it. The network's answer decides which list the
 * identifier joins. After a sign-in, the flush sends the queued ones through the same path.
 */
#include "game/online/AchievementHelper.h"

#include "game/core/RankingHelper.h"

#include <algorithm>

namespace online {
namespace {

using Reference = AchievementLeaderboardReference;

}  // namespace

void AchievementHelper::dispatchAchievementWithCoins(core::Number points) {
    unlockIfNew(Reference::achievementFor(s_.ids.achievementCoins, points));
}

void AchievementHelper::dispatchAchivementForWords(core::Number words) {
    unlockIfNew(Reference::achievementFor(s_.ids.achievementWords, words));
}

// Compares the rank thresholds of n and n + 1. If ranks began at 0 and 10, n = 9 would give 0 and
// 10 and unlock the second; n = 10 would give 10 twice and do nothing. No rank at n counts as
// below any rank.
void AchievementHelper::dispatchRankingAchievementIfNecessary(core::Number n) {
    const auto now = core::RankingHelper::findRankingMatchingWords(n);
    const auto next = core::RankingHelper::findRankingMatchingWords(n + 1);
    if (!next || (now && *now >= *next)) return;
    unlockIfNew(Reference::forRank(s_.ids.achievementRanking, *next));
}

// The words only choose the board; the points are the score. Without a rank, or a board for that
// rank, nothing is submitted.
void AchievementHelper::pushRankingToLeaderboard(core::Number words, core::Number points) {
    const auto rank = core::RankingHelper::findRankingMatchingWords(words);
    if (!rank) return;
    const auto board = Reference::forRank(s_.ids.leaderboardID, *rank);
    if (!board) return;
    const auto logAnswer = [this](const engine::GameNetworkReply& r) {
        s_.log.info(r.ok ? "game network: score submitted" : "game network: score not accepted: " + r.error);
    };
    s_.network.submitScore(*board, points, engine::whileAlive(lifeline_.ref(), logAnswer));
}

void AchievementHelper::dispatchAchievementForErrorAchievement() {
    flush(K_ACHIEVEMENT_FILE_ERROR_FR);
    flush(K_ACHIEVEMENT_FILE_ERROR_EN);
}

// Entries that are not strings are skipped and vanish with the file. Waiting identifiers from
// either list that fail again are added to the "en" error list.
void AchievementHelper::flush(const char* list) {
    if (!s_.fileUtils.doesFileExist(list, core::Directory::Documents)) return;
    for (const auto& id : readList(list))
        if (id.is_string()) send(id.get<std::string>());
    s_.files.remove(core::Directory::Documents, list);
}

void AchievementHelper::unlockIfNew(const std::optional<std::string>& id) {
    if (id && !isDone(*id)) unlock(*id);
}

// Offline, the identifier goes straight to the queue and the network is not called.
void AchievementHelper::unlock(const std::string& id) {
    if (!s_.internet.isWorking()) {
        append(K_ACHIEVEMENT_FILE_ERROR_EN, id);
        return;
    }
    send(id);
}

// The identifier is captured by value, since the answer may come after the caller's string is
// gone.
void AchievementHelper::send(const std::string& id) {
    s_.network.unlockAchievement(id, engine::whileAlive(lifeline_.ref(), [this, id](const engine::GameNetworkReply& r) {
                                     append(r.ok ? K_ACHIEVEMENT_FILE_EN : K_ACHIEVEMENT_FILE_ERROR_EN, id);
                                 }));
}

// Reads the stored list at each call, so a confirmation counts as soon as it has been saved.
bool AchievementHelper::isDone(const std::string& id) {
    const core::Json done = readList(K_ACHIEVEMENT_FILE_EN);
    return std::find(done.begin(), done.end(), core::Json(id)) != done.end();
}

void AchievementHelper::append(const char* list, const std::string& id) {
    core::Json ids = readList(list);
    ids.push_back(id);
    s_.store.saveTable(ids, list);
}

core::Json AchievementHelper::readList(const char* list) {
    // A damaged list is set aside by the store and starts again empty.
    return s_.store.loadStored(list, core::TopLevel::List).value_or(core::Json::array());
}

}  // namespace online

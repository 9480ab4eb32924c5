/*
 * Plays the part of a game network from two maps in memory and one record file. The constructor
 * loads the record, and changes rewrite it whole through save(). Calls must come in the order
 * init, signIn, then unlocks and scores; the two lists can be shown at any time. Results travel
 * through answer(), which posts them to the queue.
 */
#include "engine/desktop/DesktopGameNetwork.h"

#include "engine/desktop/RecordFile.h"
#include "engine/platform/UtcDateTime.h"

namespace engine {
namespace {

const GameNetworkReply kNotSignedIn{false, "Not signed in to the game network."};

std::string scopeName(LeaderboardScope scope) {
    switch (scope) {
        case LeaderboardScope::Today: return "today";
        case LeaderboardScope::Week: return "this week";
        case LeaderboardScope::AllTime: return "all time";
    }
    // Reached only by a value outside the three cases.
    return "";
}

}  // namespace

DesktopGameNetwork::DesktopGameNetwork(MainQueue& queue, System& system, Setup setup, PlatformLog log)
    : queue_(queue), system_(system), setup_(std::move(setup)), log_(std::move(log)) {
    // Must come before any save(), which would otherwise replace the stored record with empty
    // maps.
    load();
}

void DesktopGameNetwork::answer(GameNetworkAnswer onAnswer, GameNetworkReply reply) {
    // Posting means the callback does not run inside the call that caused it, so callers can
    // finish their own work first. An empty callback is dropped.
    if (onAnswer) queue_.post([onAnswer = std::move(onAnswer), reply = std::move(reply)] { onAnswer(reply); });
}

void DesktopGameNetwork::init(std::string provider, GameNetworkAnswer onReady) {
    // load() does not restore the provider, so init is needed in each run before signIn can
    // succeed.
    provider_ = std::move(provider);
    save();
    answer(std::move(onReady), {true, ""});
}

void DesktopGameNetwork::signIn(GameNetworkAnswer onAnswer) {
    if (provider_.empty()) {
        answer(std::move(onAnswer), {false, "The game network is not initialised."});
        return;
    }
    // Kept in memory only, so each run starts signed out.
    signedIn_ = setup_.signInSucceeds;
    answer(std::move(onAnswer), signedIn_ ? GameNetworkReply{true, ""} : GameNetworkReply{false, setup_.signInFailure});
}

void DesktopGameNetwork::unlockAchievement(std::string achievementId, GameNetworkAnswer onAnswer) {
    if (!signedIn_) {
        answer(std::move(onAnswer), kNotSignedIn);
        return;
    }
    // emplace keeps an existing entry, so the first unlock time stays and a repeat writes nothing.
    // The banner or log line and the success answer still come for a repeat.
    if (achievements_.emplace(achievementId, UtcTime::toIso8601(setup_.wallClock())).second) save();
    if (setup_.showBanner) setup_.showBanner("Achievement unlocked");
    else log_("game network: achievement unlocked");
    answer(std::move(onAnswer), {true, ""});
}

void DesktopGameNetwork::submitScore(std::string leaderboardId, int64_t score, GameNetworkAnswer onAnswer) {
    if (!signedIn_) {
        answer(std::move(onAnswer), kNotSignedIn);
        return;
    }
    // A first score is both best and last. After 50, a 30 gives best 50 and last 30; a 70 then
    // makes both 70.
    auto [it, isNew] = leaderboards_.try_emplace(leaderboardId, Score{score, score});
    if (!isNew) {
        it->second.best = std::max(it->second.best, score);
        it->second.last = score;
    }
    save();
    answer(std::move(onAnswer), {true, ""});
}

void DesktopGameNetwork::showAchievements() {
    std::string text;
    for (const auto& [id, when] : achievements_) text += id + "   " + when + "\n";
    system_.showAlert("Achievements", text.empty() ? "No achievement unlocked yet." : text, {"OK"});
}

void DesktopGameNetwork::showLeaderboards(LeaderboardScope scope) {
    std::string text;
    // Scores are stored without a time, so the scope changes only the title and the same list
    // appears for each.
    for (const auto& [id, score] : leaderboards_)
        text += id + "   best " + std::to_string(score.best) + ", last " + std::to_string(score.last) + "\n";
    system_.showAlert("Leaderboards (" + scopeName(scope) + ")", text.empty() ? "No score submitted yet." : text,
                      {"OK"});
}

void DesktopGameNetwork::load() {
    const auto stored = RecordFile::load(setup_.recordFile, nlohmann::json::value_t::object, log_, "game network");
    // Only Unreadable blocks later saves. Any other status but Read starts with empty maps, and
    // the next save writes a new record.
    keepFileAsItIs_ = stored.status == RecordFile::Loaded::Status::Unreadable;
    if (stored.status != RecordFile::Loaded::Status::Read) return;
    const nlohmann::json& record = stored.value;
    // Types are tested before each access because nlohmann::json throws on a mismatch. An entry of
    // the wrong shape is skipped by itself, and the next save leaves it out of the file.
    if (record.contains("achievements") && record["achievements"].is_object())
        for (const auto& [id, when] : record["achievements"].items())
            if (when.is_string()) achievements_[id] = when.get<std::string>();
    // value() gives null for a missing key, which fails the integer test, so a score needs both
    // numbers to be taken.
    if (record.contains("leaderboards") && record["leaderboards"].is_object())
        for (const auto& [id, score] : record["leaderboards"].items())
            if (score.is_object() && score.value("best", nlohmann::json()).is_number_integer() &&
                score.value("last", nlohmann::json()).is_number_integer())
                leaderboards_[id] = Score{score["best"].get<int64_t>(), score["last"].get<int64_t>()};
}

void DesktopGameNetwork::save() {
    if (keepFileAsItIs_) return;  // it could not be read: what it holds is not ours to replace
    // Built afresh from memory, so keys this class does not know are not carried over.
    nlohmann::json record = {{"provider", provider_},
                             {"achievements", nlohmann::json::object()},
                             {"leaderboards", nlohmann::json::object()}};
    for (const auto& [id, when] : achievements_) record["achievements"][id] = when;
    for (const auto& [id, score] : leaderboards_) record["leaderboards"][id] = {{"best", score.best}, {"last", score.last}};
    std::string error;
    // A failed write is only logged: the caller still answers success, and memory keeps the change
    // for the next save.
    if (!RecordFile::write(setup_.recordFile, record, &error)) log_("game network: " + error);
}

}  // namespace engine

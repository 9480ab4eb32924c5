#pragma once
// The backend sync: at most once every five days, the three classes are fetched, each reply
// stored by itself, and each cross-promotion entry's banner downloaded in both languages into
// the caches directory. The more-games screen hears "loadMoreGame" when the pictures are in
// (or when one of them failed). The screens never wait for the network: they draw from the
// stored files, which keep the last good reply.
//
// Everything deferred (replies, downloads) is tied to this object's lifeline: nothing calls in
// once it is gone.
#include "engine/core/Lifeline.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "game/core/GameStateHelper.h"
#include "game/core/RecordJson.h"
#include "game/online/AdsStatusHelper.h"
#include "game/online/BackendRestClient.h"
#include "game/online/MoreGameHelper.h"
#include "game/online/MoreGameViewBuilder.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/EventListenerModel.h"
#include "game/shell/VRKLog.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace online {

class MoreGameServices {
public:
    static constexpr const char* K_EVENT_LOAD_MORE_GAME = "loadMoreGame";
    static constexpr const char* K_EVENT_LOAD_MORE_GAME_STATUS = "loadMoreGameStatus";
    static constexpr const char* K_CLASS_CREDITS = "Credits";
    static constexpr const char* K_CLASS_MORE_GAME_STATUS = "MoreGameStatus";
    static constexpr const char* K_CLASS_MORE_GAMES = "MoreGames";

    // Five days in seconds, whatever the name says: a sync is due once more than this has
    // passed since the list last came in.
    static constexpr int64_t oneWeekPeriod = 432000;

    struct Services {
        engine::Http& http;
        engine::Files& files;  // the banner pictures: caches, and temporary while they arrive
        const game::BuildSettings& settings;
        BackendRestClient& client;
        MoreGameHelper& helper;
        AdsStatusHelper& adsStatus;
        core::GameStateHelper& gameStates;
        MoreGameViewBuilder& views;
        shell::EventListenerModel& listeners;
        shell::VRKLog& log;
        MoreGameHelper::Now now;
    };

    explicit MoreGameServices(Services services) : s_(std::move(services)) {}
    MoreGameServices(const MoreGameServices&) = delete;
    MoreGameServices& operator=(const MoreGameServices&) = delete;

    // Sends the three queries when the cached list is more than five days old; else nothing.
    void syncDatafromParseServer();

    // The cached list as banner views, one per entry in stored order (empty for a missing picture).
    std::shared_ptr<engine::Group> getAllMoreGame();

private:
    struct Batch;
    struct Download {
        std::optional<std::string> objectId;  // absent when the record's id is not acceptable
        std::optional<std::string> url;       // absent when the record holds no such text
        const char* language;
    };

    void onCredits(const std::optional<core::Json>& results);
    void onMoreGameStatus(const std::optional<core::Json>& results);
    void onMoreGames(const std::optional<core::Json>& results);

    void startDownloadBatch();
    void startDownload(const std::shared_ptr<Batch>& batch, const Download& download);
    void finishDownload(const std::shared_ptr<Batch>& batch, const std::string& banner, const std::string& arriving,
                        const engine::HttpResponse& response);
    void keepIfPicture(const std::string& banner, const std::string& arriving, const engine::HttpResponse& response);
    void downloadFailed(const std::string& why);
    void dispatchLoadMoreGame();

    template <class F>
    auto whileAlive(F f) {
        return engine::whileAlive(lifeline_.ref(), std::move(f));
    }

    Services s_;
    uint64_t arrivals_ = 0;      // numbers the temporary files of pictures on their way
    engine::Lifeline lifeline_;  // last: cut before anything else goes
};

}  // namespace online

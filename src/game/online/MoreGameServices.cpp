/*
 * Refreshes the stored backend data when the cached list is old enough, then fetches the banner
 * pictures it names. The three queries answer independently and each reply is stored on its own;
 * only the list's reply goes on to downloads, which share one Batch as their counter. A picture
 * passes from a numbered temporary file through a PNG check into the caches directory. The
 * more-games and home listeners are told when a batch has fully ended, and at once for each failed
 * download.
 */
#include "game/online/MoreGameServices.h"

#include "engine/sdl/PngData.h"
#include "game/online/MoreGameBanner.h"
#include "game/online/MoreGameModel.h"

#include <vector>

namespace online {
namespace {

std::optional<std::string> textOf(const core::Json& record, const char* key) {
    if (!record.is_object()) return std::nullopt;
    const auto field = record.find(key);
    if (field == record.end() || !field->is_string()) return std::nullopt;
    return field->get<std::string>();
}

bool hasField(const core::Json& record, const char* key) {
    return record.is_object() && record.contains(key) && !record[key].is_null();
}

bool isSuccess(int status) { return status >= 200 && status < 300; }

}  // namespace

// One download batch: it is complete when every one of its downloads has ended without a
// network error. Each batch counts for itself, so a second sync's batch starts from 0.
struct MoreGameServices::Batch {
    size_t expected = 0;
    // Counts answered downloads, also those whose picture was then turned down; a network failure
    // is not counted, so its batch never reaches expected.
    size_t ended = 0;
};

void MoreGameServices::syncDatafromParseServer() {
    const MoreGameModel cache = MoreGameModel::createMoreGameModel(s_.helper.loadMoreGame());
    // With a stored date of 1000000, a call at 1432000 does nothing and one at 1432001 queries.
    // The default date 0 makes a sync due.
    if (s_.now() - cache.lastUpdatedDate <= oneWeekPeriod) return;
    s_.client.setKeys(s_.settings.applicationId, s_.settings.restKey);
    s_.client.queryClass(K_CLASS_CREDITS, whileAlive([this](const auto& results) { onCredits(results); }));
    s_.client.queryClass(K_CLASS_MORE_GAME_STATUS, whileAlive([this](const auto& results) { onMoreGameStatus(results); }));
    s_.client.queryClass(K_CLASS_MORE_GAMES, whileAlive([this](const auto& results) { onMoreGames(results); }));
}

std::shared_ptr<engine::Group> MoreGameServices::getAllMoreGame() {
    MoreGameModel model = MoreGameModel::createMoreGameModel(s_.helper.loadMoreGame());
    return model.getView(s_.views);
}

void MoreGameServices::onCredits(const std::optional<core::Json>& results) {
    if (!results) return;
    // front() on an empty array is undefined, hence the null pointer for it.
    const core::Json* first = results->empty() ? nullptr : &results->front();
    if (!first || !first->is_object() || !first->contains("Values") || !(*first)["Values"].is_number()) {
        s_.log.info("backend: the first Credits record holds no number \"Values\"; the starting values are kept");
        return;
    }
    // An absent "isAdsEnable" is passed on as nullopt; neither of these saves runs unless "Values"
    // was a number.
    s_.adsStatus.saveAdsStatus(first->contains("isAdsEnable") ? std::optional((*first)["isAdsEnable"]) : std::nullopt);
    s_.gameStates.saveInitializationCredits(*results);
}

void MoreGameServices::onMoreGameStatus(const std::optional<core::Json>& results) {
    if (results) s_.helper.saveMoreGameStatus(*results);
}

void MoreGameServices::onMoreGames(const std::optional<core::Json>& results) {
    if (!results) return;
    // Saved first, because the batch reads the list back from the store. The save also stamps the
    // date, so the five days run from the list's arrival and not from the pictures'.
    s_.helper.saveMoreGame(*results);
    startDownloadBatch();
}

void MoreGameServices::startDownloadBatch() {
    const MoreGameModel cache = MoreGameModel::createMoreGameModel(s_.helper.loadMoreGame());
    auto batch = std::make_shared<Batch>();
    // Two languages per entry: 3 entries give 6.
    batch->expected = 2 * cache.moreGame.size();
    for (const core::Json& record : cache.moreGame) {
        const auto objectId = MoreGameBanner::objectIdOf(record);
        const auto english = textOf(record, "bannerUrl");
        // Without a French address both folders get the English picture. A "bannerUrlFr" that is
        // present but not text does not fall back: its url is absent and that download ends as
        // failed.
        const std::vector<Download> downloads =
            hasField(record, "bannerUrlFr")
                ? std::vector<Download>{{objectId, textOf(record, "bannerUrlFr"), MoreGameBanner::K_LANGUAGE_FR},
                                        {objectId, english, MoreGameBanner::K_LANGUAGE_EN}}
                : std::vector<Download>{{objectId, english, MoreGameBanner::K_LANGUAGE_EN},
                                        {objectId, english, MoreGameBanner::K_LANGUAGE_FR}};
        for (const Download& download : downloads) startDownload(batch, download);
    }
}

void MoreGameServices::startDownload(const std::shared_ptr<Batch>& batch, const Download& download) {
    if (!download.objectId) return downloadFailed("skipped: the entry's objectId is not 1 to 32 letters and digits");
    // The dereference holds because objectIdOf accepted the id by the same test that fileName
    // applies.
    const std::string banner = *MoreGameBanner::fileName(download.language, *download.objectId);
    if (!download.url) return downloadFailed(banner + " has no banner address");
    // The picture arrives under a name of its own and replaces the cached one only once it is
    // known to be a picture: an error page must not take a banner's place.
    const std::string arriving = "moregame-banner-" + std::to_string(++arrivals_) + ".png";
    engine::HttpRequest request(*download.url);
    request.owner = lifeline_.ref();
    // The callback's copies outlive this call; its share of the batch keeps the counter alive
    // until the last reply.
    s_.http.download(std::move(request), engine::Directory::Temporary, arriving,
                     whileAlive([this, batch, banner, arriving](const engine::HttpResponse& response) {
                         finishDownload(batch, banner, arriving, response);
                     }));
}

void MoreGameServices::finishDownload(const std::shared_ptr<Batch>& batch, const std::string& banner,
                                      const std::string& arriving, const engine::HttpResponse& response) {
    if (response.isError()) {
        const bool refused = response.outcome == engine::HttpOutcome::Refused;
        return downloadFailed(banner + (refused ? " refused: " : " failed: ") + response.error);
    }
    // The picture is stored before the count rises, so the last one has been dealt with when the
    // listeners are told. With 6 expected, the sixth answer dispatches.
    keepIfPicture(banner, arriving, response);
    if (++batch->ended == batch->expected) dispatchLoadMoreGame();
}

void MoreGameServices::keepIfPicture(const std::string& banner, const std::string& arriving,
                                     const engine::HttpResponse& response) {
    if (!isSuccess(response.status)) {
        s_.log.info("backend: the banner " + banner + " answered status " + std::to_string(response.status) +
                    "; the cached picture is kept");
        return;
    }
    const auto bytes = s_.files.read(engine::Directory::Temporary, arriving);
    s_.files.remove(engine::Directory::Temporary, arriving);
    if (!bytes || !engine::sdl::decodesAsPng(*bytes)) {
        s_.log.info("backend: the banner " + banner + " is not a PNG picture; the cached picture is kept");
        return;
    }
    if (!s_.files.write(engine::Directory::Caches, banner, *bytes))
        s_.log.info("backend: the banner " + banner + " could not be stored");
}

void MoreGameServices::downloadFailed(const std::string& why) {
    // The text can carry the transport's error message, so it goes through redact before it is
    // logged.
    s_.log.info(s_.client.redact("backend: banner download " + why));
    dispatchLoadMoreGame();
}

void MoreGameServices::dispatchLoadMoreGame() {
    s_.listeners.dispatchEvent(shell::ListenerContext::K_SCENE_MORE_GAME, {K_EVENT_LOAD_MORE_GAME});
    s_.listeners.dispatchEvent(shell::ListenerContext::K_SCENE_HOME, {K_EVENT_LOAD_MORE_GAME_STATUS});
}

}  // namespace online

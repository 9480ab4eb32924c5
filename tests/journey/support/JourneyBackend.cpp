/*
 * Keeps one table of reply bodies and hands it out twice, from a loopback server and as routes of
 * a fake HTTP service, so that both games read identical data. The constructor fills the table and
 * the banner before either hand-out can happen.
 */
#include "journey/support/JourneyBackend.h"

#include "app/support/MoreGameCache.h"

namespace journey {
namespace {

constexpr const char* kBannerPath = "/files/journey-banner.png";
constexpr unsigned kBannerColor = 0x3FA7D6;

std::string results(const core::Json& records) { return core::Json{{"results", records}}.dump(); }

testing_http::ServedReply served(std::string body) {
    testing_http::ServedReply reply;
    reply.body = std::move(body);
    return reply;
}

engine::FakeRoute faked(std::string body) {
    engine::FakeRoute route;
    route.body = std::move(body);
    return route;
}

}  // namespace

// The banner's address holds the server's port, known only at run time, so it is written into the
// entry before the entry is turned into text.
JourneyBackend::JourneyBackend() : bannerUrl_(server_.url(kBannerPath)), banner_(apptest::bannerPng(kBannerColor)) {
    core::Json entry = apptest::MoreGameCache::record(K_ENTRY);
    entry["bannerUrl"] = bannerUrl_;
    classes_ = {{"Credits", results(core::Json::array({{{"Values", 200}, {"isAdsEnable", false}}}))},
                {"MoreGameStatus", results(core::Json::array({{{"Enable", true}}}))},
                {"MoreGames", results(core::Json::array({entry}))}};
    for (const auto& [name, body] : classes_) server_.route("/1/classes/" + name, served(body));
    server_.route(kBannerPath, served(banner_));
    server_.route("/", served("ok"));
}

std::map<std::string, std::string> JourneyBackend::gameEnv() const {
    return {{"QUORVANE_BACKEND_URL", server_.url("/1/")}, {"QUORVANE_PROBE_URL", server_.url("/")}};
}

// Class addresses start from the twin's own settings, but the banner keeps its loopback address,
// since the MoreGames entry names that one.
void JourneyBackend::answer(engine::FakeHttp& http, const game::BuildSettings& settings) const {
    for (const auto& [name, body] : classes_) http.route(settings.backendUrl + "classes/" + name + "?", faked(body));
    http.route(bannerUrl_, faked(banner_));
    http.route(settings.probeUrl, faked("ok"));
}

}  // namespace journey

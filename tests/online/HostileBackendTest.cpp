// The sync over real HTTP against a backend that answers badly: each reply below is ignored,
// nothing is written for its class and nothing crashes.
#include "engine/desktop/DesktopHttp.h"
#include "online/support/SyncWorld.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace {

using testing_http::LoopbackHttpServer;
using testing_http::ServedReply;

// The classes a sync asks for. The test routes a reply for each and later checks that each was
// requested.
const char* const kClasses[] = {"Credits", "MoreGameStatus", "MoreGames"};

// Both the routes and the hit counts are keyed by this path, so its "/1" must agree with the
// endpoint the test gives the client.
std::string path(const char* className) { return std::string("/1/classes/") + className; }

// The default delay of 0 answers at once; the slow case passes 3000, well over the client's
// time-out of 400.
ServedReply answer(int status, std::string body, int delayMs = 0) {
    ServedReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.delayMs = delayMs;
    return reply;
}

// Builds a body a little over 10 MiB, 10,486,784 bytes or more, growing by 13 bytes a turn. The
// last element has no comma after it, so the JSON is well formed and a parse error cannot be what
// gets it ignored.
std::string overTheCap() {
    std::string body = R"({"results":[)";
    while (body.size() < 10 * 1024 * 1024 + 1024) body += R"({"Values":1},)";
    return body + R"({"Values":1}]})";
}

struct HostileCase {
    const char* name;
    // A function rather than a fixed reply, because the redirect case needs the address of the
    // running server and the path of the class it answers for.
    std::function<ServedReply(const LoopbackHttpServer&, const char* className)> reply;
    bool creditsOnly = false;  // the other classes answer 404, which is ignored too
};

class HostileBackend : public ::testing::TestWithParam<HostileCase> {};

// Runs one sync against one kind of bad reply, waits until no request is open, then looks at the
// requests made, the documents and the log.
TEST_P(HostileBackend, ItsReplyIsIgnored) {
    LoopbackHttpServer server;
    onlinetest::SyncWorld world;
    for (const char* className : kClasses)
        if (!GetParam().creditsOnly || std::string(className) == "Credits")
            server.route(path(className), GetParam().reply(server, className));

    // The sync's modules on real HTTP, with a short time-out so that a slow reply is one.
    engine::DesktopHttp http(world.headless.engine().mainQueue(), world.fakes.files, [](std::string_view) {});
    // A copy, so pointing it at the loopback server leaves the settings of the world's app as they
    // were.
    game::BuildSettings settings = world().settings;
    settings.backendUrl = server.url("/1/");
    // The client uses http and the sync uses both, so they are declared in that order and
    // destroyed in reverse.
    online::BackendRestClient client(http, world().log, {.endpoint = settings.backendUrl, .timeoutMs = 400});
    game::App& app = world();
    // Only the HTTP, settings and client are replaced. The other modules are the app's own, so the
    // log lines checked below land in the world's log.
    online::MoreGameServices sync({http, world.fakes.files, settings, client, app.moreGameHelper, app.adsStatus,
                                   app.gameStates, app.moreGameViews, app.listeners, app.log, app.wallClock});
    sync.syncDatafromParseServer();
    // The replies come over a real connection, so the loop both advances the headless engine and
    // sleeps a little in real time. The ten-second limit keeps a request that never ends from
    // hanging the test.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (http.pendingCount() > 0 && std::chrono::steady_clock::now() < end) {
        world.headless.advance(20);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The checks below would prove nothing while a reply could still arrive.
    ASSERT_EQ(http.pendingCount(), 0u);

    // At least one rather than exactly one, because the redirect loop brings the client back to
    // the same path.
    for (const char* className : kClasses) EXPECT_GE(server.hits(path(className)), 1) << className;
    for (const char* name : {"adsStatus", "NewGameState/initialCredits", "MoreGameData/moregameStatus"})
        EXPECT_FALSE(world.document(name)) << name;
    // The cache document exists but keeps the date 0 of a fresh one, so the failed sync is not
    // recorded as done.
    EXPECT_EQ(world.documentJson("MoreGameData/moregame-data")["lastUpdatedDate"], 0);
    // Lines that begin with "File " are taken off the total: five lines, two of them beginning so,
    // would leave the expected three.
    EXPECT_EQ(world.lines.lines.size() - std::count_if(world.lines.lines.begin(), world.lines.lines.end(),
                                                       [](const std::string& l) { return l.find("File ") == 0; }),
              3u);  // one line of ours for each ignored class
}

// The last argument turns each case's name into part of the test's name, so a new name must be
// unique and made of letters and digits without spaces.
INSTANTIATE_TEST_SUITE_P(
    Backend, HostileBackend,
    ::testing::Values(
        HostileCase{"NotJson", [](auto&, auto) { return answer(200, "<html><body>It works</body></html>"); }},
        HostileCase{"TruncatedJson", [](auto&, auto) { return answer(200, R"({"results":[{"Values":1})"); }},
        HostileCase{"ResultsNotAnArray", [](auto&, auto) { return answer(200, R"({"results":{"Values":1}})"); }},
        HostileCase{"ValuesAsText",
                    [](auto&, auto) { return answer(200, R"({"results":[{"Values":"200","isAdsEnable":true}]})"); },
                    true},
        HostileCase{"TenMegabytes", [](auto&, auto) { return answer(200, overTheCap()); }},
        HostileCase{"SlowerThanTheTimeOut",
                    [](auto&, auto) { return answer(200, R"({"results":[]})", 3000); }},
        HostileCase{"ForbiddenWithoutCode", [](auto&, auto) { return answer(403, R"({"error":"unauthorized"})"); }},
        HostileCase{"RedirectLoop",
                    [](const LoopbackHttpServer& server, const char* className) {
                        ServedReply loop = answer(302, "");
                        // The reply points back to its own path, so following it brings the same
                        // reply again until the client gives up.
                        loop.headers = {{"Location", server.url(path(className))}};
                        return loop;
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

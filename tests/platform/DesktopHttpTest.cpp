/*
 * Runs the desktop HTTP service against a loopback server in the same process and checks what a
 * caller sees: outcome, status, body, file on disk and number of callbacks. A typical test
 * registers a route, makes a request and pumps the queue until the reply callback has run, since
 * replies reach the caller through that queue. Tests about cancelling, lost owners and shutdown
 * instead watch the pending count or the server's own counters, because there the right result is
 * that no callback comes. A few build their own queue, service or bare worker, as they need the
 * state before the first drain, the destructor, or sinks that throw.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "engine/desktop/CurlWorker.h"
#include "engine/desktop/DesktopFiles.h"
#include "engine/desktop/DesktopHttp.h"
#include "support/LoopbackHttpServer.h"
#include "platform/TestSupport.h"

using namespace engine;
using platform_test::pumpUntil;
using testing_http::LoopbackHttpServer;
using testing_http::ServedReply;

namespace {

// The other builders start from this one and change a field or two, so whatever they leave alone
// keeps the defaults of ServedReply.
ServedReply served(int status, std::string body) {
    ServedReply r;
    r.status = status;
    r.body = std::move(body);
    return r;
}
// The delay has to be well beyond what the test waits for: 5000 ms against a 200 ms timeout, or
// 3000 ms where the request is to be cancelled first.
ServedReply delayed(int status, std::string body, int delayMs) {
    ServedReply r = served(status, std::move(body));
    r.delayMs = delayMs;
    return r;
}
// A chunked reply announces no total length, so a size limit can only be enforced by counting the
// bytes as they come in.
ServedReply chunked(std::string body) {
    ServedReply r = served(200, std::move(body));
    r.chunked = true;
    return r;
}
// Promises more bytes than it sends. With "half" and 100 the transfer ends 96 bytes early, which
// the client must not take for a whole body.
ServedReply cutShort(std::string body, size_t declared) {
    ServedReply r = served(200, std::move(body));
    r.declaredLength = declared;
    return r;
}
HttpRequest to(std::string url) { return HttpRequest(std::move(url)); }

// gtest builds a new fixture for every test, so routes, hit counts, cached files and pending
// requests do not carry over from one test to the next.
class DesktopHttpTest : public ::testing::Test {
protected:
    // Each directory gets its own folder under the temporary one, so a listing of the caches shows
    // nothing that was written for another directory.
    DesktopHttpTest()
        : files(DesktopDirectories{temp.path() / "documents", temp.path() / "caches", temp.path() / "tmp",
                                   temp.path() / "resource", temp.path() / "platform"},
                log.sink()),
          http(queue, files, log.sink()) {
        // As in the game once its first screen is shown: from here on a request goes out as
        // soon as it is made, not at the next round of the frame loop.
        queue.drain(0);
        queue.drain(0);
    }

    // Sends a GET and waits for its reply.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> reply;
        http.get(std::move(request), [&](const HttpResponse& r) { reply = r; });
        // This cannot be an ASSERT: gtest's fatal assertions only compile in functions that return
        // void. If the wait gives up, the default response below is returned instead of reading an
        // empty optional.
        EXPECT_TRUE(pumpUntil(queue, [&] { return reply.has_value(); }));
        return reply.value_or(HttpResponse{});
    }

    // Every download made here goes to the caches folder. Leaving `progress` null drops the
    // reports, and only the final reply is waited for.
    HttpResponse downloadTo(const std::string& url, const std::string& name, std::vector<HttpProgress>* progress = nullptr) {
        std::optional<HttpResponse> reply;
        http.download(
            to(url), Directory::Caches, name, [&](const HttpResponse& r) { reply = r; },
            [&](const HttpProgress& p) {
                if (progress) progress->push_back(p);
            });
        EXPECT_TRUE(pumpUntil(queue, [&] { return reply.has_value(); }));
        return reply.value_or(HttpResponse{});
    }

    // The marker lets one string comparison cover both cases, a file with the expected content and
    // no file at all.
    std::string readCache(const std::string& name) { return files.read(Directory::Caches, name).value_or("<missing>"); }

    // The order of these members matters. `files` takes its paths from `temp`, and `http` is built
    // from `queue`, `files` and `log`; destruction runs in reverse, so `http` goes first, while
    // all it was given still exists.
    platform_test::TempDir temp;
    platform_test::CapturedLog log;
    LoopbackHttpServer server;
    MainQueue queue;
    DesktopFiles files;
    DesktopHttp http;
};

struct OutcomeCase {
    // Doubles as the route, so "slow" is served at /slow. Names must therefore be unique and fit
    // in a URL.
    const char* name;
    ServedReply served;
    int timeoutMs;
    // The largest body accepted, inclusive: with 1000, a body of 1000 bytes completes and one of
    // 2000 is TooLarge.
    size_t cap;
    HttpOutcome outcome;
    // Stays 0 unless the exchange completed, even where the server had already sent a 200 with its
    // headers.
    int status;
    std::string body;
};

TEST_F(DesktopHttpTest, RepliesCarryStatusBodyOrTheReasonTheyFailed) {
    // Twice the cap. It is sent once plainly and once in chunks, so the limit is tested both with
    // and without chunked encoding.
    const std::string big(2000, 'x');
    const OutcomeCase cases[] = {
        {"ok", served(200, "hello"), 30000, 1000, HttpOutcome::Completed, 200, "hello"},
        {"server-error", served(500, "{\"error\":\"boom\"}"), 30000, 1000, HttpOutcome::Completed, 500, "{\"error\":\"boom\"}"},
        {"not-found", served(404, "gone"), 30000, 1000, HttpOutcome::Completed, 404, "gone"},
        {"slow", delayed(200, "late", 5000), 200, 1000, HttpOutcome::TimedOut, 0, ""},
        {"big-declared", served(200, big), 30000, 1000, HttpOutcome::TooLarge, 0, ""},
        {"big-chunked", chunked(big), 30000, 1000, HttpOutcome::TooLarge, 0, ""},
        {"exactly-at-cap", chunked(std::string(1000, 'y')), 30000, 1000,
         HttpOutcome::Completed, 200, std::string(1000, 'y')},
        {"cut-short", cutShort("half", 100), 30000, 1000, HttpOutcome::NetworkError, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route(std::string("/") + c.name, c.served);
        HttpRequest request = to(server.url(std::string("/") + c.name));
        request.timeoutMs = c.timeoutMs;
        request.maxBodyBytes = c.cap;
        const HttpResponse reply = fetch(request);
        EXPECT_EQ(reply.outcome, c.outcome);
        EXPECT_EQ(reply.status, c.status);
        // A failed transfer hands out no part of what arrived: the "cut-short" case expects an
        // empty body, not "half".
        EXPECT_EQ(reply.body, c.body);
        // An error here means that the exchange failed, not that the server was unhappy: the 500
        // and 404 replies are Completed, and isError() is false for them.
        EXPECT_EQ(reply.isError(), c.outcome != HttpOutcome::Completed);
        if (reply.isError()) {
            EXPECT_FALSE(reply.error.empty());
        }
    }
}

TEST_F(DesktopHttpTest, FollowsRedirectsAndSendsTheGivenHeaders) {
    server.route("/target", served(200, "arrived"));
    ServedReply moved = served(302, "");
    // The location is relative, so the client has to resolve it against the address it asked
    // first.
    moved.headers = {{"Location", "/target"}};
    server.route("/moved", moved);
    HttpRequest request = to(server.url("/moved?"));
    request.headers = {{"X-Parse-Application-Id", "app-123"}, {"Content-Type", "application/json"}};
    const HttpResponse reply = fetch(request);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "arrived");
    // Looks at the first request, before the redirect. It is found under "/moved" although the
    // address asked for ended in a bare "?".
    const std::string sent = server.lastRequest("/moved");
    // Including the line end in the search pins the whole value; "app-1234" would not match.
    EXPECT_NE(sent.find("X-Parse-Application-Id: app-123\r\n"), std::string::npos) << sent;
    EXPECT_NE(sent.find("Content-Type: application/json\r\n"), std::string::npos) << sent;
}

// Nothing listens on the port, so the connection is turned down at once and the test needs no
// short timeout.
TEST_F(DesktopHttpTest, ANetworkFailureIsReportedAsSuch) {
    const HttpResponse reply =
        fetch(to("http://127.0.0.1:" + std::to_string(testing_http::closedLoopbackPort()) + "/"));
    EXPECT_EQ(reply.outcome, HttpOutcome::NetworkError);
    EXPECT_EQ(reply.status, 0);
}

TEST_F(DesktopHttpTest, RefusesAddressesThatAreNotHttp) {
    // Besides foreign schemes the list has an empty address and one without a scheme, which must
    // not be completed to http by guesswork. A refusal still arrives through the callback, or
    // fetch would wait in vain.
    for (const char* url : {"ftp://127.0.0.1/x", "file:///etc/passwd", "", "javascript:alert(1)", "127.0.0.1/x"}) {
        SCOPED_TRACE(url);
        const HttpResponse reply = fetch(to(url));
        EXPECT_EQ(reply.outcome, HttpOutcome::Refused);
    }
}

TEST_F(DesktopHttpTest, RepliesRunOnTheEventThreadOnly) {
    server.route("/ok", served(200, "hi"));
    // Filled in by the callback with the id of the thread it runs on, then compared with the
    // test's own thread, the one that pumps the queue.
    std::optional<std::thread::id> ranOn;
    http.get(to(server.url("/ok")), [&](const HttpResponse&) { ranOn = std::this_thread::get_id(); });
    // Without draining the inbox nothing may run, however long the reply has been there.
    ASSERT_TRUE(pumpUntil(queue, [&] { return ranOn.has_value(); }));
    EXPECT_EQ(*ranOn, std::this_thread::get_id());
}

TEST_F(DesktopHttpTest, NothingReachesARequesterThatIsGone) {
    server.route("/ok", served(200, "hi"));
    int calledForGone = 0;
    int calledForAlive = 0;
    auto screen = std::make_shared<int>(1);
    auto alive = std::make_shared<int>(2);
    HttpRequest forGone = to(server.url("/ok"));
    // The request must not keep its owner alive. `forGone` is still in scope when `screen` is
    // reset, so a field that shared ownership would keep the int alive and the callback would run.
    forGone.owner = screen;
    HttpRequest forAlive = to(server.url("/ok"));
    forAlive.owner = alive;
    http.get(forGone, [&](const HttpResponse&) { ++calledForGone; });
    http.get(forAlive, [&](const HttpResponse&) { ++calledForAlive; });
    screen.reset();  // the screen that asked is removed before the reply arrives

    // One of the two callbacks must never come, so the wait is on the pending count, which has to
    // reach zero for the dropped request as well.
    ASSERT_TRUE(pumpUntil(queue, [&] { return http.pendingCount() == 0; }));
    EXPECT_EQ(calledForGone, 0);
    EXPECT_EQ(calledForAlive, 1);
}

TEST_F(DesktopHttpTest, ACancelledRequestDeliversNothing) {
    server.route("/slow", delayed(200, "late", 3000));
    server.route("/ok", served(200, "hi"));
    int cancelledCalls = 0;
    const auto id = http.get(to(server.url("/slow")), [&](const HttpResponse&) { ++cancelledCalls; });
    http.cancel(id);
    // The count drops inside cancel() itself; the queue has not been pumped since the request was
    // made.
    EXPECT_EQ(http.pendingCount(), 0u);
    // A later request's reply comes through while the cancelled one stays silent.
    const HttpResponse later = fetch(to(server.url("/ok")));
    EXPECT_EQ(later.body, "hi");
    EXPECT_EQ(cancelledCalls, 0);
}

TEST_F(DesktopHttpTest, ARequestMadeRightAfterCancellingEverythingIsAnswered) {
    server.route("/slow", delayed(200, "late", 3000));
    server.route("/ok", served(200, "hi"));
    // A screen that leaves cancels every request, and the next one asks at once, before the
    // worker has seen the cancel: that new request must not be cancelled with the old ones.
    for (int round = 0; round < 3; ++round) {
        // How far the worker has got with the slow request when the cancel comes differs from run
        // to run, so the sequence is repeated to give the overlap more chances to occur.
        SCOPED_TRACE(round);
        http.get(to(server.url("/slow")), [](const HttpResponse&) {});
        http.cancelAll();
        const HttpResponse reply = fetch(to(server.url("/ok")));
        EXPECT_EQ(reply.body, "hi");
        EXPECT_EQ(http.pendingCount(), 0u);
    }
}

TEST_F(DesktopHttpTest, ADownloadIsPlacedWholeWithProgress) {
    std::string picture(50000, '\0');
    // Since 7 is odd, the pattern runs through all 256 byte values before it repeats, zero and
    // line ends included. Code that treated the picture as text or stopped at a zero byte would
    // change it.
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<char>(i * 7);
    server.route("/banner.png", served(200, picture));
    // The folder has to exist beforehand, as a download does not create it; a missing one gives
    // FileError.
    ASSERT_TRUE(files.createDirectory(Directory::Caches, "MoreGameImage"));

    std::vector<HttpProgress> progress;
    const HttpResponse reply = downloadTo(server.url("/banner.png"), "MoreGameImage/abc.png", &progress);
    EXPECT_EQ(reply.outcome, HttpOutcome::Completed);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.file, files.pathFor(Directory::Caches, "MoreGameImage/abc.png"));
    EXPECT_EQ(readCache("MoreGameImage/abc.png"), picture);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back().received, picture.size());
    // The exact listing also shows that no partly written file is left beside the finished one.
    EXPECT_EQ(platform_test::listFolder(files.pathFor(Directory::Caches, "MoreGameImage")),
              std::vector<std::string>{"abc.png"});
}

TEST_F(DesktopHttpTest, AFailedDownloadLeavesNoFileAndKeepsTheOldOne) {
    server.route("/half.png", cutShort(std::string(5000, 'h'), 10000));
    server.route("/missing.png", served(404, "not here"));
    server.route("/huge.png", chunked(std::string(3000, 'g')));
    ASSERT_TRUE(files.write(Directory::Caches, "old.png", "previous picture"));

    // `left` is what the cache must hold under `name` afterwards. Each path is tried with a name
    // that is free and with one already taken, as a failure must neither create a file nor damage
    // the old one.
    struct Case {
        const char* path;
        const char* name;
        HttpOutcome outcome;
        int status;
        std::string left;
    };
    const Case cases[] = {
        {"/half.png", "new.png", HttpOutcome::NetworkError, 0, "<missing>"},
        {"/half.png", "old.png", HttpOutcome::NetworkError, 0, "previous picture"},
        {"/missing.png", "new.png", HttpOutcome::Completed, 404, "<missing>"},
        {"/missing.png", "old.png", HttpOutcome::Completed, 404, "previous picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " -> " + c.name);
        const HttpResponse reply = downloadTo(server.url(c.path), c.name);
        EXPECT_EQ(reply.outcome, c.outcome);
        EXPECT_EQ(reply.status, c.status);
        // A 404 counts as Completed, so the outcome alone does not tell whether a file was placed;
        // the empty `file` does.
        EXPECT_TRUE(reply.file.empty());
        EXPECT_EQ(readCache(c.name), c.left);
    }
    server.route("/fine.png", served(200, "fine"));
    // The server would answer this one properly, so the error can only come from the local side.
    const HttpResponse noFolder = downloadTo(server.url("/fine.png"), "NoSuchFolder/fine.png");
    EXPECT_EQ(noFolder.outcome, HttpOutcome::FileError);
    EXPECT_FALSE(noFolder.error.empty());

    // Made by hand because downloadTo takes only an address and leaves no way to set the cap. The
    // 3000 bytes come in chunks, so the limit is hit in the middle of the transfer.
    HttpRequest capped = to(server.url("/huge.png"));
    capped.maxBodyBytes = 1000;
    std::optional<HttpResponse> reply;
    http.download(capped, Directory::Caches, "huge.png", [&](const HttpResponse& r) { reply = r; });
    ASSERT_TRUE(pumpUntil(queue, [&] { return reply.has_value(); }));
    EXPECT_EQ(reply->outcome, HttpOutcome::TooLarge);
    // Covers every failure above in one go: new.png, fine.png, huge.png or a leftover under any
    // other name would show up here.
    EXPECT_EQ(platform_test::listFolder(files.pathFor(Directory::Caches, "")), std::vector<std::string>{"old.png"});
}

TEST_F(DesktopHttpTest, RefusesDownloadTargetsOutsideTheirFolder) {
    server.route("/x.png", served(200, "x"));
    struct Case {
        Directory dir;
        const char* name;
    };
    // The names climb out of the folder, are absolute, or are empty. The last case has a harmless
    // name and is refused for its directory alone.
    for (const auto& c : {Case{Directory::Caches, "../escape.png"}, Case{Directory::Caches, "/tmp/abs.png"},
                          Case{Directory::Caches, ""}, Case{Directory::Resource, "x.png"}}) {
        SCOPED_TRACE(c.name);
        std::optional<HttpResponse> reply;
        http.download(to(server.url("/x.png")), c.dir, c.name, [&](const HttpResponse& r) { reply = r; });
        ASSERT_TRUE(pumpUntil(queue, [&] { return reply.has_value(); }));
        EXPECT_EQ(reply->outcome, HttpOutcome::Refused);
    }
    // No hits means the target is checked before anything is sent, not once the body has arrived.
    EXPECT_EQ(server.hits("/x.png"), 0);
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "escape.png"));
}

// A body that trickles in for about ten seconds, far longer than stopping it takes.
ServedReply trickling() {
    ServedReply r = chunked(std::string(400 * 1000, 't'));
    r.chunkDelayMs = 25;
    return r;
}

TEST_F(DesktopHttpTest, RequestsMadeBeforeTheFirstScreenGoOutOnceTheLoopRuns) {
    server.route("/early", served(200, "early"));
    server.route("/dropped", served(200, "dropped"));
    // Unlike the fixture's queue, this one has not been drained yet, so both requests and the
    // cancel are made before the loop runs.
    MainQueue starting;
    DesktopHttp fresh(starting, files, log.sink());
    std::optional<HttpResponse> reply;
    int dropped = 0;
    const HttpRequestId cancelled = fresh.get(to(server.url("/dropped")), [&](const HttpResponse&) { ++dropped; });
    fresh.get(to(server.url("/early")), [&](const HttpResponse& r) { reply = r; });
    fresh.cancel(cancelled);
    ASSERT_TRUE(pumpUntil(starting, [&] { return reply.has_value(); }));
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, "early");
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(fresh.pendingCount(), 0u);
}

TEST_F(DesktopHttpTest, ATransferWhoseOwnerIsGoneIsStoppedNotRunToItsEnd) {
    server.route("/get", trickling());
    server.route("/download.png", trickling());
    ASSERT_TRUE(files.createDirectory(Directory::Caches, "MoreGameImage"));
    for (const bool download : {false, true}) {
        const std::string path = download ? "/download.png" : "/get";
        SCOPED_TRACE(path);
        auto screen = std::make_shared<int>(1);
        HttpRequest request = to(server.url(path));
        request.owner = screen;
        int replies = 0;
        if (download) {
            http.download(request, Directory::Caches, "MoreGameImage/banner.png", [&](const HttpResponse&) { ++replies; });
        } else {
            http.get(request, [&](const HttpResponse&) { ++replies; });
        }
        // The owner must go while the transfer is under way, so the test first waits until the
        // server has the request.
        ASSERT_TRUE(platform_test::waitUntil([&] { return server.hits(path) == 1; }));
        screen.reset();  // the screen that asked is removed while the body comes in
        // Waits for either ending, so a transfer that ran on shows up as a wrong count below and
        // not as a timeout; 20 seconds is about twice the full length. The queue is not handed to
        // this wait, so the stop must not depend on it being pumped.
        ASSERT_TRUE(platform_test::waitUntil([&] { return server.abandoned(path) + server.completed(path) == 1; }, 20000));
        EXPECT_EQ(server.abandoned(path), 1) << "the worker let the transfer run to its end";
        ASSERT_TRUE(pumpUntil(queue, [&] { return http.pendingCount() == 0; }));
        EXPECT_EQ(replies, 0);
    }
    EXPECT_EQ(platform_test::listFolder(files.pathFor(Directory::Caches, "MoreGameImage")), std::vector<std::string>{});
}

// Thread-safe, as the worker logs from its own thread.
struct WorkerLog {
    std::mutex mutex;
    std::vector<std::string> lines;
    // The returned function points back at this object, so the log must outlive the worker that
    // writes to it.
    PlatformLog sink() {
        return [this](std::string_view line) {
            std::lock_guard lock(mutex);
            lines.emplace_back(line);
        };
    }
    // Takes the lock too, because the worker may be adding a line while the test searches.
    bool mentions(const std::string& text) {
        std::lock_guard lock(mutex);
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST(CurlWorker, AnExceptionFromASinkEndsNeitherTheProgramNorTheWorker) {
    platform_test::TempDir temp;
    LoopbackHttpServer server;
    server.route("/ok", served(200, "hi"));
    server.route("/picture.png", served(200, std::string(50000, 'p')));
    WorkerLog log;
    // Atomic because the worker's thread raises it while the test's thread reads it.
    std::atomic<int> answered{0};
    CurlWorker worker(
        [&](HttpRequestId id, HttpResponse) {
            // Only the first job's answer throws. Jobs 2 and 3 can bring the count to 2 only if
            // the worker survives that.
            if (id == 1) throw std::runtime_error("the reply handler failed");
            ++answered;
        },
        [](HttpRequestId, HttpProgress) { throw std::runtime_error("the progress handler failed"); }, log.sink());
    worker.submit(CurlJob{1, to(server.url("/ok")), std::nullopt});
    // Its progress reports throw as well, yet the file must still end up with all 50000 bytes.
    worker.submit(CurlJob{2, to(server.url("/picture.png")), temp.path() / "picture.png"});
    worker.submit(CurlJob{3, to(server.url("/ok")), std::nullopt});
    ASSERT_TRUE(platform_test::waitUntil([&] { return answered == 2; }));
    EXPECT_TRUE(log.mentions("the answer to a request was lost: the reply handler failed"));
    EXPECT_TRUE(log.mentions("a progress report was lost: the progress handler failed"));
    EXPECT_EQ(std::filesystem::file_size(temp.path() / "picture.png"), 50000u);
}

size_t threadCount() {
    // Linux keeps one entry per running thread of the process in this folder, so counting the
    // entries counts the threads.
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

TEST(DesktopHttpExit, PendingRequestsAreCancelledAndNoThreadOrCallbackIsLeft) {
    platform_test::TempDir temp;
    MainQueue queue;
    DesktopFiles files(DesktopDirectories{temp.path() / "d", temp.path() / "c", temp.path() / "t", temp.path() / "r",
                                          temp.path() / "p"});
    // Taken before the server starts, which is why the server must be gone again before the counts
    // are compared.
    const size_t threadsBefore = threadCount();
    std::optional<LoopbackHttpServer> server(std::in_place);
    server->route("/slow", delayed(200, "late", 3000));
    int calls = 0;
    {
        // The inner scope ends the service while both replies are still held back by the server,
        // so its destructor has to deal with live transfers.
        DesktopHttp http(queue, files);
        http.get(to(server->url("/slow")), [&](const HttpResponse&) { ++calls; });
        http.download(to(server->url("/slow")), Directory::Caches, "slow.png",
                      [&](const HttpResponse&) { ++calls; });
        // Pumping is needed for the requests to go out at all, as this queue has not been drained
        // before.
        ASSERT_TRUE(pumpUntil(queue, [&] { return server->hits("/slow") == 2; }));
    }
    server.reset();  // its own threads go too, so that only the service's could be left
    EXPECT_EQ(threadCount(), threadsBefore);
    // Runs whatever the service may have left in the queue; a reply that was still waiting there
    // would raise `calls`.
    queue.drain(0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(platform_test::listFolder(temp.path() / "c"), std::vector<std::string>{});
}

}  // namespace

// The fakes are what the game's own tests stand on: what they script must come true.
#include <gtest/gtest.h>

#include "engine/testing/fakes/FakePlatform.h"
#include "platform/TestSupport.h"

#include <fstream>
#include <iterator>

using namespace engine;

namespace {

// Puts the fakes on a queue and a hand-driven clock, so time passes just when a test calls
// advance(). Replies wait in the queue until then, which lets a test check that nothing came too
// early.
class FakesTest : public ::testing::Test {
protected:
    // Moves the virtual clock on and runs what is due, as the frame loop would.
    void advance(int ms) {
        // The clock moves first because the drain is given the new time, and work due at exactly
        // that time runs as well. advance(0) leaves the time as it is and still delivers what is
        // due now.
        clock.advance(ms);
        queue.drain(clock.nowMs());
    }
    HttpRequest to(std::string url) {
        HttpRequest r;
        r.url = std::move(url);
        return r;
    }

    // Members are built in the order they are declared, so the queue and the clock have to stand
    // before the fakes that are initialized from them.
    MainQueue queue;
    platform_test::ManualClock clock;
    FakePlatform fakes{queue, clock};
};

TEST_F(FakesTest, HttpAnswersAsRoutedAfterTheScriptedDelay) {
    struct Case {
        const char* url;
        FakeRoute route;
        HttpOutcome outcome;
        int status;
        std::string body;
    };
    // A route holds a status, a body, a delay in milliseconds and an optional outcome. A scripted
    // outcome overrides the status: the last two routes say 200, yet their replies carry 0. A 500
    // still counts as Completed, because the exchange itself worked.
    const Case cases[] = {
        {"https://api.test/1/classes/Credits?", {200, "{\"results\":[]}", 300, std::nullopt}, HttpOutcome::Completed, 200,
         "{\"results\":[]}"},
        {"https://api.test/1/classes/MoreGames?", {500, "{\"error\":\"x\"}", 300, std::nullopt}, HttpOutcome::Completed,
         500, "{\"error\":\"x\"}"},
        {"https://api.test/slow", {200, "", 300, HttpOutcome::TimedOut}, HttpOutcome::TimedOut, 0, ""},
        {"https://api.test/down", {200, "", 300, HttpOutcome::NetworkError}, HttpOutcome::NetworkError, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        fakes.http.route(c.url, c.route);
        std::optional<HttpResponse> reply;
        HttpRequest request = to(c.url);
        request.headers = {{"X-Parse-REST-API-Key", "rest"}};
        fakes.http.get(request, [&](const HttpResponse& r) { reply = r; });
        // With a delay of 300 ms, 299 ms must bring nothing and one more must bring the reply. The
        // clock runs on from case to case, so this also shows that the delay counts from the
        // request and not from zero.
        advance(299);
        EXPECT_FALSE(reply.has_value());
        advance(1);
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->outcome, c.outcome);
        EXPECT_EQ(reply->status, c.status);
        EXPECT_EQ(reply->body, c.body);
        EXPECT_EQ(fakes.http.sent().back().url, c.url);
        EXPECT_EQ(fakes.http.sent().back().headers, request.headers);
    }
    // An address without a route is answered too, as a network error and with no delay, so a
    // forgotten route shows up as a failed reply and not as a wait without end.
    std::optional<HttpResponse> unrouted;
    fakes.http.get(to("https://nowhere.test/"), [&](const HttpResponse& r) { unrouted = r; });
    advance(0);
    ASSERT_TRUE(unrouted.has_value());
    EXPECT_EQ(unrouted->outcome, HttpOutcome::NetworkError);
}

TEST_F(FakesTest, HttpDeliversNothingWhenCancelledOrItsOwnerIsGone) {
    fakes.http.route("https://x.test/a", {200, "a", 100, std::nullopt});
    int calls = 0;
    // Two requests go to the same route so that the two ways of dropping one are seen together:
    // this one is cancelled by its id, the next loses its owner.
    const auto id = fakes.http.get(to("https://x.test/a"), [&](const HttpResponse&) { ++calls; });
    auto owner = std::make_shared<int>(0);
    HttpRequest owned = to("https://x.test/a");
    // The request must not keep its owner alive. The local copy in owned is still in scope when
    // owner.reset() runs, so shared ownership here would let the reply through.
    owned.owner = owner;
    fakes.http.get(owned, [&](const HttpResponse&) { ++calls; });
    fakes.http.cancel(id);
    owner.reset();
    // The full delay passes, so both replies would have arrived by now. The count of pending
    // requests must also be back at zero, which shows that dropped requests do not linger.
    advance(100);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(fakes.http.pendingCount(), 0u);
}

TEST_F(FakesTest, HttpDownloadsIntoTheFilesOnlyOnSuccess) {
    // A download does not make its folder. This one has to exist first, and the NoFolder case
    // below shows what happens otherwise: FileError.
    ASSERT_TRUE(fakes.files.createDirectory(Directory::Caches, "MoreGameImage"));
    fakes.http.route("https://cdn.test/ok.png", {200, "PNGDATA", 0, std::nullopt});
    fakes.http.route("https://cdn.test/gone.png", {404, "missing", 0, std::nullopt});
    fakes.http.route("https://cdn.test/broken.png", {200, "", 0, HttpOutcome::NetworkError});
    struct Case {
        const char* url;
        const char* name;
        HttpOutcome outcome;
        bool placed;
    };
    // The outcome alone does not say that a file was placed: the 404 is Completed, but its body is
    // not stored and reply->file stays empty. A name that climbs out of the folder comes back as
    // Refused through the reply.
    const Case cases[] = {
        {"https://cdn.test/ok.png", "MoreGameImage/a.png", HttpOutcome::Completed, true},
        {"https://cdn.test/gone.png", "MoreGameImage/b.png", HttpOutcome::Completed, false},
        {"https://cdn.test/broken.png", "MoreGameImage/c.png", HttpOutcome::NetworkError, false},
        {"https://cdn.test/ok.png", "NoFolder/d.png", HttpOutcome::FileError, false},
        {"https://cdn.test/ok.png", "../e.png", HttpOutcome::Refused, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<HttpResponse> reply;
        std::vector<HttpProgress> progress;
        fakes.http.download(
            to(c.url), Directory::Caches, c.name, [&](const HttpResponse& r) { reply = r; },
            [&](const HttpProgress& p) { progress.push_back(p); });
        advance(0);
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->outcome, c.outcome);
        EXPECT_EQ(!reply->file.empty(), c.placed);
        if (c.placed) {
            EXPECT_EQ(fakes.files.read(Directory::Caches, c.name), "PNGDATA");
            ASSERT_EQ(progress.size(), 1u);
            // PNGDATA is 7 bytes long and arrives in a single progress report.
            EXPECT_EQ(progress[0].received, 7u);
        }
    }
    // Of the five downloads, a.png alone may be left; the failed ones must not leave an empty or
    // partial file.
    EXPECT_EQ(fakes.files.filesIn(Directory::Caches).size(), 1u);
}

TEST_F(FakesTest, FilesFailAsScriptedAndKeepWhatTheyHeld) {
    ASSERT_TRUE(fakes.files.write(Directory::Caches, "correctWord.png", "old"));
    fakes.files.setWritesFail(true);
    EXPECT_FALSE(fakes.files.write(Directory::Caches, "correctWord.png", "new"));
    fakes.files.setWritesFail(false);
    EXPECT_EQ(fakes.files.read(Directory::Caches, "correctWord.png"), "old") << "a failed write keeps what was there";
    // Marks the file as unreadable without touching its content: read() gives nullopt while
    // filesIn() still shows "old". A successful write to the same name lifts the mark.
    fakes.files.failReading(Directory::Caches, "correctWord.png");
    EXPECT_EQ(fakes.files.read(Directory::Caches, "correctWord.png"), std::nullopt);
    EXPECT_EQ(fakes.files.filesIn(Directory::Caches).at("correctWord.png"), "old");
    ASSERT_TRUE(fakes.files.write(Directory::Caches, "correctWord.png", "new"));
    EXPECT_EQ(fakes.files.read(Directory::Caches, "correctWord.png"), "new") << "a new file in its place reads again";
}

TEST_F(FakesTest, HttpRefusesWhatTheDesktopRefusesAndNothingMore) {
    // Both addresses get a route, so that Refused can come just from the check of the request;
    // without a route the reply would be NetworkError.
    fakes.http.route("HTTPS://cdn.test/x.png", {200, "x", 0, std::nullopt});
    fakes.http.route("ftp://cdn.test/x.png", {200, "x", 0, std::nullopt});
    struct Case {
        const char* url;
        Directory dir;
        const char* name;
        HttpOutcome outcome;
    };
    // One bad part is enough for a refusal, whatever the others are: the ftp scheme, the Resource
    // directory as a target, an empty name, or an absolute path.
    const Case cases[] = {
        {"HTTPS://cdn.test/x.png", Directory::Caches, "x.png", HttpOutcome::Completed},  // schemes ignore case
        {"ftp://cdn.test/x.png", Directory::Caches, "x.png", HttpOutcome::Refused},
        {"HTTPS://cdn.test/x.png", Directory::Resource, "x.png", HttpOutcome::Refused},
        {"HTTPS://cdn.test/x.png", Directory::Caches, "", HttpOutcome::Refused},
        {"HTTPS://cdn.test/x.png", Directory::Caches, "/tmp/x.png", HttpOutcome::Refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.url) + " -> " + c.name);
        std::optional<HttpResponse> reply;
        fakes.http.download(to(c.url), c.dir, c.name, [&](const HttpResponse& r) { reply = r; });
        advance(0);
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->outcome, c.outcome);
    }
}

TEST_F(FakesTest, MirroredFilesAreOnDiskWhereTheyAreNamed) {
    auto& files = fakes.files;
    ASSERT_TRUE(files.createDirectory(Directory::Caches, "pictures"));
    // Written before mirroring starts, so that the check further down can show that older files
    // are not copied over.
    ASSERT_TRUE(files.write(Directory::Caches, "pictures/before.png", "one"));
    platform_test::TempDir root;
    // From here on, pathFor() for Caches points into the temporary folder, and writes go there as
    // well as into the fake. The pictures folder was made earlier in the fake alone, so mirroring
    // also has to provide it on disk for the next write to land.
    files.mirrorOnDisk(Directory::Caches, root.path());
    ASSERT_TRUE(files.write(Directory::Caches, "pictures/after.png", "two"));
    const auto named = files.pathFor(Directory::Caches, "pictures/after.png");
    EXPECT_EQ(named, root.path() / "pictures/after.png");
    // Reads past the fake with a plain stream, so the check sees the bytes that are really on
    // disk.
    std::ifstream copy(named, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), "two");
    EXPECT_EQ(files.read(Directory::Caches, "pictures/after.png"), "two");
    // Only writes from then on are copied, and the other directories stay where they were.
    EXPECT_FALSE(std::filesystem::exists(files.pathFor(Directory::Caches, "pictures/before.png")));
    EXPECT_EQ(files.pathFor(Directory::Documents, "a.png"), std::filesystem::path("/fake/documents/a.png"));
    EXPECT_FALSE(files.write(Directory::Caches, "missing/x.png", "three"));  // folders still count
    // A write the fake refuses must leave no trace on disk either, or the two copies would
    // disagree.
    EXPECT_FALSE(std::filesystem::exists(files.pathFor(Directory::Caches, "missing/x.png")));
}

TEST_F(FakesTest, AlertsAreAnsweredAsScriptedElseWithTheCancelButton) {
    // The script serves one alert. The first therefore answers 0; the second falls back to the
    // last button, index 1; the third has no buttons, gets a lone OK and answers 0.
    fakes.system.answerNextAlert(0);
    std::vector<int> answers;
    for (int i = 0; i < 2; ++i)
        fakes.system.showAlert("Rate", "Now?", {"Yes", "Later"}, [&](int b) { answers.push_back(b); });
    fakes.system.showAlert("Failed!", "No network", {}, [&](int b) { answers.push_back(b); });
    // Answers are queued, not given inside showAlert(), so game code that relies on an immediate
    // answer fails here as it would on the desktop.
    EXPECT_TRUE(answers.empty());
    advance(0);
    EXPECT_EQ(answers, (std::vector<int>{0, 1, 0}));
    ASSERT_EQ(fakes.system.alerts().size(), 3u);
    EXPECT_EQ(fakes.system.alerts()[2].buttons, std::vector<std::string>{"OK"});
}

TEST_F(FakesTest, TheSystemFakeOpensOnlyWhatTheDesktopWould) {
    EXPECT_TRUE(fakes.system.openUrl("https://store.test/app"));
    EXPECT_FALSE(fakes.system.openUrl("file:///etc/passwd"));
    EXPECT_EQ(fakes.system.openedUrls(), std::vector<std::string>{"https://store.test/app"});
    // Refused addresses are kept in a list of their own, so a test can tell an address that was
    // refused from one that was not asked for.
    EXPECT_EQ(fakes.system.refusedUrls(), std::vector<std::string>{"file:///etc/passwd"});
}

TEST_F(FakesTest, AudioKeepsTheStateAGameCanObserve) {
    const SoundId effect = fakes.audio.loadSound("assets/sounds/sound_touching_button.wav");
    const SoundId music = fakes.audio.loadStream("assets/sounds/test.mp3");
    const SoundId other = fakes.audio.loadStream("assets/sounds/other.mp3");
    PlayOptions onThirty;
    onThirty.channel = 30;
    onThirty.loops = -1;
    onThirty.fadeInMs = 5000;
    EXPECT_EQ(fakes.audio.play(music, onThirty), 30);
    // No channel is asked for, so the fake picks one and returns 1, while the music keeps the 30
    // it named. The checks below use the two numbers to show that pausing one channel leaves the
    // other playing.
    EXPECT_EQ(fakes.audio.play(effect), 1);
    fakes.audio.pause(30);
    EXPECT_FALSE(fakes.audio.isPlaying(30));
    EXPECT_TRUE(fakes.audio.isPlaying(1));
    fakes.audio.resume(30);
    EXPECT_TRUE(fakes.audio.isPlaying(30));
    EXPECT_EQ(fakes.audio.play(other, onThirty), 30);  // a stream replaces the music
    EXPECT_EQ(fakes.audio.channels().at(30).sound, other);
    fakes.audio.setVolume(0.3f);
    EXPECT_FLOAT_EQ(fakes.audio.volume(), 0.3f);
    // The three loads fill entries 0 to 2 of the call list, so the first play is entry 3. Its "2"
    // is the id of the music, the second sound loaded.
    EXPECT_EQ(fakes.audio.calls()[3], "play 2 channel=30 loops=-1 fade=5000");

    FakeAudio silent(false);
    // 0 is the id of a sound that did not load, and also the channel returned when a play did not
    // start. A FakeAudio built with false gives both; failLoading() makes one named file fail on a
    // working one.
    EXPECT_EQ(silent.loadSound("x.wav"), 0u);
    EXPECT_EQ(silent.play(1), 0);
    fakes.audio.failLoading("assets/sounds/broken.wav");
    EXPECT_EQ(fakes.audio.loadSound("assets/sounds/broken.wav"), 0u);
}

TEST_F(FakesTest, NotificationsAreDueByTheTestsClock) {
    Reminder soon;
    // The fields run from year down to second, so this is 12:08:00 on 29 February 2024, a leap
    // year.
    soon.at = {2024, 2, 29, 12, 8, 0};
    soon.alert = "soon";
    Reminder later = soon;
    later.at = {2024, 3, 4, 12, 0, 0};
    later.alert = "later";
    fakes.notifications.schedule(soon);
    fakes.notifications.schedule(later);
    // One second before its time the reminder is not due; at the very second it is, so the limit
    // is inclusive. due() can be asked repeatedly, as it does not take the reminder out of the
    // list.
    fakes.notifications.setNow({2024, 2, 29, 12, 7, 59});
    EXPECT_TRUE(fakes.notifications.due().empty());
    fakes.notifications.setNow({2024, 2, 29, 12, 8, 0});
    ASSERT_EQ(fakes.notifications.due().size(), 1u);
    EXPECT_EQ(fakes.notifications.due()[0].alert, "soon");
    fakes.notifications.cancelAll();
    EXPECT_TRUE(fakes.notifications.scheduled().empty());
    // cancelAll() empties the schedule but not the counters, so a test can still see that two
    // reminders were scheduled before.
    EXPECT_EQ(fakes.notifications.cancelCalls(), 1);
    EXPECT_EQ(fakes.notifications.scheduleCalls(), 2);
}

TEST_F(FakesTest, TheGameNetworkAnswersAsScripted) {
    // Answers are scripted for each operation separately. Sign-in and unlock are set to fail,
    // while init and the score keep their default, a success.
    fakes.gameNetwork.setSignInAnswer({false, "Network unreachable"});
    fakes.gameNetwork.setUnlockAnswer({false, "offline"});
    std::vector<GameNetworkReply> replies;
    auto keep = [&](const GameNetworkReply& r) { replies.push_back(r); };
    fakes.gameNetwork.init("google", keep);
    fakes.gameNetwork.signIn(keep);
    fakes.gameNetwork.unlockAchievement("ach1", keep);
    fakes.gameNetwork.submitScore("board1", 42, keep);
    EXPECT_TRUE(replies.empty());
    advance(0);
    // Replies come in the order of the calls: init, sign-in, unlock, score.
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_TRUE(replies[0].ok);
    EXPECT_EQ(replies[1].error, "Network unreachable");
    EXPECT_FALSE(replies[2].ok);
    EXPECT_TRUE(replies[3].ok);
    // The unlock is recorded although its answer was a failure, so this list tells what the game
    // asked for and not what succeeded.
    EXPECT_EQ(fakes.gameNetwork.unlocks(), std::vector<std::string>{"ach1"});
    EXPECT_EQ(fakes.gameNetwork.scores()[0], (std::pair<std::string, int64_t>{"board1", 42}));
}

TEST_F(FakesTest, AnalyticsAndAdsRecordWhatTheGameDid) {
    // Before init() an event is counted as dropped and not stored, which makes a wrong start order
    // visible to a test.
    fakes.analytics.logEvent("too early");
    fakes.analytics.init("KEY");
    fakes.analytics.logEvent("Screen_Home");
    EXPECT_EQ(fakes.analytics.events(), std::vector<std::string>{"Screen_Home"});
    EXPECT_EQ(fakes.analytics.dropped(), 1);
    // emit() tells whether a listener took the event. It is false until ads.init() has handed one
    // over; the same event then arrives with its third field as isError.
    EXPECT_FALSE(fakes.ads.emit({"vungle", "init", false}));
    std::vector<AdEvent> events;
    fakes.ads.init("vungle", "appid", [&](const AdEvent& e) { events.push_back(e); });
    EXPECT_TRUE(fakes.ads.emit({"vungle", "init", true}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].isError);
    EXPECT_EQ(fakes.ads.inits()[0].provider, "vungle");
}

TEST_F(FakesTest, ThePlatformBundleHandsOutTheFakes) {
    // The bundle refers to the fakes and does not copy them: a call made through platform shows up
    // in fakes.files, and the device has the same address.
    Platform platform = fakes.platform();
    platform.files.createDirectory(Directory::Documents, "NewGameState");
    EXPECT_EQ(fakes.files.calls().back().operation, "createDirectory");
    EXPECT_EQ(&platform.device, &fakes.device);
    EXPECT_EQ(platform.device.model, "iPhone");
}

}  // namespace

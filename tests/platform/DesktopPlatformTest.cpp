// The desktop platform as CI runs it: no sound device, no network beyond loopback, no
// display and no session bus. Every service must still come up and work, quietly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/desktop/DesktopPlatform.h"
#include "support/LoopbackHttpServer.h"
#include "platform/TestSupport.h"

using namespace engine;

namespace {

TEST(DesktopPlatform, ComesUpAndWorksWithoutSoundNetworkDisplayOrBus) {
    // Set before the platform is built, so that its services already find these values as they
    // start. The final 1 overwrites whatever the environment had.
    setenv("SDL_AUDIODRIVER", "no-such-sound-device", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quorvane-test-bus", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    platform_test::TempDir temp;
    platform_test::CapturedLog log;
    MainQueue queue;
    platform_test::ManualClock clock;

    // The data directory puts every folder the platform writes to under the temporary one. The
    // device and language given here are what the device fields are compared with further down.
    const auto line = CommandLine::parse({"--data-dir", temp.path().string(), "--device", "iphone-hd", "--lang", "fr"});
    // Has to be fatal, as the options are dereferenced below.
    ASSERT_TRUE(line.options.has_value()) << line.error;
    // What writes of an earlier run left when it was killed: the start removes it.
    for (const char* leftover : {"documents/.guidFile.tmp-abc123", "platform/.ads.json.tmp-Zz9Zz9"}) {
        // One leftover goes into each of two folders. The log must later count 2 removed, and the
        // exact listings at the end would show any that stayed.
        std::filesystem::create_directories((temp.path() / leftover).parent_path());
        std::ofstream(temp.path() / leftover) << "half writ";
    }
    DesktopPlatformSetup setup;
    setup.options = *line.options;
    setup.resourceDir = temp.path() / "resources";
    setup.buildVersion = "0.1.0";
    setup.log = log.sink();
    DesktopPlatform desktop(queue, clock, std::move(setup));
    Platform platform = desktop.platform();

    EXPECT_FALSE(platform.audio.isAvailable());
    // The file is missing and there is no device, so both loading and playing have to pass without
    // failing.
    platform.audio.play(platform.audio.loadSound((temp.path() / "missing.wav").string()));

    EXPECT_EQ(platform.device.model, "iPhone");
    EXPECT_EQ(platform.device.pixelHeight, 960);
    EXPECT_EQ(platform.device.preferredLanguage, "fr");
    EXPECT_EQ(platform.device.buildVersion, "0.1.0");

    ASSERT_TRUE(platform.files.createDirectory(Directory::Documents, "NewGameState"));
    ASSERT_TRUE(platform.files.write(Directory::Documents, "NewGameState/version", "\"1.0.8\""));

    std::optional<HttpResponse> reply;
    HttpRequest request;
    // A port nobody listens on gives a quick network error without leaving the machine.
    request.url = "http://127.0.0.1:" + std::to_string(testing_http::closedLoopbackPort()) + "/1/classes/Credits?";
    platform.http.get(request, [&](const HttpResponse& r) { reply = r; });
    ASSERT_TRUE(platform_test::pumpUntil(queue, [&] { return reply.has_value(); }));
    EXPECT_EQ(reply->outcome, HttpOutcome::NetworkError);

    std::optional<int> button;
    // With no display nobody can press a button, so the alert must answer itself, here with 0, the
    // index of "OK".
    platform.system.showAlert("Failed!", "no network", {"OK"}, [&](int b) { button = b; });
    std::optional<GameNetworkReply> signedIn;
    platform.gameNetwork.init("google");
    platform.gameNetwork.signIn([&](const GameNetworkReply& r) { signedIn = r; });
    // A single drain has to be enough for both the alert's answer and the sign-in reply.
    queue.drain(clock.nowMs());
    EXPECT_EQ(button, 0);
    ASSERT_TRUE(signedIn.has_value());
    EXPECT_TRUE(signedIn->ok);
    platform.gameNetwork.unlockAchievement("ach");

    Reminder reminder;
    // Far enough ahead that it cannot fall due during the test, so it stays in the store.
    reminder.at = {2099, 1, 1, 19, 0, 0};
    reminder.alert = "Come back";
    platform.notifications.schedule(reminder);
    platform.analytics.init("KEY");
    platform.analytics.logEvent("Screen_Home");
    platform.ads.init("vungle", "appid", {});

    // The platform's records sit in its own folder; the game's documents hold only the game's.
    EXPECT_EQ(platform_test::listFolder(temp.path() / "documents"), std::vector<std::string>{"NewGameState"});
    // The exact list also proves that the killed run's .ads.json.tmp file is gone, and that each
    // record was written by the calls above.
    EXPECT_EQ(platform_test::listFolder(temp.path() / "platform"),
              (std::vector<std::string>{"ads.json", "analytics.jsonl", "gamenetwork.json", "notifications.json"}));
    EXPECT_TRUE(log.mentions("removed 2 temporary file(s)"));
    EXPECT_TRUE(log.mentions("runs silently"));
    EXPECT_TRUE(log.mentions("no display"));
}

}  // namespace

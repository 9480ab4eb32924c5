// The game's backend sync against the real backend server of server/, started on loopback
// ports by run-backend-test.sh, which hands the address and the keys over in the settings'
// environment variables. The game's files go to a real folder through the desktop services.
#include "engine/desktop/DesktopFiles.h"
#include "engine/desktop/DesktopHttp.h"
#include "engine/sdl/PngData.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/testing/fakes/FakePlatform.h"
#include "game/app/App.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
using core::Json;

// Binary mode keeps the bytes exactly as stored, which the PNG decoding and the banner comparisons
// need. A file that cannot be opened gives an empty string, not an error.
std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// One launch of the game on a data folder: the headless engine, the fake platform but for the
// files and HTTP, which are the desktop's own.
class Launch {
public:
    // Everything the launch stores lies under `data`, so a second Launch on the same path finds
    // what the first one left.
    explicit Launch(const fs::path& data)
        : files_({data / "documents", data / "caches", data / "tmp", QUORVANE_RESOURCE_DIR, data / "platform"},
                 [](std::string_view) {}),
          http_(headless_.engine().mainQueue(), files_) {
        // The parent folder is listed before its language folders, so this does not depend on
        // createDirectory making missing parents.
        for (const char* folder : {"NewGameState", "MoreGameData"}) files_.createDirectory(engine::Directory::Documents, folder);
        for (const char* folder : {"MoreGameImage", "MoreGameImage/en", "MoreGameImage/fr"})
            files_.createDirectory(engine::Directory::Caches, folder);
    }

    game::App& app() { return app_; }
    size_t pending() const { return http_.pendingCount(); }

    // Runs frames in real time until nothing is on its way any more.
    bool settle(int limitMs = 20000) {
        // The limit is measured on the real clock, because the server answers in real time however
        // fast the headless frames go by. Each turn advances the game by 20 and sleeps only 2 ms.
        // Requests that a reply starts are waited for too, if they are pending when the count is
        // next read.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (http_.pendingCount() > 0 && std::chrono::steady_clock::now() < end) {
            headless_.advance(20);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One more frame lets the game act on the last reply. The count is then read again, so a
        // request started in that frame, or a timeout, makes the result false.
        headless_.advance(20);
        return http_.pendingCount() == 0;
    }

private:
    // The order of these members matters: each is built from those above it, and destruction runs
    // the other way, so app_ goes first, while the engine and the services it refers to still
    // exist.
    engine::harness::HeadlessApp headless_{{.screenWidth = 640, .screenHeight = 1136, .resourceDir = QUORVANE_RESOURCE_DIR}};
    engine::FakePlatform fakes_{headless_.engine().mainQueue(), headless_.clock()};
    engine::DesktopFiles files_;
    engine::DesktopHttp http_;
    engine::Platform platform_{files_, http_, fakes_.audio, fakes_.device, fakes_.system,
                               fakes_.notifications, fakes_.gameNetwork, fakes_.analytics, fakes_.ads};
    game::App app_{headless_.engine(), platform_, {.randomSeed = 7}};
};

// Gives each test a data folder of its own, so that a cache stored by one test cannot keep another
// from querying the server.
class BackendSync : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("QUORVANE_BACKEND_URL"), nullptr) << "run through tests/backend/run-backend-test.sh";
        data_ = fs::temp_directory_path() / ("quorvane-backend-sync-" + std::to_string(std::random_device()()));
    }
    void TearDown() override { fs::remove_all(data_); }

    // Read from disk at each call, so a test sees what the game has written by that moment.
    Json document(const std::string& name) const { return Json::parse(fileText(data_ / "documents" / name)); }
    fs::path banner(const char* language, const std::string& id) const {
        return data_ / "caches" / "MoreGameImage" / language / (id + ".png");
    }

    fs::path data_;
};

TEST_F(BackendSync, StoresEveryReplyAndBothBannersOfEachEntryThenTellsTheScreenOnce) {
    // Whole seconds, rounded down, so a date stored within the same second still passes the lower
    // bound below.
    const auto before = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    Launch first(data_);
    int told = 0;
    // Starts false and stays false for an empty list, so it ends true only if the listener ran and
    // found a banner in both languages for each entry. The listener looks at the files during the
    // event itself, which shows that they were stored before the screen was told.
    bool allThereWhenTold = false;
    Json list;
    first.app().listeners.addEventListener(shell::ListenerContext::K_SCENE_MORE_GAME, "loadMoreGame",
                                           [&](const engine::CustomEvent&) {
                                               ++told;
                                               list = document("MoreGameData/moregame-data")["moreGame"];
                                               allThereWhenTold = !list.empty();
                                               for (const Json& entry : list)
                                                   for (const char* language : {"en", "fr"})
                                                       allThereWhenTold = allThereWhenTold && fs::exists(banner(language, entry["objectId"]));
                                           });
    first.app().moreGameServices.syncDatafromParseServer();
    // Counted before any frame runs, so these are the requests the call itself makes.
    ASSERT_EQ(first.pending(), 3u);
    ASSERT_TRUE(first.settle());

    const Json credits = document("NewGameState/initialCredits");
    ASSERT_EQ(credits.size(), 1u);
    EXPECT_EQ(credits[0]["Values"], 200);
    EXPECT_EQ(credits[0]["chances"], 20);
    EXPECT_TRUE(credits[0].contains("objectId") && credits[0].contains("createdAt"));  // stored whole
    EXPECT_EQ(document("adsStatus"), (Json{{"isEnableAds", false}}));
    const Json status = document("MoreGameData/moregameStatus");
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0]["Enable"], true);

    const Json cache = document("MoreGameData/moregame-data");
    EXPECT_GE(cache["lastUpdatedDate"].get<int64_t>(), before);
    EXPECT_LE(cache["lastUpdatedDate"].get<int64_t>(), before + 60);
    ASSERT_EQ(cache["moreGame"].size(), 3u);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(allThereWhenTold);
    int withFrench = 0, withoutFrench = 0;
    for (const Json& entry : cache["moreGame"]) {
        const std::string id = entry["objectId"];
        const std::string english = fileText(banner("en", id)), french = fileText(banner("fr", id));
        EXPECT_TRUE(engine::sdl::decodesAsPng(english)) << id;
        EXPECT_TRUE(engine::sdl::decodesAsPng(french)) << id;
        // An entry without a French address must still have a French file, with the same bytes as
        // the English one.
        if (entry.contains("bannerUrlFr")) {
            ++withFrench;
            EXPECT_NE(english, french) << id;
        } else {
            ++withoutFrench;
            EXPECT_EQ(english, french) << id;
        }
    }
    // Makes sure that both branches above were taken: two entries with a French banner and one
    // without add up to the three in the cache.
    EXPECT_EQ(std::pair(withFrench, withoutFrench), std::pair(2, 1));
    EXPECT_TRUE(fs::is_empty(data_ / "tmp"));

    // The banners are all there: the list builds in full and leaves the cache's date alone.
    first.app().theme.loadRecordedTheme();
    first.app().selection.modeSelected = "fr";
    const auto view = first.app().moreGameServices.getAllMoreGame();
    ASSERT_EQ(view->numChildren(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(view->childAs<online::MoreGameBannerView>(i)->hasContent());
    // Compared with the copy read before the list was built, so a change to any entry or to the
    // date would show.
    EXPECT_EQ(document("MoreGameData/moregame-data"), cache);

    // A second launch within five days sends no query.
    Launch second(data_);
    // No settle is needed: the first launch had its three requests pending at this same point, so
    // zero here means that none was made.
    second.app().moreGameServices.syncDatafromParseServer();
    EXPECT_EQ(second.pending(), 0u);
}

TEST_F(BackendSync, TheRestKeyCannotReadAClassThatIsNotThere) {
    // The keys are the game's; a class the backend does not have is an error reply, ignored.
    Launch launch(data_);
    // Starts out holding a null Json, which still counts as a value. The last check therefore
    // passes only if the callback ran and handed over an empty optional; a callback that never
    // came would fail it.
    std::optional<Json> answered = Json();
    // This test queries the backend directly, without the sync call, so it hands over the keys
    // itself first.
    launch.app().backend.setKeys(launch.app().settings.applicationId, launch.app().settings.restKey);
    launch.app().backend.queryClass("NoSuchClass", [&](std::optional<Json> results) { answered = std::move(results); });
    ASSERT_TRUE(launch.settle());
    EXPECT_FALSE(answered);
}

}  // namespace

// The banner download batch after a good cross-promotion list: which pictures are fetched into
// which folder, when "loadMoreGame" is told, and what may replace a cached picture.
#include "online/support/SyncWorld.h"

#include <gtest/gtest.h>

namespace {

using onlinetest::resourcePng;
using onlinetest::SyncWorld;
using core::Json;

// Three different pictures, so that comparing bytes shows which address filled which folder.
const std::string kPngA = resourcePng("plonkett-dot.png");
const std::string kPngB = resourcePng("plonkett-coin.png");
const std::string kPngC = resourcePng("plonkett-circle.png");

Json entry(const std::string& id, const std::string& english, std::optional<std::string> french = std::nullopt) {
    Json record = {{"objectId", id}, {"bannerUrl", english}, {"textBanner", id}};
    // Left out of the record when there is none, not stored as empty text, so the fallback to the
    // English address is exercised.
    if (french) record["bannerUrlFr"] = *french;
    return record;
}

// The fake's answer for one address. The last field of the route, a transport failure, stays
// empty, so even an error status arrives as an answer.
void servePicture(SyncWorld& world, const std::string& url, const std::string& png, int delayMs = 0, int status = 200) {
    world.fakes.http.route(url, {status, png, delayMs, std::nullopt});
}

TEST(BannerDownloads, EachEntryGetsAPictureInBothFoldersTheEnglishOneStandingInForFrench) {
    SyncWorld world;
    world.serveResults("MoreGames", Json::array({entry("Ab1", "http://b/1-en.png", "http://b/1-fr.png"),
                                                 entry("Cd2", "https://b/2-en.png")}));
    servePicture(world, "http://b/1-en.png", kPngA);
    servePicture(world, "http://b/1-fr.png", kPngB);
    servePicture(world, "https://b/2-en.png", kPngC);
    world().moreGameServices.syncDatafromParseServer();
    world.headless.advance(40);
    // For each entry the French download goes first. Cd2 has no French address, so its English one
    // is requested twice, once for each folder, rather than fetched once and copied.
    EXPECT_EQ(world.downloadsSent(), (std::vector<std::string>{"http://b/1-fr.png", "http://b/1-en.png",
                                                               "https://b/2-en.png", "https://b/2-en.png"}));
    EXPECT_EQ(world.cached("MoreGameImage/en/Ab1.png"), kPngA);
    EXPECT_EQ(world.cached("MoreGameImage/fr/Ab1.png"), kPngB);
    EXPECT_EQ(world.cached("MoreGameImage/en/Cd2.png"), kPngC);
    EXPECT_EQ(world.cached("MoreGameImage/fr/Cd2.png"), kPngC);
    // No partial or leftover file may remain once the pictures are in the cache.
    EXPECT_TRUE(world.fakes.files.filesIn(engine::Directory::Temporary).empty());
}

TEST(BannerDownloads, TheBatchIsToldOnceAfterItsLastDownloadNotBefore) {
    SyncWorld world;
    world.countLoadMoreGame();
    world.serveResults("MoreGames", Json::array({entry("Ab1", "http://b/1.png", "http://b/1f.png"),
                                                 entry("Cd2", "http://b/2.png"), entry("Ef3", "http://b/3.png")}));
    const char* urls[] = {"http://b/1.png", "http://b/1f.png", "http://b/2.png", "http://b/3.png"};
    // The delays are 100, 200, 300 and 400 ms. Cd2 and Ef3 have one address each, fetched twice,
    // so at 380 ms both downloads of 3.png are still pending and the batch is not complete.
    for (int i = 0; i < 4; ++i) servePicture(world, urls[i], kPngA, 100 * (i + 1));
    world().moreGameServices.syncDatafromParseServer();
    world.headless.advance(380);  // five of the six downloads have ended
    EXPECT_EQ(world.loadMoreGameEvents, 0);
    world.headless.advance(40);
    EXPECT_EQ(world.loadMoreGameEvents, 1);
    // A long wait with nothing left to download, to show that the event is not repeated.
    world.headless.advance(1000);
    EXPECT_EQ(world.loadMoreGameEvents, 1);
}

TEST(BannerDownloads, AnEmptyListStartsNoDownloadAndTellsNoOne) {
    SyncWorld world;
    world.countLoadMoreGame();
    world.serveResults("MoreGames", Json::array());
    world().moreGameServices.syncDatafromParseServer();
    world.headless.advance(40);
    // The empty list is a good reply and is stored, but completion is told when a last download
    // ends, and here there is none.
    EXPECT_EQ(world.documentJson("MoreGameData/moregame-data")["moreGame"], Json::array());
    EXPECT_TRUE(world.downloadsSent().empty());
    EXPECT_EQ(world.loadMoreGameEvents, 0);
}

// An entry whose banners cannot be fetched: each of its two downloads fails at once and tells
// the screen, and the batch then never completes; the other entry's pictures still arrive.
struct FailureCase {
    const char* name;
    Json record;
    const char* logged;
    // 4 when the bad entry's two addresses are handed to the HTTP layer, even if it refuses them;
    // 2 when the entry is dropped before that and only Good1's downloads go out.
    size_t sent;  // downloads sent for the whole batch
};

class BannerFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(BannerFailure, TellsAtOnceAndWritesNothingOfItsOwn) {
    SyncWorld world;
    world.countLoadMoreGame();
    world.fakes.http.route("http://b/down.png", {0, "", 0, engine::HttpOutcome::NetworkError});
    // The delay separates the two entries: after 40 ms the good pictures are still on their way,
    // so both events counted there come from the failing entry, one for each folder.
    servePicture(world, "http://b/good.png", kPngA, 100);
    world.serveResults("MoreGames", Json::array({GetParam().record, entry("Good1", "http://b/good.png")}));
    world().moreGameServices.syncDatafromParseServer();
    world.headless.advance(40);
    EXPECT_EQ(world.loadMoreGameEvents, 2);
    world.headless.advance(200);
    // Good1's downloads have ended by now. A third event would mean that the batch had been taken
    // as complete despite its failures.
    EXPECT_EQ(world.loadMoreGameEvents, 2);
    EXPECT_EQ(world.downloadsSent().size(), GetParam().sent);
    EXPECT_TRUE(world.lines.sawContaining(GetParam().logged));
    const auto caches = world.fakes.files.filesIn(engine::Directory::Caches);
    // The exact count also covers files written outside the expected folders, which matters for
    // the identifiers that contain a path.
    EXPECT_EQ(caches.size(), 2u);
    EXPECT_TRUE(caches.count("MoreGameImage/en/Good1.png") && caches.count("MoreGameImage/fr/Good1.png"));
    EXPECT_TRUE(world.fakes.files.filesIn(engine::Directory::Temporary).empty());
}

// The banner address is a working one, so the identifier is the only reason for the entry to fail.
// It is taken as Json so that a number can be used too.
Json withId(Json id) {
    Json record = entry("x", "http://b/good.png");
    record["objectId"] = std::move(id);
    return record;
}

// An identifier becomes a file name, so slashes, dots, non-ASCII bytes, empty text and anything
// over 32 characters are turned down before a download starts. ScriptAddress has a bad address for
// each language, so neither can stand in for the other.
INSTANTIATE_TEST_SUITE_P(
    Backend, BannerFailure,
    ::testing::Values(
        FailureCase{"NetworkError", entry("Ab1", "http://b/down.png"), "failed", 4},
        FailureCase{"FileAddress", entry("Ab1", "file:///etc/passwd"), "refused", 4},
        FailureCase{"ScriptAddress", entry("Ab1", "file:///x.png", "javascript:alert(1)"), "refused", 4},
        FailureCase{"NoAddress", Json{{"objectId", "Ab1"}}, "no banner address", 2},
        FailureCase{"AddressNotText", Json{{"objectId", "Ab1"}, {"bannerUrl", 12}}, "no banner address", 2},
        FailureCase{"IdLeavingTheFolder", withId("../../NewGameState/initialCredits"), "objectId", 2},
        FailureCase{"IdWithASlash", withId("en/x"), "objectId", 2},
        FailureCase{"IdWithADot", withId("a.b"), "objectId", 2},
        FailureCase{"EmptyId", withId(""), "objectId", 2},
        FailureCase{"IdTooLong", withId(std::string(33, 'a')), "objectId", 2},
        FailureCase{"IdNotAscii", withId("caf\xc3\xa9"), "objectId", 2},
        FailureCase{"IdNotText", withId(42), "objectId", 2},
        FailureCase{"NoId", Json{{"bannerUrl", "http://b/good.png"}}, "objectId", 2},
        FailureCase{"RecordNotAnObject", Json("Ab1"), "objectId", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BannerDownloads, AnIdOfThirtyTwoLettersAndDigitsIsTaken) {
    SyncWorld world;
    // 4 + 28 = 32 characters, the longest accepted; IdTooLong above tries 33. The first four cover
    // lower case, upper case and digits.
    const std::string id = "aZ09" + std::string(28, 'q');
    servePicture(world, "http://b/good.png", kPngA);
    world.serveResults("MoreGames", Json::array({entry(id, "http://b/good.png")}));
    world().moreGameServices.syncDatafromParseServer();
    world.headless.advance(40);
    EXPECT_EQ(world.cached("MoreGameImage/fr/" + id + ".png"), kPngA);
}

// A download that ends with an answer counts for the batch whatever it holds, but only a
// picture replaces the one in the cache.
struct ReplyCase {
    const char* name;
    int status;
    std::string body;
    bool replaces;
};

class BannerReply : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(BannerReply, CountsForTheBatchAndReplacesOnlyWithAPicture) {
    SyncWorld world;
    world.countLoadMoreGame();
    // Both folders start with a picture that no case serves, so a kept file and a replaced one can
    // be told apart.
    for (const char* folder : {"en", "fr"})
        world.fakes.files.write(engine::Directory::Caches, std::string("MoreGameImage/") + folder + "/Ab1.png", kPngC);
    servePicture(world, "http://b/1.png", GetParam().body, 0, GetParam().status);
    world.serveResults("MoreGames", Json::array({entry("Ab1", "http://b/1.png")}));
    world().moreGameServices.syncDatafromParseServer();
    world.headless.advance(40);
    // One event for the completed batch, even for a 404 or an empty body. A transport failure
    // would instead tell once for each download.
    EXPECT_EQ(world.loadMoreGameEvents, 1);
    const std::string expected = GetParam().replaces ? GetParam().body : kPngC;
    EXPECT_EQ(world.cached("MoreGameImage/en/Ab1.png"), expected);
    EXPECT_EQ(world.cached("MoreGameImage/fr/Ab1.png"), expected);
    EXPECT_TRUE(world.fakes.files.filesIn(engine::Directory::Temporary).empty());
}

// A good status and a whole picture are both required: kPngA with status 500 is rejected, and so
// is its first half with status 200.
INSTANTIATE_TEST_SUITE_P(Backend, BannerReply,
                         ::testing::Values(ReplyCase{"Picture", 200, kPngA, true},
                                           ReplyCase{"NotFoundPage", 404, "<h1>not found</h1>", false},
                                           ReplyCase{"ServerErrorWithAPicture", 500, kPngA, false},
                                           ReplyCase{"TextWithStatus200", 200, "<html>sign in</html>", false},
                                           ReplyCase{"EmptyBody", 200, "", false},
                                           ReplyCase{"TruncatedPicture", 200, kPngA.substr(0, kPngA.size() / 2), false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BannerDownloads, EachBatchCountsForItself) {
    // A second sync while the first one's pictures are still on their way: each batch is
    // complete only when its own downloads have ended.
    SyncWorld world;
    world.countLoadMoreGame();
    // The first batch ends at about 300 ms and the second, started at 100 ms, at about 400 ms. The
    // checks at 200, 380 and 480 ms therefore expect 0, 1 and 2 events.
    servePicture(world, "http://b/slow.png", kPngA, 300);
    world.serveResults("MoreGames", Json::array({entry("Ab1", "http://b/slow.png")}));
    world().moreGameServices.syncDatafromParseServer();
    world.headless.advance(100);
    // The first list has dated the cache as of today, so without this older date the second call
    // would send nothing.
    world.writeCache(0, Json::array());
    world().moreGameServices.syncDatafromParseServer();
    world.headless.advance(100);
    EXPECT_EQ(world.loadMoreGameEvents, 0);
    world.headless.advance(180);
    EXPECT_EQ(world.loadMoreGameEvents, 1);  // the first batch; the second one's are still on their way
    world.headless.advance(100);
    EXPECT_EQ(world.loadMoreGameEvents, 2);
}

}  // namespace

// The backend sync's queries and the files each reply writes: when a sync is due, what is
// sent, and which replies are stored or ignored.
#include "online/support/SyncWorld.h"

#include <gtest/gtest.h>

namespace {

using onlinetest::kToday;
using onlinetest::SyncWorld;
using core::Json;

struct DueCase {
    const char* name;
    std::optional<int64_t> age;  // seconds since the cached list came in; none = no cache file
    bool syncs;
};

class SyncIsDue : public ::testing::TestWithParam<DueCase> {};

// The limit is strict: 5 * 86400 = 432000 seconds is still fresh, and 432001 is due. Having no
// cache file also counts as due.
TEST_P(SyncIsDue, OnlyWhenTheListIsMoreThanFiveDaysOld) {
    SyncWorld world;
    if (GetParam().age) world.writeCache(kToday - *GetParam().age);
    world().moreGameServices.syncDatafromParseServer();
    // Read right after the call, with no time advanced: the queries go out during the call itself,
    // either all three or none.
    EXPECT_EQ(world.queriesSent(), GetParam().syncs ? 3u : 0u);
    EXPECT_TRUE(world.document("MoreGameData/moregame-data"));  // a fresh installation writes the default first
}

INSTANTIATE_TEST_SUITE_P(Backend, SyncIsDue,
                         ::testing::Values(DueCase{"FreshInstallation", std::nullopt, true},
                                           DueCase{"ExactlyFiveDays", 432000, false},
                                           DueCase{"ASecondMore", 432001, true},
                                           DueCase{"Yesterday", 86400, false},
                                           DueCase{"MovedBackAWeek", 604800, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BackendSync, SendsTheThreeQueriesInOrderWithTheKeys) {
    SyncWorld world;
    world().moreGameServices.syncDatafromParseServer();
    const auto& sent = world.fakes.http.sent();
    // Fatal, because the loop below indexes three requests.
    ASSERT_EQ(sent.size(), 3u);
    const std::vector<std::pair<std::string, std::string>> headers = {
        {"X-Parse-Application-Id", world().settings.applicationId},
        {"X-Parse-REST-API-Key", world().settings.restKey},
        {"Content-Type", "application/json"}};
    const char* classes[] = {"Credits", "MoreGameStatus", "MoreGames"};
    for (size_t i = 0; i < 3; ++i) {
        // The order of the classes is part of the check, and the address ends in a bare question
        // mark with no parameters. The headers are compared as a list, so their order counts too.
        EXPECT_EQ(sent[i].url, world().settings.backendUrl + "classes/" + classes[i] + "?");
        EXPECT_EQ(sent[i].headers, headers);
    }
}

struct CreditsCase {
    const char* name;
    int status;
    std::string body;
    // Json::object() is not the same as none: a record with Values but without isAdsEnable still
    // writes adsStatus, as an empty object.
    std::optional<Json> adsStatus;  // none = neither file is written
};

class CreditsReply : public ::testing::TestWithParam<CreditsCase> {};

// Both files are written together or not at all, and only the first record decides. The replies
// are served before the sync starts and handled while time advances.
TEST_P(CreditsReply, StoresTheStartingValuesOnlyFromAFirstRecordWithValues) {
    SyncWorld world;
    world.serveClass("Credits", GetParam().status, GetParam().body);
    world().moreGameServices.syncDatafromParseServer();
    world.headless.advance(20);
    if (!GetParam().adsStatus) {
        EXPECT_FALSE(world.document("adsStatus"));
        EXPECT_FALSE(world.document("NewGameState/initialCredits"));
        return;
    }
    EXPECT_EQ(world.documentJson("adsStatus"), *GetParam().adsStatus);
    // The whole results array is stored, not just the record that was checked: AllFields keeps its
    // second record with Values 1 too.
    EXPECT_EQ(world.documentJson("NewGameState/initialCredits"), Json::parse(GetParam().body)["results"]);
}

// Values must be a number, so 0 passes and the text "500" does not, while isAdsEnable is copied
// whatever its type. The status counts as well: 304 with a good body is stored, but 500 with a
// good body is ignored.
INSTANTIATE_TEST_SUITE_P(
    Backend, CreditsReply,
    ::testing::Values(
        CreditsCase{"AllFields", 200, R"({"results":[{"objectId":"a1","Values":500,"chances":30,"isAdsEnable":true},{"Values":1}]})",
                    Json{{"isEnableAds", true}}},
        CreditsCase{"NoAdsSwitch", 200, R"({"results":[{"Values":200}]})", Json::object()},
        CreditsCase{"AdsSwitchAsReceived", 200, R"({"results":[{"Values":0,"isAdsEnable":"yes"}]})",
                    Json{{"isEnableAds", "yes"}}},
        CreditsCase{"ARedirectStatus", 304, R"({"results":[{"Values":7}]})", Json::object()},
        CreditsCase{"NoValues", 200, R"({"results":[{"chances":20,"isAdsEnable":true}]})", std::nullopt},
        CreditsCase{"ValuesAsText", 200, R"({"results":[{"Values":"500"}]})", std::nullopt},
        CreditsCase{"NoRecord", 200, R"({"results":[]})", std::nullopt},
        CreditsCase{"FirstRecordNotAnObject", 200, R"({"results":[3,{"Values":1}]})", std::nullopt},
        CreditsCase{"ResultsNotAnArray", 200, R"({"results":{"Values":1}})", std::nullopt},
        CreditsCase{"NotJson", 200, "<html>busy</html>", std::nullopt},
        CreditsCase{"ErrorStatus", 400, R"({"code":119,"error":"Permission denied"})", std::nullopt},
        CreditsCase{"ServerError", 500, R"({"results":[{"Values":1}]})", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BackendSync, StoresTheBannerSwitchOnlyFromAResultsArray) {
    SyncWorld world;
    // Two records, so that the size check at the end can tell the stored reply from an empty or
    // replaced file.
    world.serveResults("MoreGameStatus", Json::array({{{"Enable", true}}, {{"Enable", false}}}));
    world().moreGameServices.syncDatafromParseServer();
    world.headless.advance(20);
    EXPECT_EQ(world.documentJson("MoreGameData/moregameStatus"), Json::parse(R"([{"Enable":true},{"Enable":false}])"));

    // A date of 0 makes the list older than five days, so the second call is sure to send its
    // queries and receive the bad reply.
    world.writeCache(0);
    world.serveClass("MoreGameStatus", 200, R"({"error":"nothing"})");
    world().moreGameServices.syncDatafromParseServer();
    world.headless.advance(20);
    EXPECT_EQ(world.documentJson("MoreGameData/moregameStatus").size(), 2u);  // the last good reply stays
}

TEST(BackendSync, AFailedListLeavesItsDateSoTheNextCallSyncsAgain) {
    SyncWorld world;
    // Credits succeeds while the list fails, which shows that each reply is handled by itself: the
    // starting values are stored although the sync as a whole stays due.
    world.serveResults("Credits", Json::array({{{"Values", 350}}}));
    world.failClass("MoreGames", engine::HttpOutcome::TimedOut);
    world().moreGameServices.syncDatafromParseServer();
    world.headless.advance(20);
    EXPECT_EQ(world.documentJson("NewGameState/initialCredits")[0]["Values"], 350);
    // The default file of a fresh installation carries date 0 and a failed list does not touch it,
    // so the second call sends three more queries, 3 + 3 = 6.
    EXPECT_EQ(world.documentJson("MoreGameData/moregame-data")["lastUpdatedDate"], 0);
    world().moreGameServices.syncDatafromParseServer();
    EXPECT_EQ(world.queriesSent(), 6u);
}

TEST(BackendSync, ASuccessfulListDatesTheCacheSoTheNextCallSendsNothing) {
    SyncWorld world;
    // The field "extra" is one the other tests never use; the records must reach the cache exactly
    // as received, with unknown fields kept.
    const Json records = Json::array({{{"objectId", "Ab1"}, {"textBanner", "One"}, {"extra", {1, 2}}}});
    world.serveResults("MoreGames", records);
    world().moreGameServices.syncDatafromParseServer();
    world.headless.advance(20);
    EXPECT_EQ(world.documentJson("MoreGameData/moregame-data"), (Json{{"lastUpdatedDate", kToday}, {"moreGame", records}}));
    // Exactly five days later is still within the limit, so the count stays at the first three
    // queries.
    world.today += 432000;
    world().moreGameServices.syncDatafromParseServer();
    EXPECT_EQ(world.queriesSent(), 3u);
}

TEST(BackendSync, NoLogLineCarriesTheKeys) {
    SyncWorld world;
    const std::string& id = world().settings.applicationId;
    // The backend's file addresses carry the application identifier.
    world.serveResults("MoreGames", Json::array({{{"objectId", "Ab1"}, {"bannerUrl", "ftp://files/" + id + "/a.png"},
                                                 {"bannerUrlFr", "http://nowhere.invalid/" + id + "/b.png"}}}));
    world.serveClass("Credits", 403, R"({"error":"unauthorized )" + id + R"("})");
    world.failClass("MoreGameStatus", engine::HttpOutcome::NetworkError);
    world().moreGameServices.syncDatafromParseServer();
    world.headless.advance(40);
    // Makes sure that a refusal was logged at all; with no lines the loop below would pass without
    // checking anything.
    ASSERT_TRUE(world.lines.sawContaining("refused"));
    for (const auto& line : world.lines.lines) {
        EXPECT_EQ(line.find(id), std::string::npos) << line;
        EXPECT_EQ(line.find(world().settings.restKey), std::string::npos) << line;
    }
}

TEST(BackendSync, RepliesAfterTheAppIsGoneDoNothing) {
    SyncWorld world;
    // The 100 ms delay keeps both replies in flight when the app is destroyed below; the 200 ms
    // advance then lets them arrive with no app to receive them.
    world.serveResults("Credits", Json::array({{{"Values", 1}}}), 100);
    world.serveResults("MoreGames", Json::array({{{"objectId", "Ab1"}, {"bannerUrl", "http://b/a.png"}}}), 100);
    world().moreGameServices.syncDatafromParseServer();
    world.app.reset();
    world.headless.advance(200);
    EXPECT_FALSE(world.document("NewGameState/initialCredits"));
    // The list reply names a banner, so handling it would have started downloads.
    EXPECT_EQ(world.downloadsSent().size(), 0u);
}

}  // namespace

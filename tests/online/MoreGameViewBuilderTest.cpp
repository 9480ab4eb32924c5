// The banner views built from the cached list: what a banner holds in each language, and the
// week the cache's date moves back while a picture is missing.
#include "online/support/SyncWorld.h"

#include <gtest/gtest.h>

namespace {

using onlinetest::kToday;
using onlinetest::resourcePng;
using onlinetest::SyncWorld;
using core::Json;
using online::MoreGameBannerView;

// The objectId doubles as the picture's file name, so Ab1 is looked for as
// MoreGameImage/en/Ab1.png. The second record has no storeUrl and still takes its place in the
// list.
const Json kRecords = Json::array({{{"objectId", "Ab1"}, {"textBanner", "Roll home"}, {"textBannerFr", "Rentre"},
                                    {"storeUrl", "https://s/1"}},
                                   {{"objectId", "Cd2"}, {"textBanner", "Stack"}, {"textBannerFr", "Empile"}}});

// Puts a picture where the builder looks for it, by language and then by id. Every call writes the
// same image, so the tests tell pictures apart by path and not by content.
void cachePicture(SyncWorld& world, const char* language, const char* id) {
    world.fakes.files.write(engine::Directory::Caches,
                            std::string("MoreGameImage/") + language + "/" + id + ".png", resourcePng("plonkett-dot.png"));
}

// Banners stand in the order of the records: index 0 is Ab1 and index 1 is Cd2.
std::shared_ptr<MoreGameBannerView> banner(const std::shared_ptr<engine::Group>& list, size_t i) {
    return list->childAs<MoreGameBannerView>(i);
}

struct LanguageCase {
    const char* language;
    const char* folder;
    const char* firstCaption;
};

class BannerLanguage : public ::testing::TestWithParam<LanguageCase> {};

// Builds the list once per language from a cache dated today, then checks the parts of the first
// banner and that the cache document did not change.
TEST_P(BannerLanguage, PictureAndCaptionFollowTheContentLanguage) {
    SyncWorld world;
    world().selection.modeSelected = GetParam().language;
    world.writeCache(kToday, kRecords);
    // Both records need their picture, though only the first banner is inspected: one missing
    // picture would move the cache's date and fail the last check.
    for (const char* id : {"Ab1", "Cd2"}) cachePicture(world, GetParam().folder, id);
    const auto before = world.document("MoreGameData/moregame-data");

    const auto list = world().moreGameServices.getAllMoreGame();
    ASSERT_EQ(list->numChildren(), 2u);
    const auto first = banner(list, 0);
    // The parts are reached by position: frame, picture, caption. A change in the order in which
    // the view adds them breaks the lines below.
    ASSERT_EQ(first->numChildren(), 3u);
    const auto frame = first->childAs<engine::Image>(0);
    const auto picture = first->childAs<engine::Image>(1);
    const auto caption = first->childAs<engine::Text>(2);
    // Stops before a null part is dereferenced.
    ASSERT_TRUE(frame && picture && caption);
    // Only the beginning of the file name is fixed, so what follows it may vary.
    EXPECT_TRUE(frame->file().filename().string().starts_with("mask-border"));
    EXPECT_EQ(std::pair(frame->width, frame->height), std::pair(160.0, 60.0));
    EXPECT_EQ(picture->file(), world.fakes.files.pathFor(engine::Directory::Caches,
                                                         std::string("MoreGameImage/") + GetParam().folder + "/Ab1.png"));
    // Nine less than the frame in each direction: 160 to 151 and 60 to 51.
    EXPECT_EQ(std::pair(picture->width, picture->height), std::pair(151.0, 51.0));
    EXPECT_EQ(caption->text(), GetParam().firstCaption);
    EXPECT_EQ(caption->font(), "Nexa Bold");
    EXPECT_EQ(caption->fontSize(), 13);
    EXPECT_EQ(caption->y, 40);
    EXPECT_EQ(caption->fill.r, world().theme.getColor(shell::ThemeManager::K_GAME_PLAYGROUN_BLACK).r);
    // The banner carries the whole record, the texts of both languages included.
    EXPECT_EQ(first->data, kRecords[0]);
    EXPECT_EQ(world.document("MoreGameData/moregame-data"), before);  // every picture is there: untouched
}

INSTANTIATE_TEST_SUITE_P(Backend, BannerLanguage,
                         ::testing::Values(LanguageCase{"en", "en", "Roll home"}, LanguageCase{"fr", "fr", "Rentre"}),
                         [](const auto& info) { return std::string(info.param.language); });

// With one picture missing, the first build leaves kToday - 604800 and the second kToday -
// 1209600, so the shift adds up from build to build.
TEST(BannerList, AMissingPictureMovesTheDateBackAWeekAtEveryBuildWhileItIsMissing) {
    SyncWorld world;
    world.writeCache(kToday, kRecords);
    cachePicture(world, "en", "Ab1");
    cachePicture(world, "fr", "Cd2");  // the wrong language's picture does not count
    for (int build = 1; build <= 2; ++build) {
        const auto list = world().moreGameServices.getAllMoreGame();
        EXPECT_TRUE(banner(list, 0)->hasContent());
        EXPECT_FALSE(banner(list, 1)->hasContent());
        // An empty banner has no record attached either, but it keeps its place in the list.
        EXPECT_FALSE(banner(list, 1)->data);
        const Json cache = world.documentJson("MoreGameData/moregame-data");
        EXPECT_EQ(cache["lastUpdatedDate"], kToday - 604800 * build);
        // Only the date moves; the cached records stay as they were.
        EXPECT_EQ(cache["moreGame"], kRecords);
    }
    cachePicture(world, "en", "Cd2");
    world().moreGameServices.getAllMoreGame();
    // With every picture present the third build leaves the date where the second put it: it is
    // neither moved again nor restored.
    EXPECT_EQ(world.documentJson("MoreGameData/moregame-data")["lastUpdatedDate"], kToday - 604800 * 2);
    world().moreGameServices.syncDatafromParseServer();  // the moved date makes the next sync due
    // One query for each of the three classes. As this is the total for the world, the builds
    // before it sent none.
    EXPECT_EQ(world.queriesSent(), 3u);
}

// The record's picture is missing here too, yet the date stays: the shift belongs to building the
// list through getAllMoreGame, not to a single view.
TEST(BannerList, ABannerBuiltAloneLeavesTheCacheAlone) {
    SyncWorld world;
    world.writeCache(kToday, kRecords);
    const auto before = world.document("MoreGameData/moregame-data");
    const auto alone = world().moreGameViews.initMoreGameView(kRecords[1]);
    EXPECT_FALSE(alone->hasContent());
    EXPECT_EQ(world.document("MoreGameData/moregame-data"), before);
}

// The id contains a slash, and a picture really exists at the path it would lead to. The empty
// view therefore shows that the id was refused, not that the file was absent.
TEST(BannerList, ARecordWithARefusedIdShowsNothing) {
    SyncWorld world;
    world.fakes.files.createDirectory(engine::Directory::Caches, "MoreGameImage/en/x");
    world.fakes.files.write(engine::Directory::Caches, "MoreGameImage/en/x/y.png", resourcePng("plonkett-dot.png"));
    const auto view = world().moreGameViews.initMoreGameView({{"objectId", "x/y"}});
    EXPECT_FALSE(view->hasContent());
}

// Asking for the list without a cache document creates one with date 0 and no records. No picture
// is missing in an empty list, so the 0 is not moved back.
TEST(BannerList, AFreshInstallationBuildsAnEmptyListOnTheDefaultCache) {
    SyncWorld world;
    const auto list = world().moreGameServices.getAllMoreGame();
    EXPECT_EQ(list->numChildren(), 0u);
    EXPECT_EQ(world.documentJson("MoreGameData/moregame-data"), (Json{{"lastUpdatedDate", 0}, {"moreGame", Json::array()}}));
}

}  // namespace

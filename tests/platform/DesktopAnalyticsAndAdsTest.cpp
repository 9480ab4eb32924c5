#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/desktop/DesktopAds.h"
#include "engine/desktop/DesktopAnalytics.h"
#include "platform/TestSupport.h"

using namespace engine;

namespace {

constexpr int64_t kNoon = 1709208000;  // 2024-02-29 12:00:00 UTC

std::vector<nlohmann::json> lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    // A line that is not valid JSON throws here and fails the test, so a half-written or merged
    // line cannot pass unnoticed.
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

std::string wholeFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(DesktopAnalytics, EachEventIsOneJsonLineWithItsTimeAndName) {
    platform_test::TempDir temp;
    platform_test::CapturedLog log;
    int64_t now = kNoon;
    const auto file = temp.path() / "platform" / "analytics.jsonl";
    // The clock captures now by reference, so adding 61 seconds below moves the next event from
    // 12:00:00 to 12:01:01.
    DesktopAnalytics analytics(file, [&] { return now; }, log.sink());
    analytics.logEvent("before start");
    analytics.logEvent("also before start");
    analytics.init("K3J9SGORPZWEA5YSDZBU");
    analytics.logEvent("Screen_Home");
    now += 61;
    analytics.logEvent("Data nil in Scene playground");
    analytics.logEvent("bad \xff utf-8");

    const auto events = lines(file);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], (nlohmann::json{{"time", "2024-02-29T12:00:00Z"}, {"name", "Screen_Home"}}));
    EXPECT_EQ(events[1], (nlohmann::json{{"time", "2024-02-29T12:01:01Z"}, {"name", "Data nil in Scene playground"}}));
    // The byte 0xff can't occur in UTF-8, so it is stored as the replacement character U+FFFD,
    // whose three bytes are ef bf bd. The event is kept and its line stays valid JSON.
    EXPECT_EQ(events[2]["name"], "bad \xef\xbf\xbd utf-8");
    EXPECT_EQ(log.lines.size(), 1u);  // the early events, said once
    EXPECT_EQ(wholeFile(file).find("K3J9SGORPZWEA5YSDZBU"), std::string::npos);
    EXPECT_FALSE(log.mentions("K3J9SGORPZWEA5YSDZBU"));
}

TEST(DesktopAnalytics, EventsAddUpAcrossRuns) {
    platform_test::TempDir temp;
    const auto file = temp.path() / "analytics.jsonl";
    // Each pass destroys its object before the next opens the same file, which stands for a
    // restart. Truncating on opening would leave one event instead of two.
    for (const char* name : {"first run", "second run"}) {
        DesktopAnalytics analytics(file, [] { return kNoon; }, [](std::string_view) {});
        analytics.init("key");
        analytics.logEvent(name);
    }
    const auto events = lines(file);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["name"], "second run");
}

TEST(DesktopAds, InitialisingIsRecordedWithoutTheIdentifierAndAnsweredOnce) {
    platform_test::TempDir temp;
    platform_test::CapturedLog log;
    MainQueue queue;
    const auto file = temp.path() / "platform" / "ads.json";
    DesktopAds ads(queue, file, [] { return kNoon; }, log.sink());
    std::vector<AdEvent> events;
    ads.init("vungle", "5a1b2c3d4e5f60718293a4b5", [&](const AdEvent& e) { events.push_back(e); });
    // The answer is only queued by init; the callback runs when the queue is drained, never inside
    // the call.
    EXPECT_TRUE(events.empty());
    queue.drain(0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].provider, "vungle");
    EXPECT_EQ(events[0].phase, "init");
    EXPECT_FALSE(events[0].isError);

    const std::string text = wholeFile(file);
    EXPECT_EQ(nlohmann::json::parse(text),
              (nlohmann::json{{"provider", "vungle"}, {"initialisedAt", "2024-02-29T12:00:00Z"}, {"hasApplicationId", true}}));
    EXPECT_EQ(text.find("5a1b2c3d4e5f60718293a4b5"), std::string::npos);
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace

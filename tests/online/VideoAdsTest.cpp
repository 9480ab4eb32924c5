// The video-ad network's start: one initialisation with the network's provider and the
// build's identifier, whatever the connection or the backend's ads switch, and nothing shown.
#include "online/support/OnlineWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(VideoAds, InitialisesTheNetworkWhateverTheConnectionAndTheAdsSwitch) {
    struct Case {
        const char* name;
        std::optional<std::string> adsStatus;  // the backend's stored switch
        bool online;
    };
    const Case cases[] = {
        {"offline, nothing stored", std::nullopt, false},
        {"online, ads switched off", "false", true},
        {"online, ads switched on", "true", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        onlinetest::OnlineWorld world;
        game::App& app = *world.app;
        if (c.adsStatus) world.writeDocument("adsStatus", *c.adsStatus);
        if (c.online) world.fakes.http.route(app.settings.probeUrl, {200, "", 0, std::nullopt});
        app.videoAds.init();
        ASSERT_EQ(world.fakes.ads.inits().size(), 1u);
        EXPECT_EQ(world.fakes.ads.inits()[0].provider, "vungle");
        EXPECT_EQ(world.fakes.ads.inits()[0].applicationId, app.settings.videoAdAppId);
        // The network's events change nothing, its failures included.
        EXPECT_TRUE(world.fakes.ads.emit({"vungle", "init", !c.online}));
        EXPECT_TRUE(world.fakes.ads.emit({"vungle", "adLoaded", false}));
        world.settle();
        EXPECT_TRUE(world.fakes.system.alerts().empty());
        EXPECT_TRUE(world.fakes.http.sent().empty());
        EXPECT_EQ(world.document("adsStatus"), c.adsStatus);
    }
}

}  // namespace

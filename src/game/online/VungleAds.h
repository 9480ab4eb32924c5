#pragma once
// The video-ad network's wrapper. Its init starts the platform's advertising service for the
// network once per launch, with the network's application identifier (a build setting, never
// logged). No event of the service changes anything in the game, and nothing else of it is
// ever called: no ad is requested or shown, whatever the backend's ads switch says.
#include "engine/platform/Ads.h"
#include "game/online/AdsAbstract.h"

#include <string>

namespace online {

class VungleAds : public AdsAbstract {
public:
    static constexpr const char* K_PROVIDER = "vungle";

    struct Services {
        engine::Ads& ads;
        const std::string& applicationId;
    };

    explicit VungleAds(Services services) : s_(services) {}

    // Start-up calls it once per launch.
    void init() override;

private:
    Services s_;
};

}  // namespace online

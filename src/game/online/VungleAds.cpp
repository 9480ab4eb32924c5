/*
 * Starts the ad service for one provider and ignores its events.
 */
#include "game/online/VungleAds.h"

namespace online {

void VungleAds::init() {
    s_.ads.init(K_PROVIDER, s_.applicationId, [](const engine::AdEvent&) {});
}

}  // namespace online

#pragma once
// The backend's ads switch, kept in "adsStatus" of the documents directory as it was received.
// Nothing in the game acts on it.
#include "game/core/RecordJson.h"
#include "game/core/loadsave.h"

#include <optional>

namespace online {

class AdsStatusHelper {
public:
    static constexpr const char* K_FILE_ADS_STATUS = "adsStatus";

    explicit AdsStatusHelper(core::loadsave& store) : store_(store) {}

    // Writes {"isEnableAds": flag}; an absent flag leaves the object empty.
    void saveAdsStatus(const std::optional<core::Json>& flag);

private:
    core::loadsave& store_;
};

}  // namespace online

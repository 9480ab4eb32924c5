/*
 * Stores the flag with whatever JSON type it has; a null flag is treated like an absent one.
 */
#include "game/online/AdsStatusHelper.h"

namespace online {

void AdsStatusHelper::saveAdsStatus(const std::optional<core::Json>& flag) {
    core::Json status = core::Json::object();
    if (flag && !flag->is_null()) status["isEnableAds"] = *flag;
    store_.saveTable(status, K_FILE_ADS_STATUS);
}

}  // namespace online

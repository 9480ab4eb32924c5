#pragma once
// Turns cross-promotion records into banner views: one banner for the home screen and the win
// overlay, the whole list for the more-games screen. A list that misses a cached picture moves
// the cache's date back a week and saves it, so that the next sync fetches the pictures again.
#include "engine/display/Display.h"
#include "engine/platform/Files.h"
#include "game/core/RecordJson.h"
#include "game/online/MoreGameBannerView.h"
#include "game/online/MoreGameHelper.h"
#include "game/online/MoreGameModel.h"
#include "game/shell/SharedSelectionMode.h"
#include "game/shell/ThemeManager.h"

#include <cstdint>
#include <memory>

namespace online {

class MoreGameViewBuilder {
public:
    static constexpr int64_t K_ONE_WEEK = 604800;  // seconds the date moves back for a missing picture
    static constexpr const char* K_FRAME_PICTURE = "assets/ui/menus2/mask-border.png";

    struct Services {
        const engine::Display& display;
        const engine::Files& files;  // the cached pictures
        const shell::SharedSelectionMode& selection;
        const shell::ThemeManager& theme;
        MoreGameHelper& helper;
    };

    explicit MoreGameViewBuilder(Services services) : s_(services) {}

    // One banner, built alone: a missing picture gives an empty banner and changes nothing else.
    std::shared_ptr<MoreGameBannerView> initMoreGameView(const core::Json& record) const;

    // One banner per record, in order. When a picture is missing, the model's date moves back by
    // K_ONE_WEEK and the whole model is saved.
    std::shared_ptr<engine::Group> buildView(MoreGameModel& model) const;

private:
    // The banner, and whether its picture was missing.
    std::shared_ptr<MoreGameBannerView> build(const core::Json& record, bool& pictureMissing) const;
    std::shared_ptr<engine::Text> caption(const core::Json& record, const char* language) const;

    Services s_;
};

}  // namespace online

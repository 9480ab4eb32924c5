#pragma once
// One cross-promotion banner as the screens draw it: the frame, the picture and the caption, in
// that order, with the entry's record as its data; or an empty group with no data when the
// entry's picture is not cached (it then takes no room and cannot be tapped).
#include "engine/display/Group.h"
#include "game/core/RecordJson.h"

#include <memory>
#include <optional>

namespace online {

class MoreGameBannerView : public engine::Group {
public:
    explicit MoreGameBannerView(Token t) : Group(t) {}
    static std::shared_ptr<MoreGameBannerView> create() { return std::make_shared<MoreGameBannerView>(Token{}); }

    std::optional<core::Json> data;  // the "MoreGames" record; absent for an empty banner

    bool hasContent() const { return numChildren() > 0; }
};

}  // namespace online

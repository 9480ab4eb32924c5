#pragma once
// The play screen's category banner: the category's name on a band with a line along its top
// and its bottom edge. The group's origin is the band's centre; the play screen places it.
#include "game/core/PlayGroundServices.h"
#include "game/play/PlayViewKit.h"

#include <memory>

namespace play {

class CategoryViewBuilder {
public:
    explicit CategoryViewBuilder(const PlayViewKit& kit) : kit_(kit) {}

    // Children: the band, its top line, its bottom line, the name.
    std::shared_ptr<engine::Group> buildView(const core::CategoryModel& model) const;

private:
    PlayViewKit kit_;
};

}  // namespace play

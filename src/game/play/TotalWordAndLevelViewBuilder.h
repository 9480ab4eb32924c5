#pragma once
// The play screen's header, top centre: the number of words solved in the language, its label
// ("WORDS" from two on) and the rank title on a thin plate. The play screen rewrites the
// number, the label and the rank title in place when a word is solved.
#include "game/core/PlayGroundServices.h"
#include "game/play/PlayViewKit.h"

#include <memory>
#include <string>

namespace play {

class TotalWordAndLevelViewBuilder {
public:
    // Children by position; the plate holds the bar and then the rank title.
    static constexpr size_t K_ANCHOR = 0;
    static constexpr size_t K_COUNT = 1;
    static constexpr size_t K_LABEL = 2;
    static constexpr size_t K_RANK_PLATE = 3;
    static constexpr size_t K_PLATE_RANK_TITLE = 1;

    explicit TotalWordAndLevelViewBuilder(const PlayViewKit& kit) : kit_(kit) {}

    std::shared_ptr<engine::Group> buildView(const core::TotalWordAndLevelModel& model) const;

    // The label under the count: the word label, plural from two words on.
    static std::string labelFor(const core::TotalWordAndLevelModel& model);

private:
    std::shared_ptr<engine::Group> buildRankPlate(const std::string& rank) const;

    PlayViewKit kit_;
};

}  // namespace play

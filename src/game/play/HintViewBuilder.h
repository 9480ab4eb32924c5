#pragma once
// The hint badges: one per answer slot, showing how many letters the block of that slot has,
// with a column of small dots pointing at the slot. The hint joker reveals them one by one;
// only the first carries the "letters" caption. A badge of the top row of a two-row word
// stands above its slot, every other one below.
#include "game/core/GameState1.h"
#include "game/play/DocksViewBuilder.h"
#include "game/play/PlayViewKit.h"

#include <memory>
#include <string>
#include <vector>

namespace play {

class HintViewBuilder {
public:
    static constexpr const char* K_CIRCLE_PICTURE = "assets/ui/menus2/plonkett-blue-circle.png";
    static constexpr const char* K_CAPTION_KEY = "message.letters";
    // The number on the blue circle.
    static constexpr engine::Color K_COUNT_COLOR = engine::Color::white();
    // Badge children, by position: the play screen hides badge 1's caption at the second hint.
    static constexpr size_t K_CIRCLE = 0;
    static constexpr size_t K_COUNT = 1;
    static constexpr size_t K_CAPTION = 2;
    static constexpr size_t K_FIRST_DOT = 3;
    static constexpr size_t K_DOT_COUNT = 5;

    explicit HintViewBuilder(const PlayViewKit& kit) : kit_(kit) {}

    // One badge per dock, in slot order, placed by its dock; shown for the hints already seen.
    std::vector<std::shared_ptr<engine::Group>> buildView(const core::GameState1& state,
                                                          const std::vector<std::shared_ptr<DockView>>& docks) const;

    // The letters of the word block that belongs in slot: bytes in English, letters (accented
    // capitals once) in French; 0 when no block belongs there.
    static size_t letterCount(const core::GameState1& state, core::Number slot, const std::string& language);

private:
    std::shared_ptr<engine::Group> buildBadge(size_t count, bool above, bool withCaption) const;

    PlayViewKit kit_;
};

}  // namespace play

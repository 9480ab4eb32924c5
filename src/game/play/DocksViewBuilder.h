#pragma once
// The answer slots ("docks"), one per block of the word, and for a word in two parts the glyph
// that stands between the parts. A short word stands in one row, its glyph in a place of its
// own; a long word in two parts puts each part on a row, and its glyph is built but not shown.
#include "game/core/PlayGroundServices.h"
#include "game/play/PlayViewKit.h"

#include <memory>
#include <vector>

namespace play {

// One slot: an invisible square that gives it its size, and a dot. Built transparent: the
// play screen makes the slots pop in one after the other.
class DockView : public engine::Group {
public:
    explicit DockView(Token t) : Group(t) {}
    static std::shared_ptr<DockView> create() { return std::make_shared<DockView>(Token{}); }

    core::Number index = 0;  // its slot number, from 1
    bool isIdle = true;      // no block sits in it; the play screen keeps it up to date
};

// The slots in slot order, and the separator glyph (null for a word in one part).
struct DocksViews {
    std::vector<std::shared_ptr<DockView>> docks;
    std::shared_ptr<engine::Text> separator;
};

class DocksViewBuilder {
public:
    static constexpr const char* K_DOT_PICTURE = "assets/ui/menus2/plonkett-dot.png";
    static constexpr double K_DOCK_SIZE = 20;
    static constexpr double K_DOT_SIZE = 8;
    static constexpr double K_SEPARATOR_SIZE = 18;

    explicit DocksViewBuilder(const PlayViewKit& kit) : kit_(kit) {}

    DocksViews buildView(const core::DocksModel& model) const;

private:
    std::shared_ptr<DockView> buildDock(core::Number index, engine::Point at) const;
    std::shared_ptr<engine::Text> buildSeparator(const core::DocksModel& model, engine::Point at, bool shown) const;

    PlayViewKit kit_;
};

}  // namespace play

#pragma once
// One row of the category list, drawn from its entry: a tile in the row's colour, the
// category's name, its count of solved words, a ribbon while the category has new words, and
// otherwise the medals earned so far with the next one to earn. (The play screen's banner
// builder of the same name is another module.)
//
// A row's children, in order: the frame (body, upper border, lower border), the name, the
// count, the ribbon group (empty without a ribbon) and, only when newChallenge is false, the
// medal group. A record without a newChallenge value shows neither ribbon nor medals.
#include "engine/display/Display.h"
#include "engine/platform/DeviceInfo.h"
#include "game/core/CategoryListEntry.h"
#include "game/shell/BlockColorHelper.h"
#include "game/shell/SharedLocalization.h"
#include "game/shell/SharedSelectionMode.h"
#include "game/shell/ThemeManager.h"

#include <array>
#include <memory>
#include <string>

namespace menus {

struct CategoryViewServices {
    const engine::Display& display;
    const shell::ThemeManager& theme;
    const shell::BlockColorHelper& blockColors;
    const shell::SharedLocalization& localization;
    const shell::SharedSelectionMode& selection;
    const engine::DeviceInfo& device;
};

// A row view: a group that carries its entry.
class CategoryRow : public engine::Group {
public:
    explicit CategoryRow(Token t) : Group(t) {}
    static std::shared_ptr<CategoryRow> create() { return std::make_shared<CategoryRow>(Token{}); }

    core::CategoryListEntry data;
};

// Sizes of a row, by device class: a device whose model is exactly "iPad", and every other.
struct CategoryRowLayout {
    double rowWidth;
    double rowHeight;
    size_t nameLimit;  // bytes of the longest name shown whole
    double nameSize;
    double nameBoxHeight;
    double countSize;
    double firstRowY;  // the first row's centre
    double ribbonX;    // the ribbon's centre, from the row's centre
    // The medal row: its origin from the row's centre, the first medal's centre from that
    // origin (in the row's own units) and its scale. The iPad's rows are half as high as a
    // medal is tall at full size, so its medals are drawn at half size to stay in their row.
    double medalsX;
    double medalsY;
    double firstMedalX;
    double medalScale;

    static CategoryRowLayout forDevice(const std::string& model, double contentWidth);
};

namespace CategoryViewBuilder {

inline constexpr std::array<int, 6> K_MEDAL_GOALS = {20, 30, 50, 100, 150, 200};
inline constexpr double K_MEDAL_WIDTH = 32;
inline constexpr double K_MEDAL_HEIGHT = 33;
inline constexpr const char* K_RIBBON_TEXT = "NEW CHALLENGING WORDS";

// 0 for no word solved, 1 below the first goal, k + 1 from the k-th goal on (7 from 200).
int medalLevel(core::Number wordAchieved);

// The name as the row shows it: whole when it fits the limit, else its whole letters within
// the limit followed by "...".
std::string shownName(const std::string& name, size_t limit);

std::shared_ptr<CategoryRow> buildView(const CategoryViewServices& s, const core::CategoryListEntry& entry);

}  // namespace CategoryViewBuilder
}  // namespace menus

#pragma once
// The rows of the category list in one column: each centred on the content width, the first
// at the device class's first position, each next one its own height plus a 3-unit gap below.
#include "game/menus/CategoryViewBuilder.h"

#include <memory>
#include <vector>

namespace menus {

class CategoryListModel;

namespace CategoryListViewBuilder {

inline constexpr double K_ROW_GAP = 3;

// The centre of the row at index (from 0).
engine::Point rowCentre(const CategoryRowLayout& layout, double contentWidth, size_t index);

std::vector<std::shared_ptr<CategoryRow>> buildView(const CategoryListModel& model);

}  // namespace CategoryListViewBuilder
}  // namespace menus

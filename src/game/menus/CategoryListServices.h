#pragma once
// What the category list screen builds its rows from, made afresh each time the screen is
// created: the entries of the chosen language as the language state holds them now, and the
// model of its rows.
#include "game/core/CategoryListHelper.h"
#include "game/menus/CategoryListModel.h"

#include <memory>
#include <string>
#include <vector>

namespace menus {

class CategoryListServices {
public:
    CategoryListServices(core::CategoryListHelper& helper, const std::string& language, const CategoryViewServices& views)
        : categoryListModel(helper.loadCategoryList(language), views) {}

    CategoryListModel categoryListModel;

    const std::vector<core::CategoryListEntry>& categoryList() const { return categoryListModel.categoryList; }

    // A row per entry, in entry order; each carries its entry.
    std::vector<std::shared_ptr<CategoryRow>> getCategoryListview() const { return categoryListModel.getView(); }
};

}  // namespace menus

#pragma once
// The category list's entries, and the rows built from them.
#include "game/core/CategoryListEntry.h"
#include "game/menus/CategoryViewBuilder.h"

#include <memory>
#include <vector>

namespace menus {

class CategoryListModel {
public:
    CategoryListModel(std::vector<core::CategoryListEntry> list, const CategoryViewServices& views)
        : categoryList(std::move(list)), views_(views) {}

    std::vector<core::CategoryListEntry> categoryList;

    // A new row per entry, in entry order, laid out in one column.
    std::vector<std::shared_ptr<CategoryRow>> getView() const;

    const CategoryViewServices& views() const { return views_; }

private:
    const CategoryViewServices& views_;
};

}  // namespace menus

/*
 * Passes the model itself to the list view builder, which makes its rows.
 */
#include "game/menus/CategoryListModel.h"

#include "game/menus/CategoryListViewBuilder.h"

namespace menus {

std::vector<std::shared_ptr<CategoryRow>> CategoryListModel::getView() const {
    return CategoryListViewBuilder::buildView(*this);
}

}  // namespace menus

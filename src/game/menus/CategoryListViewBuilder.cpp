/*
 * Stacks one row per entry in a single column: buildView picks the layout once, builds each row,
 * and takes its place from rowCentre.
 */
#include "game/menus/CategoryListViewBuilder.h"

#include "game/menus/CategoryListModel.h"

namespace menus::CategoryListViewBuilder {

engine::Point rowCentre(const CategoryRowLayout& layout, double contentWidth, size_t index) {
    // With rows 100 high and the first at 55, index 2 stands at 55 + 2 * 103 = 261.
    return {contentWidth / 2, layout.firstRowY + static_cast<double>(index) * (layout.rowHeight + K_ROW_GAP)};
}

std::vector<std::shared_ptr<CategoryRow>> buildView(const CategoryListModel& model) {
    const auto& views = model.views();
    const double width = views.display.contentWidth();
    const auto layout = CategoryRowLayout::forDevice(views.device.model, width);
    std::vector<std::shared_ptr<CategoryRow>> rows;
    rows.reserve(model.categoryList.size());
    for (const auto& entry : model.categoryList) {
        auto row = CategoryViewBuilder::buildView(views, entry);
        // The row is not in the list yet, so the list's size is this row's index.
        const engine::Point centre = rowCentre(layout, width, rows.size());
        row->x = centre.x;
        row->y = centre.y;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace menus::CategoryListViewBuilder

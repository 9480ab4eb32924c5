/*
 * Converts the cached list between its stored JSON and the struct, field by field, and hands
 * itself to the builder when banner views are wanted.
 */
#include "game/online/MoreGameModel.h"

#include "game/online/MoreGameViewBuilder.h"

namespace online {

MoreGameModel MoreGameModel::createMoreGameModel(const core::Json& decoded) {
    MoreGameModel model;
    if (!decoded.is_object()) return model;
    // Read as double and then cut to whole seconds, so a date stored as 1700000000 or as
    // 1700000000.0 gives the same value.
    if (const auto date = decoded.find("lastUpdatedDate"); date != decoded.end() && date->is_number())
        model.lastUpdatedDate = static_cast<int64_t>(date->get<double>());
    if (const auto records = decoded.find("moreGame"); records != decoded.end() && records->is_array())
        model.moreGame = *records;
    return model;
}

core::Json MoreGameModel::toJson() const {
    return {{"lastUpdatedDate", lastUpdatedDate}, {"moreGame", moreGame}};
}

std::shared_ptr<engine::Group> MoreGameModel::getView(MoreGameViewBuilder& builder) {
    return builder.buildView(*this);
}

}  // namespace online

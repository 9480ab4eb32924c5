#include "game/core/GameStates.h"

namespace core {

Json GameStates::toJson() const {
    Json out = RecordJson::begin(unknown);
    RecordJson::put(out, "currentTotalCredits", currentTotalCredits);
    RecordJson::put(out, "currentTotalChances", currentTotalChances);
    RecordJson::put(out, "totalWordGuessed", totalWordGuessed);
    RecordJson::put(out, "propTest", propTest);
    if (categoryList) {
        Json categories = Json::object();
        for (const auto& [code, record] : *categoryList) categories[code] = record.toJson();
        out["categoryList"] = std::move(categories);
    }
    RecordJson::put(out, "currentGlobalMove", currentGlobalMove);
    return out;
}

GameStates GameStates::fromJson(const Json& value, const std::string& where) {
    RecordReader in(value, where);
    GameStates state;
    state.currentTotalCredits = in.number("currentTotalCredits");
    state.currentTotalChances = in.number("currentTotalChances");
    state.totalWordGuessed = in.number("totalWordGuessed");
    state.propTest = in.number("propTest");
    if (const Json* categories = in.field("categoryList")) {
        const auto path = in.pathOf("categoryList");
        CategoryList records;
        for (const auto& [code, record] : RecordJson::asMap(*categories, path).items()) {
            records.emplace(code, CategoryRecord::fromJson(record, path + "." + code));
        }
        state.categoryList = std::move(records);
    }
    state.currentGlobalMove = in.number("currentGlobalMove");
    state.unknown = in.unknownKeys();
    return state;
}

}  // namespace core

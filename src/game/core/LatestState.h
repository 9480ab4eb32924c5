#pragma once
// The diagnostic record "NewGameState/latestState" that the support e-mail carries: the
// installation identifier, where the last error happened and what the game was doing.
#include "game/core/RecordJson.h"

#include <optional>
#include <string>

namespace core {

struct LatestState {
    std::optional<Json> categoryIndex;              // the category being saved (0 in the default)
    std::optional<std::string> userUID;
    std::optional<std::string> errorScene;
    std::optional<std::string> errorFunction;
    std::optional<std::string> stuckingCategoryFunction;
    std::optional<std::string> errorMessage;
    std::optional<std::string> stackTrace;
    std::optional<Json> categoryState;              // not in the default
    Json unknown = Json::object();

    Json toJson() const;
    static LatestState fromJson(const Json& value, const std::string& where = "latestState",
                                RecordNotes* notes = nullptr);
    bool operator==(const LatestState&) const = default;
};

// categoryIndex 0 and the six texts "none".
LatestState defaultLatestState();

}  // namespace core

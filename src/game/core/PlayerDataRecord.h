#pragma once
// A player's record of the earlier two-player format: nothing reads or changes it, but new
// category states carry two of them and the migration keeps them.
#include "game/core/RecordJson.h"

#include <optional>
#include <string>

namespace core {

struct PlayerDataRecord {
    std::optional<std::string> playerID;
    std::optional<Number> totalWordsGuessed;
    std::optional<Number> totalPointsWon;
    std::optional<Json> roundHistoric;  // a list
    Json unknown = Json::object();

    Json toJson() const;
    static PlayerDataRecord fromJson(const Json& value, const std::string& where = "PlayerDataRecord",
                                     RecordNotes* notes = nullptr);
    bool operator==(const PlayerDataRecord&) const = default;
};

PlayerDataRecord spawnDefaultPlayerDataRecord();

}  // namespace core

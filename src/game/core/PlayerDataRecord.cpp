/*
 * Creates, writes and reads the two-player record with one set of key names, which must stay the
 * same in toJson and fromJson.
 */
#include "game/core/PlayerDataRecord.h"

namespace core {

PlayerDataRecord spawnDefaultPlayerDataRecord() {
    PlayerDataRecord player;
    // A fixed text, so all default records share this identifier and it cannot tell players apart.
    player.playerID = "02u4344545";
    player.totalWordsGuessed = 0;
    player.totalPointsWon = 0;
    // An empty list, not an absent value; the two differ when records are compared.
    player.roundHistoric = Json::array();
    return player;
}

Json PlayerDataRecord::toJson() const {
    Json out = RecordJson::begin(unknown);
    RecordJson::put(out, "playerID", playerID);
    RecordJson::put(out, "totalWordsGuessed", totalWordsGuessed);
    RecordJson::put(out, "totalPointsWon", totalPointsWon);
    RecordJson::put(out, "roundHistoric", roundHistoric);
    return out;
}

PlayerDataRecord PlayerDataRecord::fromJson(const Json& value, const std::string& where, RecordNotes* notes) {
    RecordReader in(value, where, notes);
    PlayerDataRecord player;
    player.playerID = in.text("playerID");
    player.totalWordsGuessed = in.number("totalWordsGuessed");
    player.totalPointsWon = in.number("totalPointsWon");
    player.roundHistoric = in.list("roundHistoric");
    // After the other reads, since each of them marks its key as known.
    player.unknown = in.unknownKeys();
    return player;
}

}  // namespace core

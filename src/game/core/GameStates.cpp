/*
 * Converts a language's player state to and from JSON. Both directions use the same six keys, and
 * whatever else the file holds passes through unknown, so that a load followed by a save does not
 * shed it.
 */
#include "game/core/GameStates.h"

namespace core {

Json GameStates::toJson() const {
    Json out = RecordJson::begin(unknown);
    RecordJson::put(out, "currentTotalCredits", currentTotalCredits);
    RecordJson::put(out, "currentTotalChances", currentTotalChances);
    RecordJson::put(out, "totalWordGuessed", totalWordGuessed);
    RecordJson::put(out, "propTest", propTest);
    RecordJson::put(out, "categoryList", categoryList);
    // Absent in a new record, so the key is left out; a value read from a file is written back.
    RecordJson::put(out, "currentGlobalMove", currentGlobalMove);
    return out;
}

GameStates GameStates::fromJson(const Json& value, const std::string& where, RecordNotes* notes) {
    RecordReader in(value, where, notes);
    GameStates state;
    state.currentTotalCredits = in.number("currentTotalCredits");
    state.currentTotalChances = in.number("currentTotalChances");
    state.totalWordGuessed = in.number("totalWordGuessed");
    state.propTest = in.number("propTest");
    state.categoryList = in.recordMap<CategoryRecord>("categoryList");
    state.currentGlobalMove = in.number("currentGlobalMove");
    state.unknown = in.unknownKeys();
    return state;
}

}  // namespace core

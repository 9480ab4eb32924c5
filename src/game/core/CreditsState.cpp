/*
 * Converts the credits flag to and from JSON, carrying keys it does not know through unknown so
 * that a later save writes them back.
 */
#include "game/core/CreditsState.h"

namespace core {

Json CreditsState::toJson() const {
    Json out = RecordJson::begin(unknown);
    RecordJson::put(out, "isAlreadyInitCredits", isAlreadyInitCredits);
    return out;
}

CreditsState CreditsState::fromJson(const Json& value, const std::string& where, RecordNotes* notes) {
    RecordReader in(value, where, notes);
    CreditsState state;
    state.isAlreadyInitCredits = in.boolean("isAlreadyInitCredits");
    state.unknown = in.unknownKeys();
    return state;
}

}  // namespace core

/*
 * Fills, writes and reads the diagnostic record field by field; writing and reading use the same
 * key names, so a key changed in one must change in the other.
 */
#include "game/core/LatestState.h"

namespace core {

LatestState defaultLatestState() {
    LatestState state;
    state.categoryIndex = 0;
    state.userUID = "none";
    state.errorScene = "none";
    state.errorFunction = "none";
    state.stuckingCategoryFunction = "none";
    state.errorMessage = "none";
    state.stackTrace = "none";
    return state;
}

Json LatestState::toJson() const {
    Json out = RecordJson::begin(unknown);
    RecordJson::put(out, "categoryIndex", categoryIndex);
    RecordJson::put(out, "userUID", userUID);
    RecordJson::put(out, "errorScene", errorScene);
    RecordJson::put(out, "errorFunction", errorFunction);
    RecordJson::put(out, "stuckingCategoryFunction", stuckingCategoryFunction);
    RecordJson::put(out, "errorMessage", errorMessage);
    RecordJson::put(out, "stackTrace", stackTrace);
    RecordJson::put(out, "categoryState", categoryState);
    return out;
}

LatestState LatestState::fromJson(const Json& value, const std::string& where, RecordNotes* notes) {
    RecordReader in(value, where, notes);
    LatestState state;
    // Accepts a text or a whole number; a fraction such as 1.5 leaves the field without a value
    // and is reported through notes.
    state.categoryIndex = in.textOrNumber("categoryIndex");
    state.userUID = in.text("userUID");
    state.errorScene = in.text("errorScene");
    state.errorFunction = in.text("errorFunction");
    state.stuckingCategoryFunction = in.text("stuckingCategoryFunction");
    state.errorMessage = in.text("errorMessage");
    state.stackTrace = in.text("stackTrace");
    state.categoryState = in.value("categoryState");
    // Must come last: the reader counts a key as unknown when no earlier call asked for it, so
    // taken sooner it would also collect the fields above.
    state.unknown = in.unknownKeys();
    return state;
}

}  // namespace core

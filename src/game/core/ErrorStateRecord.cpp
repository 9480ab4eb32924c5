/*
 * Converts the error record to and from JSON; both texts are optional, and keys beyond these two
 * travel in unknown from fromJson back to toJson.
 */
#include "game/core/ErrorStateRecord.h"

namespace core {

Json ErrorStateRecord::toJson() const {
    Json out = RecordJson::begin(unknown);
    RecordJson::put(out, "errorScene", errorScene);
    RecordJson::put(out, "errorFunction", errorFunction);
    return out;
}

ErrorStateRecord ErrorStateRecord::fromJson(const Json& value, const std::string& where, RecordNotes* notes) {
    RecordReader in(value, where, notes);
    ErrorStateRecord record;
    record.errorScene = in.text("errorScene");
    record.errorFunction = in.text("errorFunction");
    record.unknown = in.unknownKeys();
    return record;
}

}  // namespace core

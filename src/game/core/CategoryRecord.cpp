/*
 * Creates category records and converts them to and from JSON. fromJson keeps the keys it does not
 * know in unknown, and toJson starts from that object before it puts the known fields, so loading
 * and saving a record carries them along. A field added to the type has to be named in both
 * methods, with the same key, or it will not survive that round trip.
 */
#include "game/core/CategoryRecord.h"

namespace core {

// Gives every optional field a value, so a new record has none absent, and leaves unknown an empty
// object.
CategoryRecord spawnDefaultCategoryRecord(const std::string& categoryName, Number totalWord,
                                          bool categoryLocked, Number themeType, bool newChallenge) {
    CategoryRecord record;
    record.categoryName = categoryName;
    record.wordAchieved = 0;
    record.totalWord = totalWord;
    record.starCollected = 0;
    record.categoryLocked = categoryLocked;
    record.themeType = themeType;
    record.newChallenge = newChallenge;
    return record;
}

Json CategoryRecord::toJson() const {
    Json out = RecordJson::begin(unknown);
    RecordJson::put(out, "categoryName", categoryName);
    RecordJson::put(out, "wordAchieved", wordAchieved);
    RecordJson::put(out, "totalWord", totalWord);
    RecordJson::put(out, "starCollected", starCollected);
    RecordJson::put(out, "categoryLocked", categoryLocked);
    RecordJson::put(out, "themeType", themeType);
    RecordJson::put(out, "newChallenge", newChallenge);
    return out;
}

CategoryRecord CategoryRecord::fromJson(const Json& value, const std::string& where, RecordNotes* notes) {
    RecordReader in(value, where, notes);
    CategoryRecord record;
    record.categoryName = in.text("categoryName");
    record.wordAchieved = in.number("wordAchieved");
    record.totalWord = in.number("totalWord");
    record.starCollected = in.number("starCollected");
    record.categoryLocked = in.boolean("categoryLocked");
    record.themeType = in.number("themeType");
    record.newChallenge = in.boolean("newChallenge");
    record.unknown = in.unknownKeys();
    return record;
}

}  // namespace core

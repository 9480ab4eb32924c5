/*
 * Hands out the installation identifier: the stored one if it loads, otherwise a freshly drawn one
 * that is saved before it is returned.
 */
#include "game/core/GUIDHelper.h"

namespace core {

Json GuidRecord::toJson() const {
    Json out = RecordJson::begin(unknown);
    RecordJson::put(out, "guid", guid);
    return out;
}

GuidRecord GuidRecord::fromJson(const Json& value, const std::string& where, RecordNotes* notes) {
    RecordReader in(value, where, notes);
    GuidRecord record;
    record.guid = in.text("guid");
    record.unknown = in.unknownKeys();
    return record;
}

std::string GUIDHelper::generateGUID() {
    static constexpr char kCharacters[] = "ABCDEF123456789";
    std::string guid;
    for (int position = 1; position <= 36; ++position) {
        if (position == 9 || position == 14 || position == 19 || position == 24) {
            guid += '-';
        } else {
            // Relies on draws from 1 to 15: 1 gives 'A' and 15 gives '9', while 16 would append
            // the terminating zero.
            guid += kCharacters[random_.randomInt(15) - 1];
        }
    }
    return guid;
}

GuidRecord GUIDHelper::loadGUID() {
    // A record that loads without a guid is returned as it is, with no new draw.
    if (auto stored = store_.loadRecord<GuidRecord>(K_FILE_GUID)) return *stored;
    GuidRecord fresh;
    fresh.guid = generateGUID();
    if (store_.saveTable(fresh.toJson(), K_FILE_GUID)) return fresh;
    return GuidRecord{};
}

}  // namespace core

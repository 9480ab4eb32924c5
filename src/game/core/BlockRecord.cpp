/*
 * Converts a block to JSON and back, and makes a default one. Keys the reader does not know are
 * kept in the record and written out again on the next save, so a field added to the struct needs
 * the same key in both toJson and fromJson.
 */
#include "game/core/BlockRecord.h"

namespace core {

BlockRecord spawnDefaultBlockRecord() {
    BlockRecord block;
    block.characters = "Ab";
    block.blockType = 1;
    block.dockIndex = 1;
    block.areaIndex = 0;
    block.blockColor = 1;
    // Position 1 is the tray, which goes with the areaIndex of 0 above: a block in the tray holds
    // no answer slot.
    block.areaPosition = 1;
    block.dockType = -1;
    block.goodIndex = 1;
    // The field type stays empty here, so a default block differs from one where it is set.
    return block;
}

Json BlockRecord::toJson() const {
    // Starts from the kept keys, before the known fields are put in.
    Json out = RecordJson::begin(unknown);
    RecordJson::put(out, "characters", characters);
    RecordJson::put(out, "blockType", blockType);
    RecordJson::put(out, "dockIndex", dockIndex);
    RecordJson::put(out, "areaIndex", areaIndex);
    RecordJson::put(out, "blockColor", blockColor);
    RecordJson::put(out, "areaPosition", areaPosition);
    RecordJson::put(out, "dockType", dockType);
    RecordJson::put(out, "goodIndex", goodIndex);
    RecordJson::put(out, "type", type);
    return out;
}

BlockRecord BlockRecord::fromJson(const Json& value, const std::string& where, RecordNotes* notes) {
    RecordReader in(value, where, notes);
    BlockRecord block;
    block.characters = in.text("characters");
    block.blockType = in.number("blockType");
    block.dockIndex = in.number("dockIndex");
    block.areaIndex = in.number("areaIndex");
    block.blockColor = in.number("blockColor");
    block.areaPosition = in.number("areaPosition");
    block.dockType = in.number("dockType");
    block.goodIndex = in.number("goodIndex");
    block.type = in.number("type");
    block.unknown = in.unknownKeys();
    return block;
}

}  // namespace core

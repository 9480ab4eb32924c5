#pragma once
// One block of a category state's blockList: its letters, its kind, its home place in the
// tray, the slot it sits in, its colour and whether it belongs to the word.
#include "game/core/RecordJson.h"

#include <optional>
#include <string>

namespace core {

struct BlockRecord {
    std::optional<std::string> characters;  // the block's letters, upper case
    std::optional<Number> blockType;        // BlockType
    std::optional<Number> dockIndex;        // home place in the tray, 1 to 10
    std::optional<Number> areaIndex;        // answer slot it occupies, 0 while in the tray
    std::optional<Number> blockColor;       // BlockColorType: its tray position
    std::optional<Number> areaPosition;     // AreaPositionType
    std::optional<Number> dockType;         // DockType; -1 only before set-up
    std::optional<Number> goodIndex;        // position in the word; -1 for a decoy
    std::optional<Number> type;             // written 1 by the word set-up, never read
    Json unknown = Json::object();          // keys of other versions, kept as read

    Json toJson() const;
    static BlockRecord fromJson(const Json& value, const std::string& where = "BlockRecord",
                                RecordNotes* notes = nullptr);
    bool operator==(const BlockRecord&) const = default;
};

// A new block with the defaults of the stored format ("Ab", in the tray, no slot).
BlockRecord spawnDefaultBlockRecord();

}  // namespace core

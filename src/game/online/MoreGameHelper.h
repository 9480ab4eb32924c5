#pragma once
// The two cross-promotion files of the documents directory: the cached list
// "MoreGameData/moregame-data" and the home banner's switch "MoreGameData/moregameStatus".
// Their folder is made at start-up.
#include "game/core/FileUtils.h"
#include "game/core/RecordJson.h"
#include "game/core/loadsave.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace online {

class MoreGameHelper {
public:
    static constexpr const char* K_FILE_MoreGame = "MoreGameData/moregame-data";
    static constexpr const char* K_FILE_MoreGameStatus = "MoreGameData/moregameStatus";

    // Seconds since the epoch, now.
    using Now = std::function<int64_t()>;

    MoreGameHelper(core::loadsave& store, core::FileUtils& fileUtils, Now now)
        : store_(store), fileUtils_(fileUtils), now_(std::move(now)) {}

    // With records: {"lastUpdatedDate": now, "moreGame": records}; without, the default
    // record (date 0, no entries).
    void saveMoreGame(const std::optional<core::Json>& records = std::nullopt);
    // The decoded cache; a missing file is first written with the default record.
    core::Json loadMoreGame();
    // Writes the whole model as it is (the list builder's moved-back date).
    void saveMoreGameModel(const core::Json& model);

    // Writes the records, or an empty array when none are given.
    void saveMoreGameStatus(const std::optional<core::Json>& records = std::nullopt);
    // The decoded status array, or nothing when the file is missing.
    std::optional<core::Json> loadMoreGameStatus();

private:
    core::loadsave& store_;
    core::FileUtils& fileUtils_;
    Now now_;
};

}  // namespace online

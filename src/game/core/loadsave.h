#pragma once
// The table store: every file the game keeps is one JSON value, written and read whole.
//
// Two things differ from the store's first version, on purpose:
//  - a save replaces the file atomically (through FileStore::writeFile), so a crash in the
//    middle never leaves an empty or half file;
//  - a save asked to write an absent value leaves the existing file as it was; the
//    missing-value diagnostics (console line, the two analytics events, "errorStateFile")
//    still run and the save still answers true.
#include "game/core/Analytics.h"
#include "game/core/ConsoleLog.h"
#include "game/core/ErrorStateTrackingHelper.h"
#include "game/core/FileStore.h"
#include "game/core/RecordJson.h"

#include <optional>
#include <string>

namespace core {

class loadsave {
public:
    loadsave(FileStore& files, Analytics& analytics, ConsoleLog& log, ErrorStateTrackingHelper& errors)
        : files_(files), analytics_(analytics), log_(log), errors_(errors) {}

    // Writes value as the whole content of the named file. An absent value (no value, or the
    // JSON null) writes nothing and runs the missing-value diagnostics. True when the file
    // could be written (and always for an absent value), false when not. Throws StoreError
    // "Attempted to save a table to an invalid location" for a directory outside the four.
    bool saveTable(const std::optional<Json>& value, const std::string& name,
                   Directory directory = Directory::Documents);

    // The value stored in the named file. Throws StoreError "error in the reading file: " +
    // name when it cannot be opened, "OH NIIIIII" when its text decodes to no value, and
    // "Attempted to load a table from an invalid location" for a directory outside the four.
    Json loadTable(const std::string& name, Directory directory = Directory::Documents);

private:
    void reportMissingValue();

    FileStore& files_;
    Analytics& analytics_;
    ConsoleLog& log_;
    ErrorStateTrackingHelper& errors_;
};

}  // namespace core

#pragma once
// The table store: every file the game keeps is one JSON value, written and read whole.
//
// Things that differ from the store's first version, on purpose:
//  - a save replaces the file atomically (through FileStore::writeFile), so a crash in the
//    middle never leaves an empty or half file;
//  - a save asked to write an absent value leaves the existing file as it was; the
//    missing-value diagnostics (console line, the two analytics events, "errorStateFile")
//    still run and the save still answers true;
//  - a save that fails is logged, with the file's name and the reason;
//  - besides loadTable, which raises as it always did, loadStored and loadRecord serve the
//    owners of files that take a default in a file's place: a damaged file is set aside and
//    a mistyped field reads as absent, instead of stopping the game (StoredFile).
#include "game/core/Analytics.h"
#include "game/core/ConsoleLog.h"
#include "game/core/ErrorStateTrackingHelper.h"
#include "game/core/FileStore.h"
#include "game/core/RecordJson.h"
#include "game/core/StoredFile.h"

#include <optional>
#include <string>

namespace core {

class loadsave {
public:
    loadsave(FileStore& files, Analytics& analytics, ConsoleLog& log, ErrorStateTrackingHelper& errors)
        : files_(files), analytics_(analytics), log_(log), errors_(errors) {}

    // Writes value as the whole content of the named file. An absent value (no value, or the
    // JSON null) writes nothing and runs the missing-value diagnostics. True when the file
    // could be written (and always for an absent value), false (and logged) when not. Throws
    // StoreError "Attempted to save a table to an invalid location" for a directory outside
    // the four.
    bool saveTable(const std::optional<Json>& value, const std::string& name,
                   Directory directory = Directory::Documents);

    // The value stored in the named file. Throws StoreError "error in the reading file: " +
    // name when it cannot be opened, "OH NIIIIII" when its text decodes to no value, and
    // "Attempted to load a table from an invalid location" for a directory outside the four.
    Json loadTable(const std::string& name, Directory directory = Directory::Documents);

    // The value stored in the named file when it can be used; no value when the file is
    // missing, cannot be read (it is then left as it is for the run), does not decode or has
    // not the expected top level (it is then set aside as "<name>.unreadable"). Every case
    // but a missing file is logged in one line. Never throws for what the file holds.
    std::optional<Json> loadStored(const std::string& name, TopLevel expected,
                                   Directory directory = Directory::Documents);

    // The same, decoded as a record (GameStates, LatestState, ...): a field of an unexpected
    // type reads as absent and is logged with its path; the rest of the record is kept.
    template <typename Record>
    std::optional<Record> loadRecord(const std::string& name, Directory directory = Directory::Documents,
                                     RecordNotes* notes = nullptr) {
        checkDirectory(directory);
        return StoredFile::loadRecord<Record>(files_, log_, directory, name, notes);
    }

    // True when the named file could not be read in this run and is left as it is (FileStore).
    bool isHeld(const std::string& name, Directory directory = Directory::Documents) const {
        return files_.isHeld(directory, name);
    }

    // Logs each value a reader left out for its type ("<path>: expected ...; read as absent").
    void logNotes(const RecordNotes& notes);

private:
    // Throws StoreError for a directory outside the four.
    static void checkDirectory(Directory directory);
    void reportMissingValue();

    FileStore& files_;
    Analytics& analytics_;
    ConsoleLog& log_;
    ErrorStateTrackingHelper& errors_;
};

}  // namespace core

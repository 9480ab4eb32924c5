#pragma once
// Reading a stored file for an owner that takes a default in its place, so that no damaged
// file keeps the game from starting or costs more than that one file:
//  - missing: no value (the owner writes its default, as it always did);
//  - there but unreadable (no permission, an I/O error): no value, one log line, and the file
//    store holds the file, so that the default written next is refused and the file is left
//    as it is (FileStore);
//  - a folder in its place, a text that does not decode, or a value whose top level is not the
//    owner's type: it is set aside as "<name>.unreadable" (replacing one set aside earlier),
//    one log line, no value. The resources are read-only: a damaged one is only logged.
#include "game/core/ConsoleLog.h"
#include "game/core/FileStore.h"
#include "game/core/RecordJson.h"

#include <optional>
#include <string>

namespace core {

// What a stored file must hold at its top level.
enum class TopLevel {
    Object,
    Array,
    List,  // an array, or the empty object that older writers stored for an empty list
    String,
    Any,
};

namespace StoredFile {

inline constexpr const char* K_UNREADABLE_SUFFIX = ".unreadable";

std::optional<Json> load(FileStore& files, ConsoleLog& log, Directory directory, const std::string& name,
                         TopLevel expected);

// The same, decoded as a record (GameStates, LatestState, ...): a field of an unexpected type
// reads as absent and is logged with its path ("...; read as absent"), and added to notes when
// given; the rest of the record is kept.
template <typename Record>
std::optional<Record> loadRecord(FileStore& files, ConsoleLog& log, Directory directory, const std::string& name,
                                 RecordNotes* notes = nullptr) {
    const auto stored = load(files, log, directory, name, TopLevel::Object);
    if (!stored) return std::nullopt;
    RecordNotes found;
    Record record = Record::fromJson(*stored, name, &found);
    for (const auto& note : found) log.print(note + "; read as absent");
    if (notes) notes->insert(notes->end(), found.begin(), found.end());
    return record;
}

// Moves what stands at name aside as name + suffix, replacing what stood there, with one log
// line that gives why. False when it could not be moved: it is then held where it is.
bool setAside(FileStore& files, ConsoleLog& log, Directory directory, const std::string& name,
              const std::string& suffix, const std::string& why);

}  // namespace StoredFile
}  // namespace core

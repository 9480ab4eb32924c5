#pragma once
// The platform's own records on the desktop (reminders, the game network, ads): one JSON
// value per file, written whole and atomically (AtomicFile), in a folder that is made when
// it is first needed.
//
// A damaged record never stops the game: a file that does not decode, holds a value of
// another type, or a folder standing in its place is moved aside as "<name>.unreadable" and
// the service starts afresh. A file that is there but cannot be read (no permission, an I/O
// error) is left as it is: the service runs without it and must not write over it.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/PlatformLog.h"

namespace engine::RecordFile {

struct Loaded {
    enum class Status {
        Missing,     // no file yet
        Read,        // value holds the record
        SetAside,    // damaged: moved aside (or, when even that failed, left); start afresh
        Unreadable,  // there but not readable: start afresh and leave the file alone
    };
    Status status = Status::Missing;
    nlohmann::json value;
};

// Reads the record at file, which must hold a value of the expected type (an object or an
// array). Every outcome but Missing and Read is logged in one line, prefixed with who.
Loaded load(const std::filesystem::path& file, nlohmann::json::value_t expected, const PlatformLog& log,
            const std::string& who);

// Replaces the file with value, invalid UTF-8 in texts replaced rather than thrown. False,
// with the reason in error, when it cannot be written.
bool write(const std::filesystem::path& file, const nlohmann::json& value, std::string* error);

}  // namespace engine::RecordFile

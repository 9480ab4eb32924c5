#pragma once
// The platform's own records on the desktop (reminders, the game network, ads): one JSON
// value per file, written whole and atomically (AtomicFile), in a folder that is made when
// it is first needed.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::RecordFile {

// The decoded record, or nothing when the file is missing or cannot be read. A file that is
// not JSON gives a discarded value (is_discarded()), which is neither an object nor an array.
std::optional<nlohmann::json> read(const std::filesystem::path& file);

// Replaces the file with value, invalid UTF-8 in texts replaced rather than thrown. False,
// with the reason in error, when it cannot be written.
bool write(const std::filesystem::path& file, const nlohmann::json& value, std::string* error);

}  // namespace engine::RecordFile

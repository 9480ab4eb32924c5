#pragma once
// Reading a whole file without ever throwing. A folder in the file's place, a file without
// read permission and an I/O error part way through all answer nothing, with the reason; the
// C++ streams would throw for some of them (reading a folder) and hide the reason of others.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/Files.h"

namespace engine::WholeFile {

// The whole content, or nothing (with the reason in *error when given).
std::optional<std::string> read(const std::filesystem::path& file, std::string* error = nullptr);

// True when file is a plain file that can be opened for reading.
bool canRead(const std::filesystem::path& file);

// What stands at path. When even that cannot be found out (no permission on a folder above),
// the answer is File: something may be there, and it must not be taken for missing.
FileEntry entryAt(const std::filesystem::path& path);

}  // namespace engine::WholeFile

#pragma once
// Reading and writing one JSON value as a whole file: the one codec of every stored file.
// Encoding never throws (invalid UTF-8 in a text is replaced); decoding throws StoreError.
#include "game/core/FileStore.h"
#include "game/core/RecordJson.h"
#include "game/core/StoreError.h"

#include <optional>
#include <string>

namespace core::JsonFile {

std::string encode(const Json& value);

// Deeper nesting than any file of the game holds. A deeper document is refused as undecodable:
// copying or comparing one recurses once per level and would overflow the stack.
inline constexpr int K_MAX_DEPTH = 512;

// Far more than any file of the game holds (a language state file of every category is
// some 20 kB). A larger file is refused as undecodable rather than read into memory whole.
inline constexpr size_t K_MAX_BYTES = 1024 * 1024;

// The value the text holds; no value (and the reason in *why when given) when it is not JSON,
// is empty, is null, is larger than K_MAX_BYTES or nests deeper than K_MAX_DEPTH.
std::optional<Json> decode(const std::string& text, std::string* why = nullptr);

// The value stored in the file. Throws StoreError "error in the reading file: " + name when the
// file cannot be opened, and "OH NIIIIII" when decode() gives no value.
Json read(FileStore& files, Directory directory, const std::string& name);

}  // namespace core::JsonFile

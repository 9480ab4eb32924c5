#pragma once
// One cross-promotion entry's cached banner picture: "MoreGameImage/<language>/<objectId>.png"
// in the caches directory, one per language ("en" and "fr"; the folders are made at start-up).
// The object id comes from the backend and names a file, so only ids of 1 to 32 ASCII letters
// and digits are taken: nothing a backend sends can name a file outside the banner folders.
#include "game/core/RecordJson.h"

#include <optional>
#include <string>
#include <string_view>

namespace online::MoreGameBanner {

inline constexpr const char* K_LANGUAGE_EN = "en";
inline constexpr const char* K_LANGUAGE_FR = "fr";

bool isAcceptableObjectId(std::string_view objectId);

// The record's objectId when it is a text of the accepted form, else nothing.
std::optional<std::string> objectIdOf(const core::Json& record);

// "fr" for "fr", "en" for anything else (the content language before start-up sets it too).
const char* folderLanguage(const std::optional<std::string>& language);

// The picture's name in the caches directory; nothing for an id of another form.
std::optional<std::string> fileName(std::string_view language, std::string_view objectId);

}  // namespace online::MoreGameBanner

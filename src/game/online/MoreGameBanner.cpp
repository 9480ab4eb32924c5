/*
 * Turns a backend record's id and a language into the cached picture's relative name; reading the
 * record and building the name share one id test, so they accept exactly the same ids.
 */
#include "game/online/MoreGameBanner.h"

#include <algorithm>

namespace online::MoreGameBanner {

bool isAcceptableObjectId(std::string_view objectId) {
    const auto asciiAlnum = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    // The explicit empty test is needed because all_of is true for an empty range; 32 characters
    // pass, 33 do not.
    return !objectId.empty() && objectId.size() <= 32 && std::all_of(objectId.begin(), objectId.end(), asciiAlnum);
}

std::optional<std::string> objectIdOf(const core::Json& record) {
    if (!record.is_object()) return std::nullopt;
    const auto id = record.find("objectId");
    // is_string() comes first because get_ref throws on another type.
    if (id == record.end() || !id->is_string() || !isAcceptableObjectId(id->get_ref<const std::string&>()))
        return std::nullopt;
    return id->get<std::string>();
}

const char* folderLanguage(const std::optional<std::string>& language) {
    return language == K_LANGUAGE_FR ? K_LANGUAGE_FR : K_LANGUAGE_EN;
}

std::optional<std::string> fileName(std::string_view language, std::string_view objectId) {
    if (!isAcceptableObjectId(objectId)) return std::nullopt;
    return "MoreGameImage/" + std::string(language) + "/" + std::string(objectId) + ".png";
}

}  // namespace online::MoreGameBanner

/*
 * Turns a JSON value into text and back for the stored files. decode checks size, then nesting,
 * then syntax, and reports a refusal as no value. read adds the file access and turns either
 * failure into a StoreError.
 */
#include "game/core/JsonFile.h"

namespace core::JsonFile {

namespace {

// Counts open brackets without parsing and skips those inside strings: in "a\"[" the escaped quote
// does not end the string, so the bracket is not counted. Bracket kinds are not matched here; the
// parse refuses a mismatch.
bool nestsTooDeep(const std::string& text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > K_MAX_DEPTH) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::string encode(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> decode(const std::string& text, std::string* why) {
    const auto refuse = [why](const char* reason) -> std::optional<Json> {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (text.size() > K_MAX_BYTES) return refuse("it is larger than any file of the game");
    // Has to precede the parse, so that a too deep value is never built: 512 open levels pass, the
    // 513th is refused.
    if (nestsTooDeep(text)) return refuse("it nests deeper than any file of the game");
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return refuse(text.empty() ? "it is empty" : "it is not JSON");
    if (value.is_null()) return refuse("it holds null");
    return value;
}

Json read(FileStore& files, Directory directory, const std::string& name) {
    const auto text = files.readFile(directory, name);
    if (!text) throw StoreError("error in the reading file: " + name);
    auto value = decode(*text);
    if (!value) throw StoreError("OH NIIIIII");
    return std::move(*value);
}

}  // namespace core::JsonFile

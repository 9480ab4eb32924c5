#include "game/core/JsonFile.h"

namespace core::JsonFile {

namespace {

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

Json read(FileStore& files, Directory directory, const std::string& name) {
    const auto text = files.readFile(directory, name);
    if (!text) throw StoreError("error in the reading file: " + name);
    if (nestsTooDeep(*text)) throw StoreError("OH NIIIIII");
    Json value = Json::parse(*text, nullptr, false);
    if (value.is_discarded() || value.is_null()) throw StoreError("OH NIIIIII");
    return value;
}

}  // namespace core::JsonFile

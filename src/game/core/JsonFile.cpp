#include "game/core/JsonFile.h"

namespace core::JsonFile {

std::string encode(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json read(FileStore& files, Directory directory, const std::string& name) {
    const auto text = files.readFile(directory, name);
    if (!text) throw StoreError("error in the reading file: " + name);
    Json value = Json::parse(*text, nullptr, false);
    if (value.is_discarded() || value.is_null()) throw StoreError("OH NIIIIII");
    return value;
}

}  // namespace core::JsonFile

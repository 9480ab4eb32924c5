#include "engine/desktop/RecordFile.h"

#include <fstream>
#include <iterator>

#include "engine/desktop/AtomicFile.h"

namespace engine::RecordFile {

std::optional<nlohmann::json> read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return nlohmann::json::parse(text, nullptr, false);
}

bool write(const std::filesystem::path& file, const nlohmann::json& value, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);  // a failure shows in the write
    return AtomicFile::write(file, value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace), error);
}

}  // namespace engine::RecordFile

#include "engine/desktop/RecordFile.h"

#include "engine/desktop/AtomicFile.h"
#include "engine/desktop/WholeFile.h"

namespace engine::RecordFile {
namespace {

// Far more than any record of the platform holds; a larger file is damage, not a record.
constexpr size_t kMaxBytes = 1024 * 1024;

// Why a text is not a record of the expected type, or nothing when it is one.
std::optional<std::string> problemOf(const std::string& text, nlohmann::json::value_t expected, nlohmann::json* value) {
    if (text.size() > kMaxBytes) return std::string("it is larger than any record of the platform");
    *value = nlohmann::json::parse(text, nullptr, false);
    if (value->is_discarded()) return std::string(text.empty() ? "it is empty" : "it is not JSON");
    if (value->type() != expected) {
        return std::string("it holds ") + value->type_name() + ", not " + nlohmann::json(expected).type_name();
    }
    return std::nullopt;
}

Loaded setAside(const std::filesystem::path& file, const std::string& why, const PlatformLog& log,
                const std::string& who) {
    auto target = file;
    target += ".unreadable";
    // A file replaces an earlier file set aside at once; anything else has to make room first.
    const FileEntry earlier = WholeFile::entryAt(target);
    std::error_code ec;
    if (earlier != FileEntry::Missing && !(earlier == FileEntry::File && WholeFile::entryAt(file) == FileEntry::File)) {
        std::filesystem::remove_all(target, ec);
    }
    std::filesystem::rename(file, target, ec);
    if (ec) {
        log(who + ": " + file.string() + " is damaged (" + why + ") and could not be moved aside (" + ec.message() +
            "); starting afresh");
    } else {
        log(who + ": " + file.string() + " is damaged (" + why + "); moved aside to " + target.filename().string() +
            ", starting afresh");
    }
    return {Loaded::Status::SetAside, {}};
}

}  // namespace

Loaded load(const std::filesystem::path& file, nlohmann::json::value_t expected, const PlatformLog& log,
            const std::string& who) {
    switch (WholeFile::entryAt(file)) {
        case FileEntry::Missing: return {};
        case FileEntry::NotAFile: return setAside(file, "a folder stands in its place", log, who);
        case FileEntry::File: break;
    }
    std::string error;
    const auto text = WholeFile::read(file, &error);
    if (!text) {
        log(who + ": " + error + "; it is left as it is and not written this run");
        return {Loaded::Status::Unreadable, {}};
    }
    Loaded loaded{Loaded::Status::Read, {}};
    if (const auto why = problemOf(*text, expected, &loaded.value)) return setAside(file, *why, log, who);
    return loaded;
}

bool write(const std::filesystem::path& file, const nlohmann::json& value, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);  // a failure shows in the write
    return AtomicFile::write(file, value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace), error);
}

}  // namespace engine::RecordFile

#pragma once
// The installation identifier in "guidFile": 36 characters in the form 8-4-4-4-12, the
// others drawn from A-F and 1-9 (no 0, no lower case). Made once, at the first start.
#include "game/core/RandomSource.h"
#include "game/core/RecordJson.h"
#include "game/core/loadsave.h"
#include "game/core/FileUtils.h"

#include <optional>
#include <string>

namespace core {

struct GuidRecord {
    std::optional<std::string> guid;
    Json unknown = Json::object();

    Json toJson() const;
    static GuidRecord fromJson(const Json& value, const std::string& where = "guidFile");
    bool operator==(const GuidRecord&) const = default;
};

class GUIDHelper {
public:
    static constexpr const char* K_FILE_GUID = "guidFile";

    GUIDHelper(loadsave& store, FileUtils& fileUtils, RandomSource& random)
        : store_(store), fileUtils_(fileUtils), random_(random) {}

    // The stored identifier; a missing file is first written with a new one.
    GuidRecord loadGUID();

    // A new identifier, drawn character by character.
    std::string generateGUID();

private:
    loadsave& store_;
    FileUtils& fileUtils_;
    RandomSource& random_;
};

}  // namespace core

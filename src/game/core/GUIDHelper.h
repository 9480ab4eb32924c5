#pragma once
// The installation identifier in "guidFile": 36 characters in the form 8-4-4-4-12, the
// others drawn from A-F and 1-9 (no 0, no lower case). Made once, at the first start.
#include "game/core/RandomSource.h"
#include "game/core/RecordJson.h"
#include "game/core/loadsave.h"

#include <optional>
#include <string>

namespace core {

struct GuidRecord {
    std::optional<std::string> guid;
    Json unknown = Json::object();

    Json toJson() const;
    static GuidRecord fromJson(const Json& value, const std::string& where = "guidFile",
                               RecordNotes* notes = nullptr);
    bool operator==(const GuidRecord&) const = default;
};

class GUIDHelper {
public:
    static constexpr const char* K_FILE_GUID = "guidFile";

    GUIDHelper(loadsave& store, RandomSource& random) : store_(store), random_(random) {}

    // The stored identifier; a missing file (or a damaged one, set aside) is first written
    // with a new one. When that write fails, or the file is there but cannot be read, the
    // record has no identifier: a made-up one would go into the diagnostics as the real one.
    GuidRecord loadGUID();

    // A new identifier, drawn character by character.
    std::string generateGUID();

private:
    loadsave& store_;
    RandomSource& random_;
};

}  // namespace core

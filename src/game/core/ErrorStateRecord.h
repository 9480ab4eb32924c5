#pragma once
// The record of "errorStateFile": where the game was when a save was asked to write nothing.
#include "game/core/RecordJson.h"

#include <optional>
#include <string>

namespace core {

struct ErrorStateRecord {
    std::optional<std::string> errorScene;
    std::optional<std::string> errorFunction;
    Json unknown = Json::object();

    Json toJson() const;
    static ErrorStateRecord fromJson(const Json& value, const std::string& where = "errorStateFile",
                                     RecordNotes* notes = nullptr);
    bool operator==(const ErrorStateRecord&) const = default;
};

}  // namespace core

#pragma once
// The flag file "NewGameState/creditsState": whether the starting points have been applied to
// both language files.
#include "game/core/RecordJson.h"

#include <optional>
#include <string>

namespace core {

struct CreditsState {
    std::optional<bool> isAlreadyInitCredits;
    Json unknown = Json::object();

    Json toJson() const;
    static CreditsState fromJson(const Json& value, const std::string& where = "creditsState",
                                 RecordNotes* notes = nullptr);
    bool operator==(const CreditsState&) const = default;
};

}  // namespace core

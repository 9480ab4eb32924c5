#pragma once
// The player's state in one language, stored whole as "NewGameState/<lang>/newGameState1_0_8":
// points, the stored chance count, words solved and the progress of every category. The
// operations on it (defaults, update to the current content) are LanguageState's.
#include "game/core/CategoryRecord.h"
#include "game/core/RecordJson.h"

#include <map>
#include <optional>
#include <string>

namespace core {

using CategoryList = std::map<std::string, CategoryRecord>;

struct GameStates {
    static constexpr const char* fileName = "newGameState1_0_8";
    static constexpr Number DEFAULT_CREDITS = 200;
    static constexpr Number DEFAULT_CHANCES = 20;

    std::optional<Number> currentTotalCredits;  // the points, kept equal in both languages
    std::optional<Number> currentTotalChances;  // carried from file to file
    std::optional<Number> totalWordGuessed;     // words solved in this language
    std::optional<Number> propTest;             // always 0
    std::optional<CategoryList> categoryList;   // by category code
    std::optional<Number> currentGlobalMove;    // not in a new record; never read
    Json unknown = Json::object();

    Json toJson() const;
    static GameStates fromJson(const Json& value, const std::string& where = "GameStates",
                               RecordNotes* notes = nullptr);
    bool operator==(const GameStates&) const = default;
};

}  // namespace core

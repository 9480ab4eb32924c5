#pragma once
// The word of a category's current puzzle.
#include "game/core/RecordJson.h"

#include <optional>
#include <string>

namespace core {

struct WordToGuess {
    std::optional<std::string> word;  // exactly as stored in the category's word list
    std::optional<Json> category;     // the category code (a text); the default holds the number 1
    Json unknown = Json::object();

    Json toJson() const;
    static WordToGuess fromJson(const Json& value, const std::string& where = "WordToGuess",
                                RecordNotes* notes = nullptr);
    bool operator==(const WordToGuess&) const = default;
};

WordToGuess spawnDefaultWordToGuess();

}  // namespace core

#pragma once
// One row of the category list: the category's display name and code, its progress as the
// language state holds it, and the colour of its tile, which follows the row's place in the
// list (1 to 12 and again), not the colour stored in the record.
#include "game/core/RecordJson.h"

#include <optional>
#include <string>

namespace core {

struct CategoryListEntry {
    std::string categoryName;   // the display name (a CategoryRecord's categoryName is the code)
    std::string categoryIndex;  // the category code
    Number wordAchieved = 0;    // words solved, never below 0 nor above totalWord
    Number totalWord = 0;       // words of the category
    Number starCollected = 0;
    bool categoryLocked = false;
    // Absent when the record has no value: the row then shows neither ribbon nor medals.
    std::optional<bool> newChallenge;
    Number themeType = 1;  // BlockColorType of the tile

    // Every word of the category is solved.
    bool isComplete() const { return wordAchieved >= totalWord; }

    bool operator==(const CategoryListEntry&) const = default;
};

}  // namespace core

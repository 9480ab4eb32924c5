#pragma once
// One category's progress inside a language state's categoryList, keyed by its code.
#include "game/core/RecordJson.h"

#include <optional>
#include <string>

namespace core {

struct CategoryRecord {
    std::optional<std::string> categoryName;  // the category code, never read
    std::optional<Number> wordAchieved;       // words of the category solved in this language
    std::optional<Number> totalWord;          // length of the category's word list
    std::optional<Number> starCollected;      // never changed
    std::optional<bool> categoryLocked;
    std::optional<Number> themeType;          // BlockColorType by list position, never read
    std::optional<bool> newChallenge;         // the word list has grown since
    Json unknown = Json::object();

    Json toJson() const;
    static CategoryRecord fromJson(const Json& value, const std::string& where = "CategoryRecord",
                                   RecordNotes* notes = nullptr);
    bool operator==(const CategoryRecord&) const = default;
};

// A new record: wordAchieved and starCollected 0, the other fields from the arguments.
CategoryRecord spawnDefaultCategoryRecord(const std::string& categoryName, Number totalWord,
                                          bool categoryLocked, Number themeType, bool newChallenge);

}  // namespace core

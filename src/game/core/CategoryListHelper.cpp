/*
 * Joins a language's code list with its stored progress records to give the rows of the category
 * list, and unlocks the stored categories. loadCategoryList only reads the state, while
 * openEveryCategory loads, changes and saves it, so it has to run first for the rows to show the
 * unlocking. categoryListOf looks up each code's record, entryOf merges the two, and the rows are
 * then ordered and coloured.
 */
#include "game/core/CategoryListHelper.h"

#include "game/core/LanguageState.h"

#include <algorithm>

namespace core {

std::vector<CategoryListEntry> CategoryListHelper::loadCategoryList(const std::string& language) {
    const auto state = states_.loadGameStateAs<GameStates>(LanguageState::path(language));
    return categoryListOf(state ? &*state : nullptr, language);
}

void CategoryListHelper::openEveryCategory(const std::string& language) {
    const std::string file = LanguageState::path(language);
    auto state = states_.loadGameStateAs<GameStates>(file);
    if (!state) return;
    // A state without a category list gets an empty one, which the loop over the codes then fills.
    CategoryList& records = state->categoryList ? *state->categoryList : state->categoryList.emplace();
    for (auto& [code, record] : records) record.categoryLocked = false;
    const LanguageContent& content = content_.forLanguage(language);
    // Positions count from 1 because the theme follows the place in the list, hence the - 1 when
    // indexing.
    for (size_t position = 1; position <= content.codes.size(); ++position) {
        const auto& code = content.codes[position - 1];
        if (records.contains(code)) continue;
        const auto words = content.words.find(code);
        const Number total = words != content.words.end() ? static_cast<Number>(words->second.size()) : 0;
        records.emplace(code, spawnDefaultCategoryRecord(code, total, false, LanguageState::themeTypeAt(position), false));
    }
    states_.saveGameState(*state, file);
}

std::vector<CategoryListEntry> CategoryListHelper::categoryListOf(const GameStates* state,
                                                                  const std::string& language) const {
    const LanguageContent& content = content_.forLanguage(language);
    const CategoryList* records = state && state->categoryList ? &*state->categoryList : nullptr;
    std::vector<CategoryListEntry> entries;
    entries.reserve(content.codes.size());
    for (const auto& code : content.codes) {
        const CategoryRecord* record = nullptr;
        if (records) {
            const auto found = records->find(code);
            if (found != records->end()) record = &found->second;
        }
        entries.push_back(entryOf(code, record, content));
    }
    // The stable form keeps code-list order inside both groups, and it must run before the
    // colouring: with A open, B locked and C open, the order becomes A, C, B and these take the
    // themes of places 1, 2 and 3.
    std::stable_partition(entries.begin(), entries.end(), [](const CategoryListEntry& e) { return !e.categoryLocked; });
    for (size_t position = 1; position <= entries.size(); ++position) {
        entries[position - 1].themeType = LanguageState::themeTypeAt(position);
    }
    return entries;
}

CategoryListEntry CategoryListHelper::entryOf(const std::string& code, const CategoryRecord* record,
                                              const LanguageContent& language) const {
    CategoryListEntry entry;
    entry.categoryIndex = code;
    const auto name = language.names.find(code);
    entry.categoryName = name != language.names.end() ? name->second : code;
    const auto words = language.words.find(code);
    const Number contentTotal = words != language.words.end() ? static_cast<Number>(words->second.size()) : 0;
    if (!record) {
        entry.totalWord = contentTotal;
        // Set to false rather than left absent, since an absent flag means a row without medals
        // too.
        entry.newChallenge = false;
        return entry;
    }
    // The total is settled first because it is the upper bound of the clamp, which needs a bound
    // not below 0. With a total of 20, a stored 25 shows as 20 and a stored -3 as 0.
    entry.totalWord = record->totalWord && *record->totalWord >= 0 ? *record->totalWord : contentTotal;
    entry.wordAchieved = std::clamp<Number>(record->wordAchieved.value_or(0), 0, entry.totalWord);
    entry.starCollected = record->starCollected.value_or(0);
    entry.categoryLocked = record->categoryLocked.value_or(false);
    entry.newChallenge = record->newChallenge;
    return entry;
}

}  // namespace core

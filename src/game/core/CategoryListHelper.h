#pragma once
// The entries of the category list of a language: one per code of the language's code list,
// open categories first and locked ones after, each group in code-list order, coloured by
// their place in the list.
//
// The counts are shown as the language state holds them, kept within what can be shown: a
// negative count reads as 0 and a count beyond the category's words as every word solved; a
// missing or negative word total is the content's. A code that the state has no record for
// (a file written before the content had it) shows as a new record would: open, nothing
// solved, no ribbon. Records of codes the content no longer lists are not shown. Nothing here
// writes the file.
#include "game/core/CategoryListEntry.h"
#include "game/core/GameStateHelper.h"
#include "game/core/GameStates.h"
#include "game/core/WordContent.h"

#include <string>
#include <vector>

namespace core {

class CategoryListHelper {
public:
    CategoryListHelper(GameStateHelper& states, const WordContent& content) : states_(states), content_(content) {}

    // The entries for the language, from its stored language state; a missing file gives every
    // code as a new record. The language follows the content's rule ("en" or French).
    std::vector<CategoryListEntry> loadCategoryList(const std::string& language);

    // Opens every category of the language in its stored state, which the list does each time
    // it is built: every record unlocked, and a code without a record given a new, open one
    // (nothing solved, the content's word total, coloured by its code-list place), so that the
    // play screen finds the record of every row. Counts, flags, records of codes the content
    // no longer lists and unknown keys stay as stored. Without a stored file nothing is written.
    void openEveryCategory(const std::string& language);

    // The entries of a loaded state (none: every code as a new record).
    std::vector<CategoryListEntry> categoryListOf(const GameStates* state, const std::string& language) const;

private:
    CategoryListEntry entryOf(const std::string& code, const CategoryRecord* record,
                              const LanguageContent& language) const;

    GameStateHelper& states_;
    const WordContent& content_;
};

}  // namespace core

// Every run of every word must be a real word: English runs in the big word lists (or the
// two-run term a WordNet noun), French runs analysed by hunspell. What the dictionaries
// lack may stand in the language's allow-list (a whole word or a run), but no more than
// a small share of the words may rely on it; entries that no word needs are named.
#pragma once

#include "CategoryCheck.h"
#include "ContentRules.h"
#include "EntryList.h"
#include "Report.h"

#include <string>
#include <vector>

namespace DictionaryCheck {

// For each well-formed word (same order as words, empty strings for the others), the runs
// the dictionaries do not know. Throws std::runtime_error when a dictionary cannot be used.
std::vector<std::vector<std::string>> unknownRuns(const std::vector<WordRef>& words, const LanguageRules& rules);

void check(const std::vector<WordRef>& words, const LanguageRules& rules, const EntryList& allow, Report& report);

}  // namespace DictionaryCheck

// One language's categories, file by file: the display-name rule, the form of every word,
// no word twice (nor two that read the same without spaces and hyphens), and the counts.
#pragma once

#include "ContentFiles.h"
#include "ContentRules.h"
#include "Report.h"
#include "WordRules.h"

#include <vector>

// A word of the content with where it stands; the later checks work on these.
struct WordRef {
  const CategoryFile* category = nullptr;
  const ContentLine* line = nullptr;
  bool wellFormed = false;
  WordShape shape;
};

namespace CategoryCheck {

std::vector<WordRef> check(const LanguageFiles& files, const LanguageRules& rules, Report& report);

// The well-formed words of each category, in the order of the categories, for the checks
// that compare the words of one category with each other.
std::vector<std::vector<const WordRef*>> wellFormedByCategory(const std::vector<WordRef>& words);

}  // namespace CategoryCheck

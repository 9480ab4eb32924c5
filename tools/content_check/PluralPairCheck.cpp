/*
 * Indexes a category's entries by their runs, then asks for the plurals of each entry and looks
 * them up in that index. A hit is reported at the plural's line and names the singular, so the
 * order of the two in the file does not matter.
 */
#include "PluralPairCheck.h"

#include <map>

namespace {

// The key must have the form that pluralsOfRuns returns, because the two are compared as they
// stand.
std::string runsKey(const std::vector<std::string>& runs) {
  std::string key;
  for (const auto& run : runs) key += (key.empty() ? "" : " ") + run;
  return key;
}

void checkCategory(const std::vector<const WordRef*>& category, const WordForms& forms, const std::string& language,
                   Report& report) {
  std::map<std::string, const WordRef*> byRuns;
  // emplace keeps the first entry for a key, so when a plural is listed twice the earlier line is
  // the one reported.
  for (const WordRef* word : category) byRuns.emplace(runsKey(word->shape.runs), word);
  for (const WordRef* singular : category) {
    for (const auto& plural : forms.pluralsOfRuns(singular->shape.runs)) {
      const auto it = byRuns.find(plural);
      if (it == byRuns.end()) continue;
      const WordRef& found = *it->second;
      report.fail({language, found.category->code, found.category->path, found.line->number, found.line->text,
                   "a plural of \"" + singular->line->text + "\" on line " +
                       std::to_string(singular->line->number) + ": keep one form of the word"});
    }
  }
}

}  // namespace

namespace PluralPairCheck {

void check(const std::vector<WordRef>& words, const WordForms& forms, const std::string& language, Report& report) {
  for (const auto& members : CategoryCheck::wellFormedByCategory(words)) checkCategory(members, forms, language, report);
}

}  // namespace PluralPairCheck

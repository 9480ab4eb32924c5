/*
 * Splits a category's display name into its telling words and compares the runs of each
 * well-formed entry with them. An entry that is the whole name or one of its words fails by
 * itself. Entries of several runs that merely share a word are collected, and lead to one failure
 * for the category when they exceed the permitted share. Categories without a display name are
 * passed over.
 */
#include "GiveawayCheck.h"

#include "Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

std::vector<std::string> nameWords(const std::string& name, const LanguageRules& rules) {
  std::vector<std::string> words(1);
  for (char c : name) {
    if (c == ' ' || c == '-' || c == '\'' || c == '.') {
      // A new word starts only when the current one holds something, so neighbouring separators
      // leave no gaps: "ST. JOHN" gives ST and JOHN.
      if (!words.back().empty()) words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  // An empty name, or one that ends in a separator, leaves an empty word at the back.
  if (words.back().empty()) words.pop_back();
  const auto& stop = rules.nameStopWords;
  // Stop words are compared byte for byte, so the list must be written in the same case as the
  // names.
  words.erase(std::remove_if(words.begin(), words.end(),
                             [&](const std::string& w) { return std::find(stop.begin(), stop.end(), w) != stop.end(); }),
              words.end());
  return words;
}

std::string percent(double share) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g %%", share * 100);
  return buffer;
}

// The words of one name without its stop words. The word forms are held by reference and must
// outlive the object.
class CategoryNames {
 public:
  CategoryNames(const CategoryFile& category, const LanguageRules& rules, const WordForms& forms)
      : words_(nameWords(category.displayName->text, rules)), forms_(forms) {}

  // Order and number count: with AND as a stop word, FRUITS AND BERRIES is compared as two words,
  // the first run with FRUITS and the second with BERRIES.
  bool isWholeName(const std::vector<std::string>& runs) const {
    if (runs.size() != words_.size()) return false;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      if (!forms_.sameWordFolded(runs[i], words_[i])) return false;
    }
    return true;
  }

  // The word of the name that run is, or nullptr.
  const std::string* wordOf(const std::string& run) const {
    // The pointer returned leads into words_, so it is valid only as long as this object lives.
    for (const auto& word : words_) {
      if (forms_.sameWordFolded(run, word)) return &word;
    }
    return nullptr;
  }

  bool empty() const { return words_.empty(); }

 private:
  std::vector<std::string> words_;
  const WordForms& forms_;
};

void checkCategory(const CategoryFile& category, const std::vector<const WordRef*>& members,
                   const LanguageRules& rules, const WordForms& forms, Report& report) {
  const CategoryNames name(category, rules, forms);
  // A name made up of stop words alone has nothing to give away.
  if (name.empty()) return;
  const auto fail = [&](const WordRef& word, const std::string& reason) {
    report.fail({rules.language, category.code, category.path, word.line->number, word.line->text, reason});
  };
  std::vector<std::string> sharing;
  for (const WordRef* word : members) {
    const auto& runs = word->shape.runs;
    if (name.isWholeName(runs)) {
      fail(*word, "is the category's name \"" + category.displayName->text + "\": a giveaway");
      continue;
    }
    // Only an entry of one run can be refused here; one with more runs goes on to the test for
    // sharing.
    if (const std::string* same = runs.size() == 1 ? name.wordOf(runs[0]) : nullptr) {
      fail(*word, "is the word \"" + *same + "\" of the category's name: a giveaway");
      continue;
    }
    if (std::any_of(runs.begin(), runs.end(), [&](const std::string& run) { return name.wordOf(run) != nullptr; })) {
      sharing.push_back(word->line->text);
    }
  }
  // The share is rounded down to whole entries, and the small addition makes up for products that
  // floating point leaves just under a whole number: 0.29 of 100 comes out as 28.999999999999996
  // and must give 29. The members include the entries already refused above.
  const auto limit = static_cast<std::size_t>(std::floor(rules.maxNameShare * static_cast<double>(members.size()) + 1e-9));
  if (sharing.size() <= limit) return;
  std::string list;
  for (const auto& text : sharing) list += (list.empty() ? "" : ", ") + text;
  report.fail({rules.language, category.code, category.path, category.displayName->number,
               category.displayName->text,
               std::to_string(sharing.size()) + " of " + std::to_string(members.size()) +
                   " words share a word with the name (" + list + "); at most " + percent(rules.maxNameShare) +
                   " (" + std::to_string(limit) + ") may"});
}

}  // namespace

namespace GiveawayCheck {

void check(const std::vector<WordRef>& words, const LanguageRules& rules, const WordForms& forms, Report& report) {
  for (const auto& members : CategoryCheck::wellFormedByCategory(words)) {
    // A category may have no well-formed entry, so the list is tested before its front is read.
    if (!members.empty() && members.front()->category->displayName) {
      checkCategory(*members.front()->category, members, rules, forms, report);
    }
  }
}

}  // namespace GiveawayCheck

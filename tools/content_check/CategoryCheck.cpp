/*
 * Goes through one language's categories in list order, reporting faults of names, words and
 * counts, and gathers a WordRef for every word on the way. The references point into the
 * LanguageFiles passed in, so that object must outlive them and stay unchanged. Faulty words are
 * kept with wellFormed false, which lets later checks skip them while totals still include them.
 * Display names are compared across the language, words only within their own category.
 */
#include "CategoryCheck.h"

#include "DisplayNameRules.h"

#include <map>

namespace {

Finding at(const LanguageFiles& files, const CategoryFile& category, const ContentLine& line, std::string reason) {
  return {files.language, category.code, category.path, line.number, line.text, std::move(reason)};
}

void checkDisplayName(const LanguageFiles& files, const CategoryFile& category, const LanguageRules& rules,
                      std::map<std::string, std::string>& codeOfName, Report& report) {
  if (!category.displayName) return;
  const ContentLine& name = *category.displayName;
  for (auto& fault : DisplayNameRules::check(name.text, rules)) report.fail(at(files, category, name, fault));
  // emplace keeps the first holder of a name, so a third category with the same name is also
  // reported against the first.
  if (auto [it, added] = codeOfName.emplace(name.text, category.code); !added) {
    report.fail(at(files, category, name, "the same display name as " + it->second));
  }
}

void checkWords(const LanguageFiles& files, const CategoryFile& category, const LanguageRules& rules,
                std::vector<WordRef>& words, Report& report) {
  std::map<std::string, const ContentLine*> byText;
  std::map<std::string, const ContentLine*> bySquashed;
  for (const ContentLine& line : category.words) {
    WordVerdict verdict = WordRules::check(line.text, rules);
    for (auto& fault : verdict.faults) report.fail(at(files, category, line, fault));
    if (auto [it, added] = byText.emplace(line.text, &line); !added) {
      report.fail(at(files, category, line, "already on line " + std::to_string(it->second->number)));
    } else if (auto [same, fresh] = bySquashed.emplace(WordRules::squashed(line.text), &line); !fresh) {
      report.fail(at(files, category, line,
                     "reads the same as \"" + same->second->text + "\" on line " +
                         std::to_string(same->second->number) + " once spaces and hyphens are removed"));
    }
    // wellFormed depends on the form alone: a repeated word still counts as well formed.
    words.push_back({&category, &line, verdict.faults.empty(), std::move(verdict.shape)});
  }
}

}  // namespace

namespace CategoryCheck {

std::vector<WordRef> check(const LanguageFiles& files, const LanguageRules& rules, Report& report) {
  std::vector<WordRef> words;
  std::map<std::string, std::string> codeOfName;
  for (const CategoryFile& category : files.categories) {
    // The reader has already reported a missing file; a count of zero would only repeat that.
    if (!category.exists) continue;
    checkDisplayName(files, category, rules, codeOfName, report);
    checkWords(files, category, rules, words, report);
    const int count = static_cast<int>(category.words.size());
    report.count({files.language, category.code, category.displayName ? category.displayName->text : "", count});
    if (count < rules.minWordsPerCategory) {
      report.fail({files.language, category.code, category.path, 0, "",
                   std::to_string(count) + " words; every category needs at least " +
                       std::to_string(rules.minWordsPerCategory)});
    }
  }
  const int total = report.totalWords(files.language);
  if (total < rules.minWordsTotal) {
    report.fail({files.language, "", "", 0, "",
                 std::to_string(total) + " words in all; the language needs at least " +
                     std::to_string(rules.minWordsTotal)});
  }
  return words;
}

std::vector<std::vector<const WordRef*>> wellFormedByCategory(const std::vector<WordRef>& words) {
  std::vector<std::vector<const WordRef*>> out;
  const CategoryFile* current = nullptr;
  for (const WordRef& word : words) {
    // Groups are cut wherever the category changes, so words must arrive category by category, as
    // check() leaves them. A category without words gets no group; one with only malformed words
    // gets an empty one.
    if (word.category != current) {
      current = word.category;
      out.emplace_back();
    }
    if (word.wellFormed) out.back().push_back(&word);
  }
  return out;
}

}  // namespace CategoryCheck

/*
 * Runs every check for one language over a single reading of its files, with all findings going to
 * the same report. CategoryCheck turns the files into word references, and the checks after it
 * work on those.
 */
#include "ContentCheck.h"

#include "CategoryCheck.h"
#include "CodeListCheck.h"
#include "ContentFiles.h"
#include "DenyListCheck.h"
#include "DictionaryCheck.h"
#include "EntryList.h"
#include "GameCoreCheck.h"
#include "GiveawayCheck.h"
#include "PluralPairCheck.h"
#include "WordForms.h"

namespace ContentCheck {

void checkLanguage(const std::filesystem::path& root, const LanguageRules& rules,
                   const std::filesystem::path& configFolder, Report& report) {
  const std::string& language = rules.language;
  // Must stay alive and unchanged to the end of the function: the references in words point into
  // its categories and lines.
  const LanguageFiles files = ContentFiles::read(ContentFiles::languageFolder(root, language), language, report);
  CodeListCheck::check(files, rules, report);
  const std::vector<WordRef> words = CategoryCheck::check(files, rules, report);
  const EntryList deny = EntryLists::read(configFolder / ("deny-" + language + ".txt"), language, true, report);
  const WordForms forms(rules);
  PluralPairCheck::check(words, forms, language, report);
  GiveawayCheck::check(words, rules, forms, report);
  DenyListCheck::check(words, deny, language, report);
  const EntryList allow = EntryLists::read(configFolder / ("allow-" + language + ".txt"), language, false, report);
  DictionaryCheck::check(words, rules, allow, report);
  GameCoreCheck::check(files, words, report);
}

}  // namespace ContentCheck

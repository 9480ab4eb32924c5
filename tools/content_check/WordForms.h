// The singular and the plural of one word. A category must not hold both, and a word of a
// category's name is still a giveaway in its other number (FRUIT in FRUITS AND BERRIES).
// Regular plurals follow the rules of the language; the English irregular ones come from
// WordNet's noun.exc, the few French ones are listed here. The rules give more forms than
// the language has, never fewer: they are only ever compared with real words of the content.
#pragma once

#include "ContentRules.h"

#include <map>
#include <string>
#include <vector>

class WordForms {
 public:
  // Throws std::runtime_error when an English dictionary file cannot be read.
  explicit WordForms(const LanguageRules& rules);

  // The plural forms of one run of capitals.
  std::vector<std::string> pluralsOf(const std::string& run) const;
  // The plural forms of a word of one or two runs, the runs joined by a space.
  std::vector<std::string> pluralsOfRuns(const std::vector<std::string>& runs) const;
  // a and b are one run, or one is a plural of the other, accents aside.
  bool sameWordFolded(const std::string& a, const std::string& b) const;

 private:
  bool english_;
  std::multimap<std::string, std::string> irregular_;  // singular -> plural, upper case
};

// What the content of one language must look like: the parts that differ between English
// and French, read from rules.json in the check's configuration folder. The rules that
// hold for both languages (lengths, runs, blocks) are constants of the modules that apply them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct EnglishDictionaries {
  std::vector<std::filesystem::path> wordLists;  // a run passes when any list holds it
  std::filesystem::path wordnetNouns;            // WordNet's index.noun
  std::filesystem::path wordnetNounExceptions;   // WordNet's noun.exc (irregular plurals)
};

struct LanguageRules {
  std::string language;                    // "en" or "fr"
  int categoryCount = 0;                   // codes cat0001 .. catNNNN
  std::vector<std::string> leadingCodes;   // the codes that open the list, in order
  std::u32string wordLetters;              // every letter a word may use
  std::u32string nameCharacters;           // every character a display name may use
  int minWordsPerCategory = 0;
  int minWordsTotal = 0;
  double maxAllowListShare = 0;            // of the language's words
  double maxNameShare = 0;                 // of a category's words that share a word with its name
  std::vector<std::string> nameStopWords;  // small words of display names that give nothing away
  EnglishDictionaries english;             // used when language is "en"
  std::string hunspellDictionary;          // used otherwise, e.g. "fr_FR"
};

namespace ContentRules {

// Reads <configFolder>/rules.json; throws std::runtime_error with the reason on a bad file.
std::map<std::string, LanguageRules> load(const std::filesystem::path& configFolder);

// The code list the rules ask for: the leading codes, then every other code ascending.
std::vector<std::string> expectedCodeList(const LanguageRules& rules);

std::string codeOf(int number);  // 7 -> "cat0007"

}  // namespace ContentRules

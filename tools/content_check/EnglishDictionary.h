// English dictionaries: a run is known when one of the big word lists holds it (case
// does not matter); a two-run term is known as a whole when WordNet has it as a noun
// ("ICE CREAM" is ice_cream), plural forms included as WordNet's own look-up allows.
#pragma once

#include "ContentRules.h"

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

class EnglishDictionary {
 public:
  // Throws std::runtime_error naming the file and its package when one cannot be read.
  explicit EnglishDictionary(const EnglishDictionaries& files);

  bool knowsRun(const std::string& run) const;
  bool isWordnetNoun(const std::string& term) const;  // runs joined by ' ' or '-'

 private:
  void loadWordList(const std::filesystem::path& path);
  void loadWordnet(const std::filesystem::path& index, const std::filesystem::path& exceptions);

  std::unordered_set<std::string> words_;                  // lower case
  std::unordered_set<std::string> compoundNouns_;          // WordNet lemmas with '_' or '-'
  std::map<std::string, std::vector<std::string>> nounExceptions_;  // plural -> bases
};

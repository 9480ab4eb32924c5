// The form every word of the content must have: valid UTF-8 in composed form, the
// language's capitals only, one run of letters or two runs joined by one space or one
// hyphen, every run at least 2 letters, 4 to 14 letters in all.
#pragma once

#include "ContentRules.h"

#include <string>
#include <vector>

struct WordShape {
  std::vector<std::string> runs;  // the runs of letters, in order
  char separator = 0;             // 0, ' ' or '-'
  int letters = 0;                // letters in all, separators not counted
};

struct WordVerdict {
  std::vector<std::string> faults;  // empty when the word has the right form
  WordShape shape;                  // meaningful only when faults is empty
};

namespace WordRules {

inline constexpr int K_MIN_LETTERS = 4;
inline constexpr int K_MAX_LETTERS = 14;
inline constexpr int K_MIN_RUN_LETTERS = 2;
inline constexpr int K_MAX_RUNS = 2;

WordVerdict check(const std::string& word, const LanguageRules& rules);

// The word as the word check reads it: spaces and hyphens removed.
std::string squashed(const std::string& word);

// The pieces of word between spaces and hyphens, empty ones dropped.
std::vector<std::string> runsOf(const std::string& word);

}  // namespace WordRules

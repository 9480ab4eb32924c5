/*
 * Judges a word in stages, each relying on the one before: the bytes decode, the text is composed,
 * the characters are allowed, and only then is it split into runs and counted. A stage that finds
 * a fault ends the check, so the shape is filled in only for words whose characters passed.
 * squashed and runsOf stand apart: they work on the bytes and judge nothing.
 */
#include "WordRules.h"

#include "Utf8.h"

#include <unicode/uchar.h>

namespace {

bool isSeparator(char32_t c) { return c == U' ' || c == U'-'; }

std::string letterFault(char32_t c) {
  if (c == U'Œ' || c == U'Æ' || c == U'œ' || c == U'æ') {
    return "the letter " + Utf8::describe(c) + " is not counted as one letter by the game: write OE or AE";
  }
  return "character " + Utf8::describe(c) + " is not allowed in a word";
}

// Faults of the characters themselves; the first one of each kind is enough to fix.
std::vector<std::string> characterFaults(const std::u32string& text, const LanguageRules& rules) {
  std::vector<std::string> faults;
  std::u32string seen;
  bool lowerCase = false;
  for (char32_t c : text) {
    // Separators pass here whatever their number or place; checkRuns judges those.
    if (isSeparator(c) || rules.wordLetters.find(c) != std::u32string::npos) continue;
    if (u_islower(static_cast<UChar32>(c))) {
      lowerCase = true;
      continue;
    }
    if (seen.find(c) != std::u32string::npos) continue;
    seen.push_back(c);
    faults.push_back(letterFault(c));
  }
  // One fault covers all the lower-case letters and goes first, with the whole word rewritten.
  if (lowerCase) faults.insert(faults.begin(), "lower case: write \"" + Utf8::upper(Utf8::encode(text)) + "\"");
  return faults;
}

void checkRuns(const std::u32string& text, WordVerdict& verdict) {
  // Starts with one empty run and opens another at each separator, so empty runs stay visible:
  // "-CAT" gives "" and "CAT".
  std::vector<std::u32string> runs(1);
  int separators = 0;
  for (char32_t c : text) {
    if (isSeparator(c)) {
      ++separators;
      verdict.shape.separator = static_cast<char>(c);
      runs.emplace_back();
    } else {
      runs.back().push_back(c);
      ++verdict.shape.letters;
    }
  }
  // Runs number one more than separators, so two separators already mean three runs.
  if (separators >= WordRules::K_MAX_RUNS) {
    verdict.faults.push_back("more than two runs of letters (at most one space or hyphen)");
  }
  for (const auto& run : runs) {
    // Sizes are in code points, so É counts as one letter although it takes two bytes.
    if (static_cast<int>(run.size()) < WordRules::K_MIN_RUN_LETTERS) {
      verdict.faults.push_back(run.empty() ? "a space or hyphen with no letters on one side"
                                           : "the run \"" + Utf8::encode(run) + "\" has fewer than 2 letters");
    }
    verdict.shape.runs.push_back(Utf8::encode(run));
  }
  if (verdict.shape.letters < WordRules::K_MIN_LETTERS || verdict.shape.letters > WordRules::K_MAX_LETTERS) {
    verdict.faults.push_back(std::to_string(verdict.shape.letters) + " letters; a word has 4 to 14");
  }
}

}  // namespace

namespace WordRules {

WordVerdict check(const std::string& word, const LanguageRules& rules) {
  WordVerdict verdict;
  const auto decoded = Utf8::decode(word);
  if (!decoded) {
    verdict.faults.push_back("not valid UTF-8 (byte " + std::to_string(Utf8::firstInvalidByte(word) + 1) + ")");
    return verdict;
  }
  if (!Utf8::isComposed(*decoded)) {
    verdict.faults.push_back("not in composed form (NFC): write \"" + Utf8::encode(Utf8::composed(*decoded)) +
                             "\" with precomposed letters");
    // Stops here because a separate accent would go on to be judged as a character of its own.
    return verdict;
  }
  verdict.faults = characterFaults(*decoded, rules);
  if (!verdict.faults.empty()) return verdict;
  checkRuns(*decoded, verdict);
  return verdict;
}

std::string squashed(const std::string& word) {
  std::string out;
  for (char c : word) {
    // Comparing bytes is enough: in UTF-8 no byte of an accented letter equals a space or hyphen.
    if (c != ' ' && c != '-') out += c;
  }
  return out;
}

std::vector<std::string> runsOf(const std::string& word) {
  std::vector<std::string> runs(1);
  for (char c : word) {
    if (c == ' ' || c == '-') {
      // Opens a new piece only after a filled one, so doubled or leading separators add nothing.
      if (!runs.back().empty()) runs.emplace_back();
    } else {
      runs.back() += c;
    }
  }
  // A trailing separator or an empty word leaves one empty piece; an empty word thus gives an
  // empty list.
  if (runs.back().empty()) runs.pop_back();
  return runs;
}

}  // namespace WordRules

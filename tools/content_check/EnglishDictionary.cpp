/*
 * Answers two questions from sets held in memory: whether a single run stands in a word list, and
 * whether a whole term is a compound noun. The constructor reads the files up front and throws if
 * one cannot be opened, so look-ups never touch the disk. Word lists and runs are lowered by the
 * same function, which is what makes case irrelevant.
 */
#include "EnglishDictionary.h"

#include "NounExceptions.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace {

// Changes A to Z only; the bytes of an accented UTF-8 letter pass through as they are.
std::string lowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// WordNet writes the spaces of a lemma as underscores and keeps its hyphens.
std::string wordnetForm(const std::string& term) {
  std::string out = lowerAscii(term);
  for (char& c : out) {
    if (c == ' ') c = '_';
  }
  return out;
}

std::ifstream openOrThrow(const std::filesystem::path& path, const char* package) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string() + " (Debian package " + package + ", ./dev setup)");
  return in;
}

// The size test must come first, because the subtraction would wrap round for a text shorter than
// the suffix.
bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// WordNet's detachment rules for nouns, applied to the last word of a term.
constexpr std::array<std::pair<const char*, const char*>, 8> K_NOUN_SUFFIXES{{
    {"s", ""}, {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"},
}};

}  // namespace

EnglishDictionary::EnglishDictionary(const EnglishDictionaries& files) {
  for (const auto& list : files.wordLists) loadWordList(list);
  loadWordnet(files.wordnetNouns, files.wordnetNounExceptions);
}

void EnglishDictionary::loadWordList(const std::filesystem::path& path) {
  std::ifstream in = openOrThrow(path, "wamerican-large / wbritish-large");
  std::string line;
  while (std::getline(in, line)) words_.insert(lowerAscii(line));
}

void EnglishDictionary::loadWordnet(const std::filesystem::path& index, const std::filesystem::path& exceptions) {
  std::ifstream in = openOrThrow(index, "wordnet-base");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == ' ') continue;  // the licence text at the top
    const std::string lemma = line.substr(0, line.find(' '));
    // Only joined lemmas are kept, since single words are looked up through knowsRun.
    if (lemma.find_first_of("_-") != std::string::npos) compoundNouns_.insert(lemma);
  }
  nounExceptions_ = NounExceptions::read(exceptions);
}

bool EnglishDictionary::knowsRun(const std::string& run) const { return words_.count(lowerAscii(run)) > 0; }

bool EnglishDictionary::isWordnetNoun(const std::string& term) const {
  const std::string form = wordnetForm(term);
  if (compoundNouns_.count(form)) return true;
  // The exception list is asked about the whole term, and one base that is a known compound is
  // enough.
  if (auto it = nounExceptions_.find(form); it != nounExceptions_.end()) {
    for (const auto& base : it->second) {
      if (compoundNouns_.count(base)) return true;
    }
  }
  // Several endings can fit, so a miss moves on to the next: ice_boxes first loses its s and is
  // looked up as ice_boxe, then xes becomes x and ice_box is looked up.
  for (const auto& [suffix, ending] : K_NOUN_SUFFIXES) {
    if (!endsWith(form, suffix)) continue;
    if (compoundNouns_.count(form.substr(0, form.size() - std::string(suffix).size()) + ending)) return true;
  }
  return false;
}

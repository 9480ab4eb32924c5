/*
 * Builds candidate plurals from ending rules plus a table of irregular forms, and compares words
 * through them. The constructor settles the language once: English loads the table from the
 * dictionary file, and any other language gets the French table and rules. After that irregular_
 * is only read, and pluralsOf, on which the other two methods rest, looks runs up by exact
 * upper-case spelling, so it must be given capitals.
 */
#include "WordForms.h"

#include "NounExceptions.h"
#include "Utf8.h"

#include <algorithm>

namespace {

bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Counts bytes, not letters. The endings cut off here are plain ASCII, so the cut cannot fall
// inside an accented letter.
std::string withoutLast(const std::string& text, std::size_t bytes) { return text.substr(0, text.size() - bytes); }

bool isVowel(char c) { return std::string("AEIOU").find(c) != std::string::npos; }

std::vector<std::string> englishPlurals(const std::string& run) {
  // The plain S form stays even when another rule applies: BOX gives both BOXS and BOXES.
  std::vector<std::string> out{run + "S"};
  for (const char* ending : {"S", "X", "Z", "CH", "SH", "O"}) {
    if (endsWith(run, ending)) out.push_back(run + "ES");
  }
  // The size test protects the look at the letter before Y. BERRY gives BERRIES, but KEY keeps
  // only KEYS because E is a vowel.
  if (run.size() > 1 && endsWith(run, "Y") && !isVowel(run[run.size() - 2])) out.push_back(withoutLast(run, 1) + "IES");
  if (endsWith(run, "F")) out.push_back(withoutLast(run, 1) + "VES");
  if (endsWith(run, "FE")) out.push_back(withoutLast(run, 2) + "VES");
  if (endsWith(run, "MAN")) out.push_back(withoutLast(run, 3) + "MEN");
  return out;
}

// Words in S, X or Z do not change; AU, EU and OU take X (BIJOUX) or S (BLEUS); AL and
// AIL take AUX (CHEVAUX, TRAVAUX) or S (FESTIVALS, DÉTAILS).
std::vector<std::string> frenchPlurals(const std::string& run) {
  // No regular form, but pluralsOf still adds what the irregular table holds for the run.
  if (endsWith(run, "S") || endsWith(run, "X") || endsWith(run, "Z")) return {};
  std::vector<std::string> out{run + "S"};
  for (const char* ending : {"AU", "EU", "OU"}) {
    if (endsWith(run, ending)) out.push_back(run + "X");
  }
  if (endsWith(run, "AL")) out.push_back(withoutLast(run, 2) + "AUX");
  if (endsWith(run, "AIL")) out.push_back(withoutLast(run, 3) + "AUX");
  return out;
}

const std::multimap<std::string, std::string>& frenchIrregular() {
  static const std::multimap<std::string, std::string> plurals{
      {"OEIL", "YEUX"},        {"CIEL", "CIEUX"},         {"AÏEUL", "AÏEUX"},
      {"MONSIEUR", "MESSIEURS"}, {"MADAME", "MESDAMES"}, {"MADEMOISELLE", "MESDEMOISELLES"},
      {"BONHOMME", "BONSHOMMES"},
  };
  return plurals;
}

}  // namespace

WordForms::WordForms(const LanguageRules& rules) : english_(rules.language == "en") {
  if (!english_) {
    irregular_ = frenchIrregular();
    return;
  }
  for (const auto& [inflected, bases] : NounExceptions::read(rules.english.wordnetNounExceptions)) {
    if (inflected.find_first_of("_-") != std::string::npos) continue;  // runs are single words
    // The file leads with the inflected form, so the pair is turned round to be found by its
    // singular. The multimap keeps several plurals of one base.
    for (const auto& base : bases) irregular_.emplace(Utf8::upper(base), Utf8::upper(inflected));
  }
}

std::vector<std::string> WordForms::pluralsOf(const std::string& run) const {
  std::vector<std::string> out = english_ ? englishPlurals(run) : frenchPlurals(run);
  const auto [first, last] = irregular_.equal_range(run);
  for (auto it = first; it != last; ++it) out.push_back(it->second);
  // unique drops only neighbours, hence the sort; a form given by both a rule and the table then
  // appears once.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  // A noun with an unchanged plural would otherwise be listed as a plural of itself.
  out.erase(std::remove(out.begin(), out.end(), run), out.end());
  return out;
}

std::vector<std::string> WordForms::pluralsOfRuns(const std::vector<std::string>& runs) const {
  if (runs.size() == 1) return pluralsOf(runs[0]);
  std::vector<std::string> out;
  if (runs.size() != 2) return out;
  const auto firsts = pluralsOf(runs[0]);
  const auto seconds = pluralsOf(runs[1]);
  // Either run or both may change: SEA HORSE gives SEAS HORSE, SEA HORSES and SEAS HORSES.
  for (const auto& a : firsts) out.push_back(a + " " + runs[1]);
  for (const auto& b : seconds) out.push_back(runs[0] + " " + b);
  for (const auto& a : firsts) {
    for (const auto& b : seconds) out.push_back(a + " " + b);
  }
  return out;
}

bool WordForms::sameWordFolded(const std::string& a, const std::string& b) const {
  const std::string foldedA = Utf8::foldedUpper(a);
  const std::string foldedB = Utf8::foldedUpper(b);
  if (foldedA == foldedB) return true;
  const auto isPluralOf = [&](const std::string& singular, const std::string& foldedPlural) {
    // Plurals are built from the accented spelling and folded afterwards, since the table's keys
    // keep their accents: AIEUL would not find AÏEUL.
    const auto plurals = pluralsOf(Utf8::upper(singular));
    return std::any_of(plurals.begin(), plurals.end(),
                       [&](const std::string& p) { return Utf8::foldedUpper(p) == foldedPlural; });
  };
  return isPluralOf(a, foldedB) || isPluralOf(b, foldedA);
}

/*
 * Finds the runs of each word that the language's dictionaries do not know, then lets the
 * allow-list excuse them. The result of the lookup is parallel to the words: an empty entry means
 * nothing is unknown, which is also what malformed words get. Allow-list entries are marked as
 * they are used, so that the share of words relying on the list can be limited and idle entries
 * noted at the end.
 */
#include "DictionaryCheck.h"

#include "EnglishDictionary.h"
#include "HunspellAnalysis.h"
#include "Utf8.h"

#include <cstdio>
#include <map>
#include <set>

namespace {

std::vector<std::vector<std::string>> unknownEnglish(const std::vector<WordRef>& words, const LanguageRules& rules) {
  const EnglishDictionary dictionary(rules.english);
  std::vector<std::vector<std::string>> out(words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!words[i].wellFormed) continue;
    for (const auto& run : words[i].shape.runs) {
      if (!dictionary.knowsRun(run)) out[i].push_back(run);
    }
    // A term of two runs may be a noun as a whole although one run is in no list; that clears both
    // runs.
    if (!out[i].empty() && words[i].shape.runs.size() == 2 && dictionary.isWordnetNoun(words[i].line->text)) {
      out[i].clear();
    }
  }
  return out;
}

// The content writes Œ and Æ as OE and AE (the game's letter count does not fold the
// ligatures), while the French dictionary knows only the ligature spelling: BOEUF stands
// for BŒUF. Every way of reading the pairs as ligatures is tried.
std::vector<std::string> ligatureSpellings(const std::string& run) {
  std::vector<std::string> done;
  std::vector<std::pair<std::string, std::size_t>> pending{{"", 0}};  // spelling so far, next byte
  while (!pending.empty()) {
    // A copy, since pop_back destroys the element it was taken from.
    auto [spelling, at] = pending.back();
    pending.pop_back();
    if (at == run.size()) {
      done.push_back(spelling);
      continue;
    }
    // Each pair branches into the ligature and, below, the plain letter, so k pairs give 2^k
    // spellings. BOEUF splits at byte 1 into BŒ, going on at byte 3, and BO, going on at byte 2.
    // Other bytes are copied one at a time, which puts letters of several bytes back together.
    if (run.compare(at, 2, "OE") == 0) pending.emplace_back(spelling + "Œ", at + 2);
    if (run.compare(at, 2, "AE") == 0) pending.emplace_back(spelling + "Æ", at + 2);
    pending.emplace_back(spelling + run[at], at + 1);
  }
  return done;
}

std::vector<std::vector<std::string>> unknownFrench(const std::vector<WordRef>& words, const LanguageRules& rules) {
  std::map<std::string, std::vector<std::string>> spellingsOf;
  std::set<std::string> queries;
  for (const auto& word : words) {
    if (!word.wellFormed) continue;
    for (const auto& run : word.shape.runs) {
      if (spellingsOf.count(run)) continue;
      spellingsOf[run] = ligatureSpellings(run);
      queries.insert(spellingsOf[run].begin(), spellingsOf[run].end());
    }
  }
  // All spellings of the language go to hunspell in one call, each once, however many words share
  // a run.
  const auto known = HunspellAnalysis::analysed({queries.begin(), queries.end()}, rules.hunspellDictionary);
  const auto isKnown = [&](const std::string& run) {
    // One known spelling is enough. at() finds every run because the loop below skips the same
    // malformed words as the one above.
    for (const auto& spelling : spellingsOf.at(run)) {
      if (known.count(spelling)) return true;
    }
    return false;
  };
  std::vector<std::vector<std::string>> out(words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!words[i].wellFormed) continue;
    for (const auto& run : words[i].shape.runs) {
      if (!isKnown(run)) out[i].push_back(run);
    }
  }
  return out;
}

std::string quoted(const std::vector<std::string>& runs) {
  std::string out;
  for (const auto& run : runs) out += (out.empty() ? "\"" : ", \"") + run + "\"";
  return out;
}

std::string unknownReason(const LanguageRules& rules, const WordRef& word, const std::vector<std::string>& runs,
                          const std::string& allowFile) {
  std::string reason;
  if (rules.language == "en") {
    reason = quoted(runs) + (runs.size() == 1 ? " is" : " are") + " in neither English word list";
    if (word.shape.runs.size() == 2) reason += ", nor is the whole term a WordNet noun";
  } else {
    reason = "hunspell -d " + rules.hunspellDictionary + " -m gives no analysis of " + quoted(runs);
  }
  return reason + " (a right word the dictionaries lack goes in " + allowFile + ")";
}

std::string percent(double share) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f %%", share * 100);
  return buffer;
}

}  // namespace

namespace DictionaryCheck {

std::vector<std::vector<std::string>> unknownRuns(const std::vector<WordRef>& words, const LanguageRules& rules) {
  return rules.language == "en" ? unknownEnglish(words, rules) : unknownFrench(words, rules);
}

void check(const std::vector<WordRef>& words, const LanguageRules& rules, const EntryList& allow, Report& report) {
  const auto unknown = unknownRuns(words, rules);
  std::map<std::string, const ListEntry*> allowed;
  std::set<const ListEntry*> used;
  for (const auto& entry : allow.entries) {
    // Keys are upper-cased but lookups are not, so a word or run finds its entry only when it is
    // in capitals itself. Of repeated entries the first is the one that gets used.
    if (auto [it, added] = allowed.emplace(Utf8::upper(entry.text), &entry); !added) {
      used.insert(&entry);  // named once, as a repeat, not again as unneeded
      report.note({rules.language, "", allow.path, entry.line, entry.text,
                   "listed again (first on line " + std::to_string(it->second->line) + ")"});
    }
  }
  // Asking also marks the entry as used, so the calls below must be made even where the answer no
  // longer matters.
  const auto allows = [&](const std::string& text) {
    auto it = allowed.find(text);
    if (it == allowed.end()) return false;
    used.insert(it->second);
    return true;
  };
  const std::string allowFile = allow.path.filename().string();
  int relying = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (unknown[i].empty()) continue;
    // The whole word is tried first; when it is listed, entries for its runs are not consulted and
    // get no mark from this word.
    bool rescued = allows(words[i].line->text);
    if (!rescued) {
      rescued = true;
      // The call stands before && so that it is made for every run: after a run that is not
      // listed, a listed one is still marked as used.
      for (const auto& run : unknown[i]) rescued = allows(run) && rescued;
    }
    if (rescued) {
      ++relying;
      continue;
    }
    report.fail({rules.language, words[i].category->code, words[i].category->path, words[i].line->number,
                 words[i].line->text, unknownReason(rules, words[i], unknown[i], allowFile)});
  }
  // The share is of all words, malformed ones included: 3 of 400 is 0.0075, shown as 0.75 %. The
  // test for an empty list avoids dividing zero by zero.
  const double share = words.empty() ? 0 : static_cast<double>(relying) / static_cast<double>(words.size());
  report.summarise(rules.language, std::to_string(relying) + " of " + std::to_string(words.size()) + " words (" +
                                       percent(share) + ") rely on " + allowFile + " (at most " +
                                       percent(rules.maxAllowListShare) + ")");
  if (share > rules.maxAllowListShare) {
    report.fail({rules.language, "", allow.path, 0, "",
                 std::to_string(relying) + " of " + std::to_string(words.size()) + " words (" + percent(share) +
                     ") rely on the allow-list; at most " + percent(rules.maxAllowListShare) + " may"});
  }
  // Runs last, when every word has had its chance to mark an entry. Entries are told apart by
  // address, so the list must not be copied in between.
  for (const auto& entry : allow.entries) {
    if (!used.count(&entry)) {
      report.note({rules.language, "", allow.path, entry.line, entry.text,
                   "no longer needed: no word relies on this entry"});
    }
  }
}

}  // namespace DictionaryCheck

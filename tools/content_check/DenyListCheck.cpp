/*
 * Builds two lookup tables from the deny entries, then tests each word as a whole and run by run,
 * reporting at most one match per word. Malformed words are tested too, provided they decode as
 * UTF-8.
 */
#include "DenyListCheck.h"

#include "Utf8.h"
#include "WordRules.h"

#include <map>

namespace {

// Both sides of a comparison must go through this key, or differences of case, accents or
// separators would hide a match.
std::string key(const std::string& text) { return Utf8::foldedUpper(WordRules::squashed(text)); }

}  // namespace

namespace DenyListCheck {

void check(const std::vector<WordRef>& words, const EntryList& deny, const std::string& language, Report& report) {
  std::map<std::string, const ListEntry*> wholeWords;  // every entry, read without separators
  std::map<std::string, const ListEntry*> runs;        // the entries of one run
  for (const auto& entry : deny.entries) {
    const bool wholeOnly = entry.text.front() == '=';
    const std::string text = wholeOnly ? entry.text.substr(1) : entry.text;
    wholeWords.emplace(key(text), &entry);
    if (!wholeOnly && WordRules::runsOf(text).size() == 1) runs.emplace(key(text), &entry);
  }
  const std::string file = deny.path.filename().string();
  for (const WordRef& word : words) {
    const std::string& text = word.line->text;
    if (!Utf8::decode(text)) continue;  // reported by the word rules
    const ListEntry* hit = nullptr;
    if (auto it = wholeWords.find(key(text)); it != wholeWords.end()) hit = it->second;
    for (const auto& run : WordRules::runsOf(text)) {
      // A match of the whole word wins over one of its runs, and an earlier run over a later one.
      if (auto it = runs.find(key(run)); hit == nullptr && it != runs.end()) hit = it->second;
    }
    if (hit == nullptr) continue;
    report.fail({language, word.category->code, word.category->path, word.line->number, text,
                 "offensive: matches \"" + hit->text + "\" of " + file + " line " + std::to_string(hit->line)});
  }
}

}  // namespace DenyListCheck

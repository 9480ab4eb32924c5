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
    if (!out[i].empty() && words[i].shape.runs.size() == 2 && dictionary.isWordnetNoun(words[i].line->text)) {
      out[i].clear();
    }
  }
  return out;
}

std::vector<std::vector<std::string>> unknownFrench(const std::vector<WordRef>& words, const LanguageRules& rules) {
  std::set<std::string> distinct;
  for (const auto& word : words) {
    if (word.wellFormed) distinct.insert(word.shape.runs.begin(), word.shape.runs.end());
  }
  const auto known = HunspellAnalysis::analysed({distinct.begin(), distinct.end()}, rules.hunspellDictionary);
  std::vector<std::vector<std::string>> out(words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!words[i].wellFormed) continue;
    for (const auto& run : words[i].shape.runs) {
      if (!known.count(run)) out[i].push_back(run);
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
    if (auto [it, added] = allowed.emplace(Utf8::upper(entry.text), &entry); !added) {
      used.insert(&entry);  // named once, as a repeat, not again as unneeded
      report.note({rules.language, "", allow.path, entry.line, entry.text,
                   "listed again (first on line " + std::to_string(it->second->line) + ")"});
    }
  }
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
    bool rescued = allows(words[i].line->text);
    if (!rescued) {
      rescued = true;
      for (const auto& run : unknown[i]) rescued = allows(run) && rescued;
    }
    if (rescued) {
      ++relying;
      continue;
    }
    report.fail({rules.language, words[i].category->code, words[i].category->path, words[i].line->number,
                 words[i].line->text, unknownReason(rules, words[i], unknown[i], allowFile)});
  }
  const double share = words.empty() ? 0 : static_cast<double>(relying) / static_cast<double>(words.size());
  if (share > rules.maxAllowListShare) {
    report.fail({rules.language, "", allow.path, 0, "",
                 std::to_string(relying) + " of " + std::to_string(words.size()) + " words (" + percent(share) +
                     ") rely on the allow-list; at most " + percent(rules.maxAllowListShare) + " may"});
  }
  for (const auto& entry : allow.entries) {
    if (!used.count(&entry)) {
      report.note({rules.language, "", allow.path, entry.line, entry.text,
                   "no longer needed: no word relies on this entry"});
    }
  }
}

}  // namespace DictionaryCheck

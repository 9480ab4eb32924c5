/*
 * Turns rules.json into one LanguageRules per top-level key and works out the code list those
 * rules imply. Each field is fetched with at(), so a missing key is an error rather than a silent
 * default. JSON errors are caught in load() and rethrown as std::runtime_error with the path.
 */
#include "ContentRules.h"

#include "Utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace {

// Decoded to code points, so that an accented letter is one element of the set and not two bytes.
std::u32string letters(const nlohmann::json& value, const std::string& what) {
  const auto decoded = Utf8::decode(value.get<std::string>());
  if (!decoded) throw std::runtime_error(what + " is not valid UTF-8");
  return *decoded;
}

LanguageRules readLanguage(const std::string& language, const nlohmann::json& j) {
  LanguageRules r;
  r.language = language;
  r.categoryCount = j.at("categoryCount").get<int>();
  r.leadingCodes = j.at("leadingCodes").get<std::vector<std::string>>();
  r.wordLetters = letters(j.at("wordLetters"), language + ".wordLetters");
  r.nameCharacters = letters(j.at("nameCharacters"), language + ".nameCharacters");
  r.minWordsPerCategory = j.at("minWordsPerCategory").get<int>();
  r.minWordsTotal = j.at("minWordsTotal").get<int>();
  r.maxAllowListShare = j.at("maxAllowListShare").get<double>();
  r.maxNameShare = j.at("maxNameShare").get<double>();
  r.nameStopWords = j.at("nameStopWords").get<std::vector<std::string>>();
  // Only the branch taken is read: English needs the dictionaries object, any other language the
  // hunspell name, and the other fields stay empty.
  if (language == "en") {
    const auto& d = j.at("dictionaries");
    for (const auto& list : d.at("wordLists")) r.english.wordLists.emplace_back(list.get<std::string>());
    r.english.wordnetNouns = d.at("wordnetNouns").get<std::string>();
    r.english.wordnetNounExceptions = d.at("wordnetNounExceptions").get<std::string>();
  } else {
    r.hunspellDictionary = j.at("hunspellDictionary").get<std::string>();
  }
  // Without leading codes the expected list is simply cat0001 up to the count. Testing against the
  // list of r itself would prove nothing, because that list opens with the very codes being
  // tested.
  LanguageRules plain;
  plain.categoryCount = r.categoryCount;
  const auto all = ContentRules::expectedCodeList(plain);
  for (const auto& code : r.leadingCodes) {
    if (std::find(all.begin(), all.end(), code) == all.end()) {
      throw std::runtime_error(language + ".leadingCodes: " + code + " is not a code of the language");
    }
  }
  return r;
}

}  // namespace

namespace ContentRules {

std::map<std::string, LanguageRules> load(const std::filesystem::path& configFolder) {
  const auto path = configFolder / "rules.json";
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::map<std::string, LanguageRules> out;
  try {
    const auto j = nlohmann::json::parse(in);
    for (const auto& [language, value] : j.items()) out[language] = readLanguage(language, value);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(path.string() + ": " + e.what());
  }
  return out;
}

// With four categories and cat0003 leading, the result is cat0003, cat0001, cat0002, cat0004.
std::vector<std::string> expectedCodeList(const LanguageRules& rules) {
  std::vector<std::string> out = rules.leadingCodes;
  for (int n = 1; n <= rules.categoryCount; ++n) {
    const std::string code = codeOf(n);
    if (std::find(rules.leadingCodes.begin(), rules.leadingCodes.end(), code) == rules.leadingCodes.end()) {
      out.push_back(code);
    }
  }
  return out;
}

std::string codeOf(int number) {
  // Sixteen bytes hold any int: three letters, at most eleven characters of number and the final
  // null. Four digits is a minimum width, so 12345 gives cat12345.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "cat%04d", number);
  return buffer;
}

}  // namespace ContentRules

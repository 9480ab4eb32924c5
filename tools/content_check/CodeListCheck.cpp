/*
 * Compares the code list as written with the list the rules ask for, in three passes: its length,
 * each line on its own, then the order. The passes are independent, so one mistake can show up in
 * more than one of them.
 */
#include "CodeListCheck.h"

#include "game/core/CategoryCode.h"

#include <map>
#include <set>

namespace {

void checkEachLine(const LanguageFiles& files, const std::set<std::string>& expected, Report& report) {
  // Holds the line of the first appearance of each valid code, foreign ones included, so a foreign
  // code is called foreign once and a repeat after that.
  std::map<std::string, int> firstLine;
  for (const auto& line : files.codes) {
    const auto fault = [&](std::string reason) {
      report.fail({files.language, "", files.codeListPath, line.number, line.text, std::move(reason)});
    };
    if (!core::CategoryCode::isValid(line.text)) {
      fault("not a category code (\"cat\" and four digits)");
    } else if (auto [it, added] = firstLine.emplace(line.text, line.number); !added) {
      fault("listed again (first on line " + std::to_string(it->second) + ")");
    } else if (!expected.count(line.text)) {
      // The codes run from 1 without gaps, so the size of the set is also the last number: 120
      // codes end at cat0120.
      fault("not a code of this language (cat0001 to " +
            ContentRules::codeOf(static_cast<int>(expected.size())) + ")");
    }
  }
  for (const auto& code : expected) {
    if (!firstLine.count(code)) report.fail({files.language, code, files.codeListPath, 0, "", "missing from the code list"});
  }
}

// Only the first line out of order is reported: one misplaced code shifts every later one.
void checkOrder(const LanguageFiles& files, const std::vector<std::string>& expected, Report& report) {
  // Stops at the shorter list; a difference in length is left to the count and the missing codes.
  for (std::size_t i = 0; i < files.codes.size() && i < expected.size(); ++i) {
    if (files.codes[i].text == expected[i]) continue;
    report.fail({files.language, "", files.codeListPath, files.codes[i].number, files.codes[i].text,
                 "out of order: " + expected[i] + " belongs here (the leading codes, then the rest ascending)"});
    return;
  }
}

}  // namespace

namespace CodeListCheck {

void check(const LanguageFiles& files, const LanguageRules& rules, Report& report) {
  // The reader has reported the missing list, and going on would report every code as missing too.
  if (!files.codeListExists) return;
  const auto expected = ContentRules::expectedCodeList(rules);
  if (static_cast<int>(files.codes.size()) != rules.categoryCount) {
    report.fail({files.language, "", files.codeListPath, 0, "",
                 "lists " + std::to_string(files.codes.size()) + " codes; the language has " +
                     std::to_string(rules.categoryCount)});
  }
  checkEachLine(files, std::set<std::string>(expected.begin(), expected.end()), report);
  checkOrder(files, expected, report);
}

}  // namespace CodeListCheck

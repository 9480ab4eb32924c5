/*
 * Reads the code list, then the file of each distinct valid code, and last looks for text files
 * that no code claims. Faults are reported and reading goes on with what is left, so one run shows
 * as many of them as possible. Line numbers are those on disk, even where blank lines have been
 * dropped.
 */
#include "ContentFiles.h"

#include "game/core/CategoryCode.h"

#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct FileText {
  bool exists = false;
  std::vector<ContentLine> lines;  // blank lines are left out, after being reported
};

bool isSpace(char c) { return c == ' ' || c == '\t'; }

// Splits a file into lines and reports the faults of the text around the words.
FileText readLines(const fs::path& path, const std::string& language, const std::string& category,
                   Report& report) {
  FileText out;
  // Binary mode keeps CR characters in the text on platforms that would otherwise translate them,
  // so the test below can see them.
  std::ifstream in(path, std::ios::binary);
  if (!in) return out;
  out.exists = true;
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  const auto fault = [&](int line, std::string reason) {
    report.fail({language, category, path, line, "", std::move(reason)});
  };
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
    fault(1, "the file starts with a byte-order mark; save it as UTF-8 without one");
    text.erase(0, 3);
  }
  if (!text.empty() && text.back() == '\n') text.pop_back();  // the last line's end
  if (text.empty()) return out;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // The CR goes before the spaces are trimmed; otherwise it would hide a space standing in front
    // of it.
    if (!line.empty() && line.back() == '\r') {
      fault(number, "the line ends with CR; save the file with LF line ends");
      line.pop_back();
    }
    // first and last bound the text, with last one past its end: for " CAT " they are 1 and 4, so
    // three characters are kept.
    std::size_t first = 0;
    while (first < line.size() && isSpace(line[first])) ++first;
    std::size_t last = line.size();
    while (last > first && isSpace(line[last - 1])) --last;
    if (first == last) {
      fault(number, "blank line");
      continue;
    }
    if (first > 0 || last < line.size()) fault(number, "space or tab at the start or end of the line");
    out.lines.push_back({number, line.substr(first, last - first)});
  }
  return out;
}

CategoryFile readCategory(const fs::path& folder, const std::string& language, const std::string& code,
                          Report& report) {
  CategoryFile category;
  category.code = code;
  category.path = folder / (code + ".txt");
  FileText text = readLines(category.path, language, code, report);
  category.exists = text.exists;
  if (!text.exists) {
    report.fail({language, code, category.path, 0, "", "the file is missing"});
    return category;
  }
  // Blank lines are already gone, so the first line left may be number 2 or later. It is then not
  // taken for the name but stays among the words.
  if (text.lines.empty() || text.lines.front().number != 1) {
    report.fail({language, code, category.path, 1, "", "line 1 must hold the display name"});
  } else {
    category.displayName = text.lines.front();
    text.lines.erase(text.lines.begin());
  }
  category.words = std::move(text.lines);
  if (category.words.empty()) report.fail({language, code, category.path, 0, "", "the category has no word"});
  return category;
}

void findStrays(LanguageFiles& files, const std::set<std::string>& listed) {
  // With an error code, a folder that cannot be opened yields no entries instead of an exception.
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(files.folder, error)) {
    const auto& path = entry.path();
    if (path.extension() != ".txt" || path.filename() == "categories.txt") continue;
    if (!listed.count(path.stem().string())) files.strays.push_back(path);
  }
}

}  // namespace

namespace ContentFiles {

fs::path languageFolder(const fs::path& root, const std::string& language) {
  for (const fs::path& candidate : {root / "assets" / "words" / "final" / language, root / language}) {
    if (fs::is_directory(candidate)) return candidate;
  }
  // Neither folder exists: the path returned lets the reader report the missing code list at the
  // usual place.
  return root / "assets" / "words" / "final" / language;
}

LanguageFiles read(const fs::path& folder, const std::string& language, Report& report) {
  LanguageFiles files;
  files.language = language;
  files.folder = folder;
  files.codeListPath = folder / "categories.txt";
  FileText codeList = readLines(files.codeListPath, language, "", report);
  files.codeListExists = codeList.exists;
  // Without the list no category is read and no file is called stray, since every one of them
  // would be.
  if (!codeList.exists) {
    report.fail({language, "", files.codeListPath, 0, "", "the code list is missing"});
    return files;
  }
  files.codes = std::move(codeList.lines);
  std::set<std::string> listed;
  for (const auto& line : files.codes) {
    // Only valid codes enter the set, and only their first appearance is read. A file named after
    // a malformed line, such as cat12.txt for cat12, therefore counts as a stray.
    if (!core::CategoryCode::isValid(line.text) || !listed.insert(line.text).second) continue;
    files.categories.push_back(readCategory(folder, language, line.text, report));
  }
  findStrays(files, listed);
  for (const auto& stray : files.strays) {
    report.fail({language, stray.stem().string(), stray, 0, "", "the file is not in categories.txt"});
  }
  return files;
}

}  // namespace ContentFiles

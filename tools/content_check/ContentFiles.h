// Reads one language's content files as they stand on disk, keeping line numbers, so that
// every finding points at the line to fix. Layout: <folder>/categories.txt lists the codes,
// one a line; <folder>/<code>.txt holds the display name on line 1, then one word a line.
// Faults of the text itself (a byte-order mark, CR line ends, blank lines, spaces around
// a line) are reported here; the words go on to the word rules without those spaces.
#pragma once

#include "Report.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct ContentLine {
  int number = 0;
  std::string text;
};

struct CategoryFile {
  std::string code;
  std::filesystem::path path;
  bool exists = false;
  std::optional<ContentLine> displayName;
  std::vector<ContentLine> words;
};

struct LanguageFiles {
  std::string language;
  std::filesystem::path folder;
  std::filesystem::path codeListPath;
  bool codeListExists = false;
  std::vector<ContentLine> codes;
  std::vector<CategoryFile> categories;      // one per distinct well-formed listed code
  std::vector<std::filesystem::path> strays; // .txt files that no listed code names
};

namespace ContentFiles {

// The folder of a language's content under root: root may be a resource folder or the
// source tree (both hold assets/words/final/<language>) or the words folder itself.
std::filesystem::path languageFolder(const std::filesystem::path& root, const std::string& language);

LanguageFiles read(const std::filesystem::path& folder, const std::string& language, Report& report);

}  // namespace ContentFiles

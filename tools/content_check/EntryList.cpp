/*
 * Reads a word list line by line into trimmed entries that carry their line numbers, counted from
 * 1 with skipped lines included.
 */
#include "EntryList.h"

#include "Utf8.h"

#include <fstream>
#include <stdexcept>

namespace EntryLists {

EntryList read(const std::filesystem::path& path, const std::string& language, bool required, Report& report) {
  EntryList list;
  list.path = path;
  std::ifstream in(path, std::ios::binary);
  if (!in && required) throw std::runtime_error("cannot read " + path.string());
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // A UTF-8 byte order mark would otherwise become part of the first entry or hide its '#'.
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    // Trimming takes the carriage return of a CRLF line too, while spaces between words stay.
    const auto last = line.find_last_not_of(" \t\r");
    std::string text = line.substr(first, last - first + 1);
    if (!Utf8::decode(text)) {
      report.fail({language, "", path, number, "", "not valid UTF-8"});
      continue;
    }
    list.entries.push_back({number, std::move(text)});
  }
  return list;
}

}  // namespace EntryLists

// A hand-kept list of words (deny-list, allow-list): one entry a line, blank lines and
// lines starting with '#' ignored. Entries keep their line so that stale ones can be named.
#pragma once

#include "Report.h"

#include <filesystem>
#include <string>
#include <vector>

struct ListEntry {
  int line = 0;
  std::string text;  // as written, spaces around it removed
};

struct EntryList {
  std::filesystem::path path;
  std::vector<ListEntry> entries;
};

namespace EntryLists {

// A line that is not valid UTF-8 is reported and left out. A missing file is an empty
// list when it is optional (the allow-lists start out empty); a required one (a deny-list,
// whose absence would let every word through) throws std::runtime_error.
EntryList read(const std::filesystem::path& path, const std::string& language, bool required, Report& report);

}  // namespace EntryLists

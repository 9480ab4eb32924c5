// Morphological analysis of French runs by hunspell (`hunspell -d <dictionary> -m`), all
// runs in one process. Strict: a run passes only when hunspell gives it an analysis,
// which plain spell-checking (-l) does not demand of hyphenated pairs. The runs are
// written to the process's standard input, one a line; no shell is involved.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace HunspellAnalysis {

// The runs that hunspell analyses; throws std::runtime_error when hunspell cannot run,
// knows no such dictionary, or answers out of step with its input.
std::set<std::string> analysed(const std::vector<std::string>& runs, const std::string& dictionary);

}  // namespace HunspellAnalysis

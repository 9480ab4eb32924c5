#pragma once
// The folding map used wherever French letters are counted: each accented Latin letter
// (2 bytes in UTF-8) to its base letter, keeping its case. 26 lower-case and 25 capital
// letters; the capital Y with diaeresis and the ligatures are deliberately not in it.
#include <map>
#include <string>

namespace core {

using CharacterMap = std::map<std::string, std::string, std::less<>>;

const CharacterMap& NormalizedReferenceFr();

}  // namespace core

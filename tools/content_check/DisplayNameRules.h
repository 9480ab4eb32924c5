// The title a category shows on the category list and the play screen: 9 to 25
// characters, capitals A to Z with single spaces and the language's punctuation
// (apostrophes and full stops in English, apostrophes and hyphens in French, no accents).
#pragma once

#include "ContentRules.h"

#include <string>
#include <vector>

namespace DisplayNameRules {

inline constexpr int K_MIN_CHARACTERS = 9;
inline constexpr int K_MAX_CHARACTERS = 25;

std::vector<std::string> check(const std::string& name, const LanguageRules& rules);

}  // namespace DisplayNameRules

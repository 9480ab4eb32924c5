// A category holds one form of a word: a player who found SPADE must not be asked for
// SPADES, nor URGENCES after URGENCE. The plural is reported, at its own line.
#pragma once

#include "CategoryCheck.h"
#include "Report.h"
#include "WordForms.h"

#include <vector>

namespace PluralPairCheck {

void check(const std::vector<WordRef>& words, const WordForms& forms, const std::string& language, Report& report);

}  // namespace PluralPairCheck

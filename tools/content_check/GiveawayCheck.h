// A category's name must not hand out its answers: an entry that is a word of the name
// (FARM in ON THE FARM, FRUIT in FRUITS AND BERRIES) or the whole name (WEDDING DAY in
// WEDDING DAY) is refused, and entries that share a word with the name (FIRE TRUCK in
// FIRE AND RESCUE) stay a small share of the category. Words match in either number and
// without accents, since names are written without them; the small words of a name
// (AND, THE, ET, LES) are listed per language in rules.json and never count.
#pragma once

#include "CategoryCheck.h"
#include "ContentRules.h"
#include "Report.h"
#include "WordForms.h"

#include <vector>

namespace GiveawayCheck {

void check(const std::vector<WordRef>& words, const LanguageRules& rules, const WordForms& forms, Report& report);

}  // namespace GiveawayCheck

// Offensive words per language (deny-en.txt, deny-fr.txt). An entry of one run is refused
// as a whole word and as either run of a two-run word; an entry of several runs is refused
// as a whole word, however its runs are joined. An entry written "=WORD" is refused only as
// the whole word: a word that hurts on its own may stand in a harmless two-run word (=GROS
// keeps GROS ORTEIL). Case and accents do not matter.
#pragma once

#include "CategoryCheck.h"
#include "EntryList.h"
#include "Report.h"

#include <vector>

namespace DenyListCheck {

void check(const std::vector<WordRef>& words, const EntryList& deny, const std::string& language, Report& report);

}  // namespace DenyListCheck

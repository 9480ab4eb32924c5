// The code list of a language: every code of the language once, in the fixed order (the
// leading codes, then the rest ascending), each with a display name and a word list.
#pragma once

#include "ContentFiles.h"
#include "ContentRules.h"
#include "Report.h"

namespace CodeListCheck {

void check(const LanguageFiles& files, const LanguageRules& rules, Report& report);

}  // namespace CodeListCheck

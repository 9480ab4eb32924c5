// The content as the game itself reads it: the puzzle core's loader must accept the files
// and read exactly what the check read, and the core's cutter and letter count must accept
// every word (at most 10 blocks of 2 or 3 letters that spell the word, and a letter count
// equal to the word's letters). The cutter draws block sizes at random, so every word is
// cut with the smallest blocks, with the largest and with a seeded mix.
#pragma once

#include "CategoryCheck.h"
#include "ContentFiles.h"
#include "Report.h"

#include <vector>

namespace GameCoreCheck {

void check(const LanguageFiles& files, const std::vector<WordRef>& words, Report& report);

}  // namespace GameCoreCheck

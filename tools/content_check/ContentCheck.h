// The whole check of one language's content, in the order a writer fixes things: the code
// list, each category file, two forms of a word in one category, words that give a category's
// name away, offensive words, the dictionaries, and the game's own reading.
#pragma once

#include "ContentRules.h"
#include "Report.h"

#include <filesystem>

namespace ContentCheck {

// root: a resource folder, the source tree, or a words folder holding en/ and fr/.
// configFolder holds rules.json, deny-<language>.txt and allow-<language>.txt.
// Throws std::runtime_error when a dictionary or hunspell cannot be used.
void checkLanguage(const std::filesystem::path& root, const LanguageRules& rules,
                   const std::filesystem::path& configFolder, Report& report);

}  // namespace ContentCheck

/*
 * Looks up a code's words and returns a pointer into the table, valid while this WordContent
 * lives.
 */
#include "game/core/WordContent.h"

namespace core {

const std::vector<std::string>* WordContent::wordsOf(std::string_view language,
                                                     std::string_view code) const {
    const auto& table = categoryTable(language);
    const auto found = table.find(code);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace core

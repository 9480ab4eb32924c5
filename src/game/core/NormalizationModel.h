#pragma once
// Folding of accented letters for counting. French words hold accented capitals of two
// bytes each; the game folds them to their base letters and then counts bytes, so that every
// letter counts once. Folding serves counting only: the word check compares unfolded texts.
#include "game/core/NormalizedReferenceFr.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace core::NormalizationModel {

// s with every character that is a key of map replaced by its value. Characters are read as
// UTF-8: a lead byte (0x00-0x7F, 0xC2-0xF4) with the continuation bytes after it; a byte that
// cannot lead a character where one is expected is dropped.
std::string getNormalizedString(std::string_view s, const CharacterMap& map);

// The byte length of getNormalizedString(s, map): with NormalizedReferenceFr(), the number
// of letters of a French word.
size_t getNormalizedStringLength(std::string_view s, const CharacterMap& map);

}  // namespace core::NormalizationModel

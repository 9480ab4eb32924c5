#pragma once
// Counters shown with a fixed number of digits: the clover counter reads "007".
#include "game/core/RecordJson.h"

#include <string>

namespace play::StringFormatForNumber {

inline constexpr int K_TYPE_LUCK = 2;  // the chance count: three digits

// The decimal text of n, padded on the left with zeros to the width of kind; a text already
// that long or longer, or a kind of no width, is returned as it is.
std::string stringFitFormat(int kind, core::Number n);

}  // namespace play::StringFormatForNumber

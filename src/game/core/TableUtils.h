#pragma once
// List helpers of the puzzle core.
#include "game/core/RandomSource.h"

#include <utility>
#include <vector>

namespace core::TableUtils {

// Mixes the list in place and returns it: for k from its length down to 2, the item at
// position k is swapped with the item at a position drawn from 1 to k (positions from 1).
// A list of fewer than two items is left as it is and draws nothing.
template <typename T>
std::vector<T>& shuffle(std::vector<T>& list, RandomSource& random) {
    for (size_t k = list.size(); k >= 2; --k) {
        const size_t j = static_cast<size_t>(random.randomInt(static_cast<int>(k)));
        std::swap(list[k - 1], list[j - 1]);
    }
    return list;
}

}  // namespace core::TableUtils

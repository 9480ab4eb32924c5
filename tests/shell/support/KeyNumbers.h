#pragma once
// Registry keys by number, the unknown ones included: a key outside its table can only be
// made by a cast, and the registries must still refuse it.
#include "game/shell/SceneKeys.h"

#include <initializer_list>
#include <vector>

namespace shelltest {

template <class Key>
std::vector<Key> keysNumbered(std::initializer_list<int> numbers) {
    std::vector<Key> keys;
    for (int number : numbers) keys.push_back(static_cast<Key>(number));
    return keys;
}

}  // namespace shelltest

#pragma once
// One word's blocks as the block generator makes them: the word's own blocks and the decoys,
// mixed together, with where the separator falls among the answer slots.
#include <string>
#include <vector>

namespace core {

struct WordBlockEntry {
    std::string character;  // the block's letters, upper case
    int dockType = 0;       // DockType: K_GOOD_DOCK or K_BAD_DOCK
    int index = -1;         // position in the word from 1; -1 for a decoy
    bool operator==(const WordBlockEntry&) const = default;
};

struct WordBlockSet {
    std::vector<WordBlockEntry> word;  // at most K_MAX_BLOCKS entries, shuffled
    int numberOfBlock = 0;             // the word's own blocks = answer slots
    int separatorIndex = 0;            // 0, or the slot of the first block after the separator
    std::string separatorType = "none";
};

}  // namespace core

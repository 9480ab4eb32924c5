#pragma once
// The one random source of the game. The app owns a single generator, seeded once per launch
// with the time in whole seconds; every draw of the puzzle core (block sizes, word choice,
// decoys, shuffles, the installation identifier) goes through it, so a test can fix the seed
// or script the draws.

namespace core {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A whole number drawn uniformly from 1 to n. n must be at least 1.
    virtual int randomInt(int n) = 0;

    // A whole number drawn uniformly from low to high, both included (low <= high).
    int randomRange(int low, int high) { return low - 1 + randomInt(high - low + 1); }
};

}  // namespace core

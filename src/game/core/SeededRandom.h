#pragma once
// The app's generator: a Mersenne twister with an unbiased draw of our own, so that a seed
// gives the same sequence with every standard library.
#include "game/core/RandomSource.h"

#include <cstdint>
#include <random>

namespace core {

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed) : engine_(seed) {}

    // The seed the game uses at start-up: the current time in whole seconds.
    static uint32_t timeSeed();

    // Throws std::invalid_argument when n < 1.
    int randomInt(int n) override;

private:
    std::mt19937 engine_;
};

}  // namespace core

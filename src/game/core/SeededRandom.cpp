#include "game/core/SeededRandom.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace core {

uint32_t SeededRandom::timeSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

int SeededRandom::randomInt(int n) {
    if (n < 1) throw std::invalid_argument("randomInt needs n >= 1, got " + std::to_string(n));
    // Rejection sampling: draws above the last whole multiple of n are thrown away, so that
    // every value keeps the same chance.
    const uint64_t range = static_cast<uint64_t>(n);
    const uint64_t span = uint64_t{std::mt19937::max()} + 1;
    const uint64_t limit = span - span % range;
    uint64_t draw = 0;
    do {
        draw = engine_();
    } while (draw >= limit);
    return static_cast<int>(draw % range) + 1;
}

}  // namespace core

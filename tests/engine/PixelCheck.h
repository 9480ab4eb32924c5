#pragma once
// Pixel comparisons for screenshot tests: blending and colour modulation round a channel by a
// unit or two, so colours are compared within a tolerance per channel.
#include <gtest/gtest.h>

#include <cstdlib>

namespace engine::testpixels {

inline unsigned rgb(int r, int g, int b) { return (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b); }

inline int channel(unsigned color, int shift) { return int((color >> shift) & 0xFF); }

inline ::testing::AssertionResult near(unsigned got, unsigned want, int tolerance = 3) {
    for (int shift : {16, 8, 0})
        if (std::abs(channel(got, shift) - channel(want, shift)) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "got 0x" << got << ", want 0x" << want;
    return ::testing::AssertionSuccess();
}

}  // namespace engine::testpixels

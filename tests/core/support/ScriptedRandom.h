#pragma once
// A random source that answers from a script, so that a test decides every draw. It fails the
// test when a draw is out of range, and when the script runs out it answers from a fixed seed.
#include "game/core/RandomSource.h"
#include "game/core/SeededRandom.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace coretest {

class ScriptedRandom : public core::RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> script = {}) : script_(script.begin(), script.end()) {}

    void push(int value) { script_.push_back(value); }

    int randomInt(int n) override {
        bounds.push_back(n);
        if (script_.empty()) return fallback_.randomInt(n);
        const int value = script_.front();
        script_.pop_front();
        EXPECT_GE(value, 1) << "scripted draw below 1";
        EXPECT_LE(value, n) << "scripted draw above the bound " << n;
        return value;
    }

    size_t left() const { return script_.size(); }

    std::vector<int> bounds;  // the n of every draw, in order

private:
    std::deque<int> script_;
    core::SeededRandom fallback_{12345};
};

}  // namespace coretest

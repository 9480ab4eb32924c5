// The count of home screen shows behind the tip hand: the first four shows only, and what a
// damaged or odd "tips" file counts as.
#include "app/support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

TEST(TipsSetting, TheHandShowsOnTheFirstFourShowsEverAndTheCountGoesOn) {
    apptest::GameHarness game;
    std::vector<bool> shown;
    for (int show = 0; show < 6; ++show) shown.push_back(game.app.tips.shouldDisplayTips());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(game.documentJson("tips"), core::Json::parse(R"({"visits": 5, "rated": "no"})"));
}

TEST(TipsSetting, WhatAStoredFileCountsAs) {
    struct Case {
        const char* stored;
        bool shows;
        const char* after;
    };
    for (const Case c : {
             Case{R"({"visits": 2, "rated": "no"})", true, R"({"visits": 3, "rated": "no"})"},
             Case{R"({"visits": 3, "rated": "no"})", false, R"({"visits": 4, "rated": "no"})"},
             Case{R"({"visits": 12.0, "rated": "yes"})", false, R"({"visits": 13, "rated": "yes"})"},
             Case{R"({"visits": -1})", true, R"({"visits": 0, "rated": "no"})"},
             // Damaged or of another type: the fresh record.
             Case{"{broken", true, R"({"visits": 0, "rated": "no"})"},
             Case{"[]", true, R"({"visits": 0, "rated": "no"})"},
             Case{R"("tips")", true, R"({"visits": 0, "rated": "no"})"},
             // A mistyped count starts afresh; the rest of the record stays.
             Case{R"({"visits": "7", "rated": "no", "seen": [1]})", true, R"({"visits": 0, "rated": "no", "seen": [1]})"},
             Case{R"({"visits": 2.5, "rated": "no"})", true, R"({"visits": 0, "rated": "no"})"},
             Case{R"({"visits": 9223372036854775807, "rated": "no"})", false,
                  R"({"visits": 9223372036854775807, "rated": "no"})"},
         }) {
        apptest::GameHarness game;
        game.writeDocument("tips", c.stored);
        EXPECT_EQ(game.app.tips.shouldDisplayTips(), c.shows) << c.stored;
        EXPECT_EQ(game.documentJson("tips"), core::Json::parse(c.after)) << c.stored;
    }
}

}  // namespace

// The rating prompt: visits counted in "ratingdata", the prompt on the fourth visit and every
// third after it until the player agrees, the store page on agreeing.
#include "online/support/OnlineWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The count starts at 0 on the first visit and rises to 2 on the third; the next visit sets it
// back to 0 and prompts unless the player has agreed. From then on three visits make a round,
// hence prompts at 4, 7 and 10.
TEST(Rating, PromptsOnTheFourthVisitAndEveryThirdAfterUntilThePlayerAgrees) {
    struct Case {
        const char* name;
        const char* stored;           // "ratingdata" before the first visit, or none
        int visits;
        std::vector<int> answers;     // the button chosen at each prompt, in turn
        std::vector<int> promptedAt;  // the visits (from 1) that prompt
        const char* record;           // "ratingdata" after the last visit
    };
    // After agreeing at visit 4 the count keeps turning without a prompt: 0 at visit 4, 1, 2, 0
    // again at visit 7, then 1 and 2, which is the record after nine visits. The "since" field
    // shows that fields the prompt does not use survive the rewriting.
    const Case cases[] = {
        {"first visit ever", nullptr, 1, {}, {}, R"({"visits":0,"rated":"no"})"},
        {"three visits", nullptr, 3, {}, {}, R"({"visits":2,"rated":"no"})"},
        {"declined every time", nullptr, 10, {1, 1, 1}, {4, 7, 10}, R"({"visits":0,"rated":"no"})"},
        {"agreed at the first prompt", nullptr, 9, {0}, {4}, R"({"visits":2,"rated":"yes"})"},
        {"agreed at the second prompt", nullptr, 8, {1, 0}, {4, 7}, R"({"visits":1,"rated":"yes"})"},
        {"stored count goes on", R"({"visits":1,"rated":"no","since":"1.0"})", 2, {1}, {2},
         R"({"visits":0,"rated":"no","since":"1.0"})"},
        {"already rated", R"({"visits":2,"rated":"yes"})", 2, {}, {}, R"({"visits":1,"rated":"yes"})"},
        {"fields missing", R"({})", 4, {1}, {4}, R"({"visits":0,"rated":"no"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        onlinetest::OnlineWorld world;
        if (c.stored) world.writeDocument("ratingdata", c.stored);
        // Answers are queued before the first visit and used one per prompt, so a case needs as
        // many answers as prompts.
        for (int answer : c.answers) world.fakes.system.answerNextAlert(answer);
        std::vector<int> promptedAt;
        for (int visit = 1; visit <= c.visits; ++visit) {
            // A prompt is noticed by the number of alerts growing during the call, before the
            // answer is delivered.
            const size_t before = world.fakes.system.alerts().size();
            world.app->rating.visitCounter();
            if (world.fakes.system.alerts().size() > before) promptedAt.push_back(visit);
            world.settle();  // the answer comes back
        }
        EXPECT_EQ(promptedAt, c.promptedAt);
        // Compared as parsed JSON, so the order of the fields does not matter.
        EXPECT_EQ(world.documentJson("ratingdata"), core::Json::parse(c.record));
        // Button 0 is the agreeing one, as the button order in the next test shows. The store page
        // is expected exactly once, however many visits follow.
        const bool agreed = std::find(c.answers.begin(), c.answers.end(), 0) != c.answers.end();
        EXPECT_EQ(world.fakes.system.openedUrls(),
                  agreed ? std::vector<std::string>{world.app->settings.storeUrl} : std::vector<std::string>{});
    }
}

TEST(Rating, ThePromptSpeaksTheChosenLanguage) {
    onlinetest::OnlineWorld world;  // an English device
    game::App& app = *world.app;
    app.selection.modeSelected = "fr";
    // A stored count of 2 makes the very next visit prompt.
    world.writeDocument("ratingdata", R"({"visits":2,"rated":"no"})");
    app.rating.visitCounter();
    ASSERT_EQ(world.fakes.system.alerts().size(), 1u);
    const auto& alert = world.fakes.system.alerts()[0];
    const auto fr = [&](const char* key) { return app.localization.getTextWithLanguage(key, "fr"); };
    EXPECT_EQ(alert.title, fr("rating.alert.title"));
    EXPECT_EQ(alert.message, fr("rating.alert.description"));
    EXPECT_EQ(alert.buttons, (std::vector<std::string>{fr("rating.alert.button.comfirm"), fr("rating.alert.button.cancel")}));
    // Guards the checks above: if the French title equalled the one in the device's language, they
    // would pass in either language.
    EXPECT_NE(alert.title, app.localization.getText("rating.alert.title"));
}

}  // namespace

// The support e-mail: addressed to the support address, in the device language, with the
// game's version, the device and the last recorded state below the line.
#include "online/support/OnlineWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The body as the player's mail form receives it, with the fake device's description.
std::string expectedBody(const game::App& app, const char* latestState) {
    // Looks a label up without naming a language, so the expected body follows the language the
    // app itself is using; the French test below reuses the helper unchanged.
    const auto t = [&](const char* key) { return app.localization.getText(key); };
    // The tests compare the body whole, so the order of the labels and each line break count. The
    // version, platform and model values are those of the fake device and must change with it.
    std::string body = "\n\n\n" + std::string(30, '-') + "\n" + t("home.email.aboveText") + "\n\n" +
                       t("home.email.buildVersion") + ": 1.0.0\n" + t("home.email.platformName") + ": Linux\n" +
                       t("home.email.platformVersion") + ": 6.1\n" + t("home.email.model") + ": iPhone\n" +
                       t("home.email.architectureInfo") + ": x86_64\n";
    // Null means no such line at all, not a label with nothing after it. The label is fixed text
    // here, not a localization key.
    if (latestState) body += std::string("Latest State: ") + latestState + "\n";
    return body;
}

TEST(Email, CarriesTheLatestStateWithTheStoredErrorMarkers) {
    struct Case {
        const char* name;
        const char* latestState;  // "NewGameState/latestState", or none
        const char* errorState;   // "errorStateFile", or none
        const char* line;         // what follows "Latest State: ", or no such line
    };
    // In the second case the stored markers "none" and "none" give way to "playground" and
    // "saveGameState", and the category state holding CHAT becomes {}. The expected lines list
    // their keys alphabetically whatever the stored order, because the comparison is on text.
    const Case cases[] = {
        {"nothing recorded yet", nullptr, nullptr, nullptr},
        {"error markers copied, the category's state emptied",
         R"({"categoryIndex":3,"userUID":"A1","errorScene":"none","errorFunction":"none","categoryState":{"wordToGuess":"CHAT"}})",
         R"({"errorScene":"playground","errorFunction":"saveGameState"})",
         R"({"categoryIndex":3,"categoryState":{},"errorFunction":"saveGameState","errorScene":"playground","userUID":"A1"})"},
        {"no error-state file", R"({"errorScene":"home","errorFunction":"none","extra":true})", nullptr,
         R"({"errorFunction":"none","errorScene":"home","extra":true})"},
        {"a marker the error-state file lacks goes", R"({"errorScene":"home","errorFunction":"saveLatestState"})",
         R"({"errorScene":"setting"})", R"({"errorScene":"setting"})"},
        {"a damaged error-state file is set aside and the fresh markers taken", R"({"errorScene":"home"})", "nope",
         R"({"errorFunction":"none","errorScene":"none"})"},
        {"an unreadable latest state is left out", "{oops", R"({"errorScene":"x","errorFunction":"y"})", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        onlinetest::OnlineWorld world;
        // A null member writes nothing, so the document is absent rather than empty.
        if (c.latestState) world.writeDocument("NewGameState/latestState", c.latestState);
        if (c.errorState) world.writeDocument("errorStateFile", c.errorState);
        world.app->email.sendEmail();
        // Stops the test here when no form was opened, since the next line reads the first one.
        ASSERT_EQ(world.fakes.system.mailForms().size(), 1u);
        EXPECT_EQ(world.fakes.system.mailForms()[0].body, expectedBody(*world.app, c.line));
        // For the damaged file this also shows that a new document stands in the place of the one
        // set aside.
        EXPECT_EQ(world.document("errorStateFile").has_value(), c.errorState != nullptr);  // never made here
        // The conversion to std::string compares the characters; comparing the two pointers would
        // not.
        if (c.errorState && std::string(c.errorState) == "nope") {
            EXPECT_EQ(world.document("errorStateFile.unreadable"), "nope");
        }
        if (c.latestState && !c.line) {
            EXPECT_TRUE(world.lines.sawContaining("support e-mail: NewGameState/latestState left out"));
        }
    }
}

// The device is French and the content language English, so a mail written in the wrong one of the
// two fails.
TEST(Email, GoesToTheSupportAddressInTheDeviceLanguage) {
    onlinetest::OnlineWorld world;
    // The language is set before launch(), and the app that launch() returns is the one used from
    // here on.
    world.fakes.device.preferredLanguage = "fr";
    game::App& app = world.launch();
    app.selection.modeSelected = "en";  // the content language does not count
    app.email.sendEmail();
    ASSERT_EQ(world.fakes.system.mailForms().size(), 1u);
    const auto& mail = world.fakes.system.mailForms()[0];
    EXPECT_EQ(mail.to, std::vector<std::string>{app.settings.supportEmail});
    EXPECT_EQ(mail.subject, app.localization.getTextWithLanguage("home.email.subject", "fr"));
    // The whole-body check below takes its labels from the app's own choice of language, so this
    // line is what pins that choice to French.
    EXPECT_NE(mail.body.find(app.localization.getTextWithLanguage("home.email.aboveText", "fr")), std::string::npos);
    EXPECT_EQ(mail.body, expectedBody(app, nullptr));
}

}  // namespace

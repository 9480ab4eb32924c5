/*
 * Checks how texts are loaded from a list of language files and looked up by key, either in the
 * device language or in a language named by the caller. Each test writes resource files first and
 * then calls init, which reads the list and settles the device language from the given setting.
 * Lookups differ in how they report a missing text: by an exception, an empty optional or the word
 * "unknown". Bad entries in the files must cost only themselves, and a last test runs the same
 * loading over the real resource folder.
 */
#include "core/support/StoreWorld.h"
#include "engine/display/Display.h"
#include "engine/testing/MonospaceText.h"
#include "game/shell/SharedLocalization.h"

#include <gtest/gtest.h>

namespace {

using shell::LocalizationError;
using shell::SharedLocalization;

// The key "only.en" is left out of the French table on purpose, so that tests can ask for a text
// that exists in one language and is missing in the other.
const char* kEnglish = R"({"name":"en","strings":{"home.play":"PLAY","rank1":"Beginner","only.en":"here"}})";
const char* kFrench = R"({"name":"fr","strings":{"home.play":"JOUER","rank1":"Débutant"}})";

// StoreWorld is a base class and so is constructed before localization, which takes the store and
// log inherited from it.
class Localization : public ::testing::Test, protected coretest::StoreWorld {
protected:
    SharedLocalization localization{store, log};

    // Writes straight into the folder the store reads resources from. It has to run before init
    // for the text to be picked up.
    void resource(const std::string& name, const std::string& text) { temp.write("resource/" + name, text); }

    void writeBothLanguages() {
        resource(SharedLocalization::K_LANGUAGES_FILE,
                 R"(["assets/languages/english.json","assets/languages/french.json"])");
        resource("assets/languages/english.json", kEnglish);
        resource("assets/languages/french.json", kFrench);
    }
};

// The setting is compared exactly, with no folding of case, accents or region: "Français" gives
// "fr", while "FR", "francais" and "fr-FR" all give "en", as does an empty setting.
TEST_F(Localization, DeviceLanguageIsFrenchOnlyForTheThreeExactSettings) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"fr", "fr"}, {"français", "fr"}, {"Français", "fr"}, {"fr-FR", "en"}, {"FR", "en"},
        {"en", "en"}, {"", "en"}, {"francais", "en"}, {"de", "en"}};
    for (const auto& [setting, language] : cases) {
        EXPECT_EQ(SharedLocalization::deviceLanguageOf(setting), language) << setting;
    }
}

TEST_F(Localization, ContentLanguageAndDeviceLanguageAreLookedUpApart) {
    writeBothLanguages();
    localization.init("en-GB");
    EXPECT_EQ(localization.currentLanguage(), "en");
    // The device language is "en" here, yet naming "fr" reaches the French table: both tables stay
    // loaded, whichever language is current.
    EXPECT_EQ(localization.getTextWithLanguage("home.play", "fr"), "JOUER");
    EXPECT_EQ(localization.getText("home.play"), "PLAY");
    EXPECT_TRUE(log.saw("Your current language is en-GB"));
    // A second init on the same object replaces the device language, so plain lookups switch to
    // French.
    localization.init("Français");
    EXPECT_EQ(localization.getText("rank1"), "Débutant");
}

TEST_F(Localization, MissingKeyFailsWithTheExactMessage) {
    writeBothLanguages();
    localization.init("fr");
    // Three ways to miss: the key is absent from the device language, absent from the named
    // language, or the named language was never loaded. None of them falls back to English,
    // although English has both keys.
    for (const auto& lookup : std::vector<std::function<std::string()>>{
             [&] { return localization.getText("only.en"); },
             [&] { return localization.getTextWithLanguage("only.en", "fr"); },
             [&] { return localization.getTextWithLanguage("home.play", "de"); }}) {
        try {
            lookup();
            ADD_FAILURE() << "found a missing text";
        } catch (const LocalizationError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message == "Key only.enis undefined" || message == "Key home.playis undefined") << message;
        }
    }
    // The same missing key, asked for through the lookups that do not throw: newTextString gives a
    // word to show and getString an empty optional. With "en" named, getString finds the English
    // text, so the key is missing only in French.
    EXPECT_EQ(localization.newTextString("only.en"), "unknown");
    EXPECT_EQ(localization.newTextString("home.play"), "JOUER");
    EXPECT_EQ(localization.getString("only.en", std::string("en")), "here");
    EXPECT_FALSE(localization.getString("only.en").has_value());
}

TEST_F(Localization, NewTextShowsTheDeviceLanguageOrUnknownWhereAsked) {
    writeBothLanguages();
    localization.init("fr");
    const engine::Display display{engine::ContentArea::forScreen(640, 1136), engine::ImageFiles("", 2),
                                  std::make_shared<engine::harness::MonospaceText>()};
    struct Case {
        const char* key;
        const char* shown;
    };
    // "only.en" exists in English but the device language is French, so it shows "unknown" just
    // like a key found nowhere. The text object is still created, with its position and font as
    // asked.
    for (const Case c : {Case{"home.play", "JOUER"}, Case{"only.en", "unknown"}, Case{"no.such.key", "unknown"}}) {
        auto text = localization.newText(display, c.key, 12, 34, "Nexa Bold", 12);
        ASSERT_NE(text, nullptr) << c.key;
        EXPECT_EQ(text->text(), c.shown) << c.key;
        EXPECT_EQ(text->x, 12) << c.key;
        EXPECT_EQ(text->y, 34) << c.key;
        EXPECT_EQ(text->font(), "Nexa Bold") << c.key;
        EXPECT_EQ(text->fontSize(), 12) << c.key;
    }
}

// The usable files stand first and last in the list, so the test fails if loading stops at a bad
// entry. Between them are a file cut short, a file that does not exist, a number in place of a
// path, and a table whose only value is no text.
TEST_F(Localization, UnreadableLanguageFilesAreSkipped) {
    resource(SharedLocalization::K_LANGUAGES_FILE,
             R"(["assets/languages/french.json","assets/languages/broken.json","assets/languages/missing.json",
                 7,"assets/languages/wrongform.json","assets/languages/english.json"])");
    resource("assets/languages/english.json", kEnglish);
    resource("assets/languages/french.json", kFrench);
    resource("assets/languages/broken.json", R"({"name":"de","strings":{)");
    resource("assets/languages/wrongform.json", R"({"name":"de","strings":{"a":1}})");
    localization.init("en");
    EXPECT_EQ(localization.getTextWithLanguage("home.play", "en"), "PLAY");
    EXPECT_EQ(localization.getTextWithLanguage("home.play", "fr"), "JOUER");
    EXPECT_FALSE(localization.getString("a", std::string("de")).has_value());
}

// The bad values stand between good ones: "rank3" must still load after the number and the null.
// Both bad keys then behave as if they were missing, and the number is reported in the log with
// its file and key.
TEST_F(Localization, AStringThatIsNoTextCostsOnlyItsKey) {
    resource(SharedLocalization::K_LANGUAGES_FILE, R"(["assets/languages/english.json"])");
    resource("assets/languages/english.json",
             R"({"name":"en","strings":{"home.play":"PLAY","rank1":7,"rank2":null,"rank3":"Expert"}})");
    localization.init("en");
    EXPECT_EQ(localization.getText("home.play"), "PLAY");
    EXPECT_EQ(localization.getText("rank3"), "Expert");
    EXPECT_EQ(localization.newTextString("rank1"), "unknown");
    EXPECT_FALSE(localization.getString("rank2").has_value());
    EXPECT_TRUE(log.saw("the language file assets/languages/english.json gives \"rank1\" no text (number); skipping "
                        "that key"));
}

TEST_F(Localization, WithoutALanguagesFileTheDictionaryIsEmpty) {
    localization.init("en");
    EXPECT_FALSE(localization.getString("home.play").has_value());
    // This list file exists and parses, but holds an object where a list is expected. It gives the
    // same result as having no file.
    resource(SharedLocalization::K_LANGUAGES_FILE, R"({"not":"a list"})");
    localization.init("en");
    EXPECT_FALSE(localization.getString("home.play").has_value());
}

// Built by hand instead of on the fixture, because the store must read the real resource folder
// and not texts written by the test.
TEST(LocalizationContent, TheShippedTextsLoadWithEveryRankTitle) {
    coretest::TempFolder temp;
    coretest::FolderFileStore files{temp.path()};
    // The link below needs this name to be free, as a symlink cannot be created over an existing
    // entry.
    std::filesystem::remove(temp.path() / "resource");
    std::filesystem::create_directory_symlink(QUORVANE_RESOURCE_DIR, temp.path() / "resource");
    coretest::RecordingLog log;
    coretest::RecordingAnalytics analytics;
    core::ErrorStateTrackingHelper errors{files, log};
    core::loadsave store{files, analytics, log, errors};
    SharedLocalization localization{store, log};
    localization.init("en");
    // A missing key makes getTextWithLanguage throw, so getting through "rank1" to "rank13"
    // without an exception proves that each title exists in both languages.
    for (int rank = 1; rank <= 13; ++rank) {
        const std::string key = "rank" + std::to_string(rank);
        EXPECT_NO_THROW(localization.getTextWithLanguage(key, "en")) << key;
        EXPECT_NO_THROW(localization.getTextWithLanguage(key, "fr")) << key;
    }
}

}  // namespace

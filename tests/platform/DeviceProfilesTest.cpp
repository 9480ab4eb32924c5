/*
 * Checks how a desktop run poses as a device: which screen and model a profile name selects, which
 * language applies, and how large the window becomes. A profile found by name goes into
 * describe(), which joins it with optional size and language overrides and takes the language from
 * the locale variables when none is given. Those variables are read through an EnvLookup, which
 * the tests back with a map so that the results do not depend on the machine's own environment.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/desktop/DeviceProfiles.h"

using namespace engine;

namespace {

// The lambda holds its own copy of the map, so the lookup stays valid after the argument is gone.
// An absent name gives nullopt, which differs from a variable set to an empty string, so a test
// can express both.
EnvLookup envOf(std::map<std::string, std::string> values) {
    return [values](const char* name) -> std::optional<std::string> {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

TEST(DeviceProfiles, CoverTheScreensTheLayoutsTellApart) {
    struct Case {
        const char* name;
        const char* model;
        PixelSize pixels;
    };
    const Case cases[] = {
        {"iphone-sd", "iPhone", {320, 480}},   {"iphone-hd", "iPhone", {640, 960}},
        {"iphone-tall", "iPhone", {640, 1136}}, {"ipad", "iPad", {768, 1024}},
        {"IPAD", "iPad", {768, 1024}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto profile = DeviceProfiles::find(c.name);
        ASSERT_TRUE(profile.has_value());
        EXPECT_EQ(profile->model, c.model);
        EXPECT_EQ(profile->pixels, c.pixels);
    }
    // A name has to match in full, though not in case: IPAD found the iPad above, but the prefix
    // shared by three profiles finds nothing.
    EXPECT_FALSE(DeviceProfiles::find("iphone").has_value());
    // The default stands for a phone that is neither of the named models.
    EXPECT_NE(DeviceProfiles::standard().model.rfind("iP", 0), 0u);
    EXPECT_GT(DeviceProfiles::standard().pixels.height, DeviceProfiles::standard().pixels.width);
}

TEST(DeviceProfiles, TakeTheLanguageCodeOfTheLocale) {
    // In these cases the code is the part before the first "_", "." or "@", in lower case, so
    // FR_ca.utf8 gives fr. C, POSIX and the empty string name no language and give nullopt.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"fr_FR.UTF-8", "fr"}, {"en_GB", "en"}, {"de", "de"}, {"FR_ca.utf8", "fr"}, {"sr@latin", "sr"},
        {"C.UTF-8", std::nullopt}, {"C", std::nullopt}, {"POSIX", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [locale, language] : cases) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(DeviceProfiles::languageOfLocale(locale), language);
    }
}

TEST(DeviceProfiles, ThePreferredLanguageFollowsTheLocaleVariablesInOrder) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* language;
    };
    // LC_MESSAGES and LC_ALL both win over LANG, but an empty LC_ALL counts as unset, so LANG
    // still gives fr. When no variable names a language, as with C.UTF-8, the answer is en.
    const Case cases[] = {
        {{}, "en"},
        {{{"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}}, "de"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}}, "en"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", ""}}, "fr"},
        {{{"LANG", "C.UTF-8"}}, "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.env));
        EXPECT_EQ(DeviceProfiles::preferredLanguage(envOf(c.env)), c.language);
    }
}

TEST(DeviceProfiles, DescribeTheDeviceWithTheCommandLineOverrides) {
    const auto tall = *DeviceProfiles::find("iphone-tall");
    const auto env = envOf({{"LANG", "fr_FR.UTF-8"}});
    const DeviceInfo plain = DeviceProfiles::describe(tall, std::nullopt, std::nullopt, "1.2.3", env);
    EXPECT_EQ(plain.model, "iPhone");
    EXPECT_EQ(plain.pixelWidth, 640);
    EXPECT_EQ(plain.pixelHeight, 1136);
    EXPECT_EQ(plain.preferredLanguage, "fr");
    EXPECT_EQ(plain.buildVersion, "1.2.3");
    EXPECT_EQ(plain.environment, "device");
    EXPECT_EQ(plain.platformName, "Linux");
    EXPECT_FALSE(plain.architecture.empty());
    // The overrides replace size and language separately from the model, which stays that of the
    // profile; "en" wins over the fr of the environment.
    const DeviceInfo sized = DeviceProfiles::describe(tall, PixelSize{1080, 1920}, "en", "1.2.3", env);
    EXPECT_EQ(sized.model, "iPhone");
    EXPECT_EQ(sized.pixelWidth, 1080);
    EXPECT_EQ(sized.pixelHeight, 1920);
    EXPECT_EQ(sized.preferredLanguage, "en");
}

TEST(DeviceProfiles, TheWindowKeepsTheScreenShapeAndFitsTheDesktop) {
    struct Case {
        PixelSize screen, usable, window;
    };
    // The tighter side sets one scale for both. For 640x1136 in 1920x1000 that is the height:
    // 1000/1136 is about 0.880, and 640 times that gives 563. For 640x960 in 400x2000 it is the
    // width: 400/640 is 0.625, which makes the height 600.
    const Case cases[] = {
        {{640, 1136}, {1920, 1000}, {563, 1000}},
        {{768, 1024}, {1920, 1080}, {768, 1024}},  // fits already: not scaled up
        {{320, 480}, {1920, 1080}, {320, 480}},
        {{640, 960}, {400, 2000}, {400, 600}},
        {{640, 960}, {0, 0}, {640, 960}},  // desktop size unknown
    };
    for (const auto& c : cases) {
        const PixelSize window = DeviceProfiles::windowFor(c.screen, c.usable);
        EXPECT_EQ(window, c.window) << c.screen.width << "x" << c.screen.height << " in " << c.usable.width << "x"
                                    << c.usable.height << " gave " << window.width << "x" << window.height;
    }
}

}  // namespace

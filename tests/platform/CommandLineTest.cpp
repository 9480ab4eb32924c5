/*
 * Checks the desktop command line by feeding argument lists to the parser and reading back either
 * its options or its error text. Two tables drive most of it: one of lines that must parse, with
 * the full set of options expected, and one of lines that must be refused, with a fragment of the
 * expected message. A result carries options on success and an error otherwise, so the tests look
 * at whether options are present before anything else. The last test covers the argc/argv form and
 * the usage text.
 */
#include <gtest/gtest.h>

#include "engine/desktop/CommandLine.h"

using namespace engine;

namespace {

TEST(CommandLine, UnderstandsEveryOptionInBothForms) {
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> dataDir;
        std::string device;
        std::optional<PixelSize> size;
        std::optional<std::string> language;
        bool help;
    };
    // The empty first line fixes the defaults: the phone device, no help, and nothing set for
    // folder, size or language. Device names and language codes come back in lower case, the size
    // accepts a capital X, and a repeated option takes its last value, so "--lang=en --lang fr"
    // gives "fr".
    const Case cases[] = {
        {{}, std::nullopt, "phone", std::nullopt, std::nullopt, false},
        {{"--data-dir", "/tmp/p2"}, "/tmp/p2", "phone", std::nullopt, std::nullopt, false},
        {{"--data-dir=/tmp/p3"}, "/tmp/p3", "phone", std::nullopt, std::nullopt, false},
        {{"--device", "iPad"}, std::nullopt, "ipad", std::nullopt, std::nullopt, false},
        {{"--device=iphone-sd", "--size", "640x1136"}, std::nullopt, "iphone-sd", PixelSize{640, 1136}, std::nullopt,
         false},
        {{"--size=768X1024"}, std::nullopt, "phone", PixelSize{768, 1024}, std::nullopt, false},
        {{"--lang", "FR"}, std::nullopt, "phone", std::nullopt, "fr", false},
        {{"--lang=en", "--lang", "fr"}, std::nullopt, "phone", std::nullopt, "fr", false},
        {{"--help"}, std::nullopt, "phone", std::nullopt, std::nullopt, true},
        {{"-h", "--device", "iphone-tall"}, std::nullopt, "iphone-tall", std::nullopt, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const auto result = CommandLine::parse(c.args);
        // Must be an ASSERT: the lines below dereference the options, which are empty after a
        // refusal.
        ASSERT_TRUE(result.options.has_value()) << result.error;
        EXPECT_EQ(result.error, "");
        EXPECT_EQ(result.options->dataDir, c.dataDir);
        EXPECT_EQ(result.options->device.name, c.device);
        EXPECT_EQ(result.options->size, c.size);
        EXPECT_EQ(result.options->language, c.language);
        EXPECT_EQ(result.options->help, c.help);
    }
}

TEST(CommandLine, SaysWhatIsWrongWithABadLine) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // The mentions are fragments looked up inside the message, so wording around them may change.
    // The sizes cover a missing part, a zero, a sign, a third part, a number too large and a stray
    // space.
    const Case cases[] = {
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--data-dir="}, "needs a folder"},
        {{"--device", "nokia"}, "unknown device \"nokia\" (known: phone, iphone-sd"},
        {{"--size", "640"}, "WIDTHxHEIGHT"},
        {{"--size", "0x480"}, "WIDTHxHEIGHT"},
        {{"--size", "-640x480"}, "WIDTHxHEIGHT"},
        {{"--size", "640x480x2"}, "WIDTHxHEIGHT"},
        {{"--size", "99999x480"}, "WIDTHxHEIGHT"},
        {{"--size", "640 x480"}, "WIDTHxHEIGHT"},
        {{"--lang", "french"}, "--lang takes a language code"},
        {{"--lang", "f1"}, "--lang takes a language code"},
        {{"--lang"}, "--lang needs a value"},
        {{"--fullscreen"}, "unknown argument \"--fullscreen\""},
        {{"level3"}, "unknown argument \"level3\""},
        {{"--help=yes"}, "--help takes no value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const auto result = CommandLine::parse(c.args);
        EXPECT_FALSE(result.options.has_value());
        EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
    }
}

TEST(CommandLine, ReadsArgvWithoutTheProgramNameAndListsTheOptionsInItsUsage) {
    const char* argv[] = {"quorvane", "--device", "iphone-hd"};
    // The count of 3 includes the program name. If that name were parsed too, it would be refused
    // as an unknown argument, like "level3" above.
    const auto result = CommandLine::parse(3, argv);
    ASSERT_TRUE(result.options.has_value());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(result.options->device.pixels, (PixelSize{640, 960}));
    const std::string usage = CommandLine::usage("quorvane");
    for (const char* option : {"--data-dir", "--device", "--size", "--lang", "--help", "iphone-tall"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace

// The levelled log, the device's screen tests and the fonts.
#include "game/shell/Device.h"
#include "game/shell/FontUtils.h"
#include "game/shell/VRKLog.h"
#include "shell/support/ShellWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using shell::VRKLog;

// The table fixes the order of the levels as K_INFO, then K_ERROR, then K_DEBUG. A log at K_INFO
// therefore drops errors, which the second case expects, while one at K_DEBUG prints info messages
// too.
TEST(VRKLog, AMessagePrintsWhenItsLevelIsAtMostTheCurrentOne) {
    struct Case {
        int current, message;
        bool printed;
    };
    const std::vector<Case> cases = {
        {VRKLog::K_INFO, VRKLog::K_INFO, true},   {VRKLog::K_INFO, VRKLog::K_ERROR, false},
        {VRKLog::K_INFO, VRKLog::K_DEBUG, false}, {VRKLog::K_ERROR, VRKLog::K_ERROR, true},
        {VRKLog::K_ERROR, VRKLog::K_DEBUG, false}, {VRKLog::K_DEBUG, VRKLog::K_DEBUG, true},
        {VRKLog::K_DEBUG, VRKLog::K_INFO, true},
    };
    for (const auto& c : cases) {
        // A fresh sink for each case keeps a line printed by an earlier case from satisfying
        // saw().
        shelltest::LogLines lines;
        VRKLog log{lines.sink(), c.current};
        log.log(c.message, "message");
        EXPECT_EQ(lines.saw("message"), c.printed) << c.current << " " << c.message;
    }
}

TEST(VRKLog, ANormalRunPrintsInfoButNeitherDebugNorDumps) {
    shelltest::LogLines lines;
    // No level is passed here, so the test also pins the constructor's default.
    VRKLog log{lines.sink()};
    EXPECT_EQ(log.level(), VRKLog::K_INFO);
    log.debug("debug line");
    log.dump({{"points", 3}});
    log.info("info line");
    log.print("console line");
    // Comparing the whole list checks order as well as absence: a stray debug line or dump would
    // make it longer.
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"info line", "console line"}));
}

TEST(VRKLog, AtTheDebugLevelARecordIsPrettyPrinted) {
    shelltest::LogLines lines;
    VRKLog log{lines.sink(), VRKLog::K_DEBUG};
    // The byte C3 opens a two-byte UTF-8 character whose second byte is missing, so the dump has
    // to cope with text that is not valid UTF-8.
    log.dump({{"points", 3}, {"word", std::string("caf\xC3", 4)}});  // a cut UTF-8 sequence
    // The record spans several text lines but must reach the sink in a single call, hence one
    // entry that contains newlines.
    ASSERT_EQ(lines.lines.size(), 1u);
    EXPECT_NE(lines.lines[0].find("\n"), std::string::npos);
    EXPECT_NE(lines.lines[0].find("\"points\": 3"), std::string::npos);
}

TEST(Device, TheThreeScreenTests) {
    struct Case {
        const char* model;
        int pixelHeight;
        bool sd, hd, tall;
    };
    // Heights 480 and 960 must match exactly, and the tall test starts just above 960: 959 meets
    // none of the three, 961 is already tall. The model must hold "iPhone" in that exact case,
    // with a suffix such as "10,3" allowed, so an iPad with 480 pixels fails all three.
    const std::vector<Case> cases = {
        {"iPhone", 1136, false, false, true}, {"iPhone", 960, false, true, false},
        {"iPhone", 480, true, false, false},  {"iPhone", 961, false, false, true},
        {"iPhone", 959, false, false, false}, {"iPhone10,3", 2436, false, false, true},
        {"iPhone", 0, false, false, false},   {"iPad", 480, false, false, false},
        {"iPad", 2048, false, false, false},  {"iPhon", 960, false, false, false},
        {"iphone", 960, false, false, false}, {"Linux desktop", 1136, false, false, false},
        {"", 480, false, false, false},
    };
    for (const auto& c : cases) {
        engine::DeviceInfo info;
        info.model = c.model;
        info.pixelHeight = c.pixelHeight;
        const shell::Device device{info};
        EXPECT_EQ(device.isIphoneSd(), c.sd) << c.model << " " << c.pixelHeight;
        EXPECT_EQ(device.isIphoneHd(), c.hd) << c.model << " " << c.pixelHeight;
        EXPECT_EQ(device.isIphone5(), c.tall) << c.model << " " << c.pixelHeight;
    }
}

TEST(Device, ReadsTheDeviceAtEachCall) {
    engine::DeviceInfo info{"iPhone", "Linux", "6", "x86_64", "1", "device", "en", 320, 480};
    const shell::Device device{info};
    EXPECT_TRUE(device.isIphoneSd());
    // The same Device must now answer for 1136 pixels, so it has to look at the caller's
    // DeviceInfo and not at a copy. That info must therefore outlive the Device.
    info.pixelHeight = 1136;
    EXPECT_FALSE(device.isIphoneSd());
    EXPECT_TRUE(device.isIphone5());
}

TEST(FontUtils, TheTwoGameFontsAreShippedInTheResourceFolder) {
    EXPECT_STREQ(shell::FontUtils::gameFont_bold, "Nexa Bold");
    EXPECT_STREQ(shell::FontUtils::gameFont_light, "Nexa Light");
    for (const auto& font : shell::FontUtils::fontFiles) {
        const auto file = std::filesystem::path(QUORVANE_RESOURCE_DIR) / font.file;
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << font.name << ": " << file;
        // The size floor catches an empty or stub file that would pass the existence check.
        EXPECT_GT(std::filesystem::file_size(file), 10000u) << font.name;
    }
    // Guards against both fonts being mapped to one file, which the loop above would accept.
    EXPECT_STRNE(shell::FontUtils::fontFiles[0].file, shell::FontUtils::fontFiles[1].file);
}

}  // namespace

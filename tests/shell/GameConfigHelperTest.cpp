// The settings file: defaults on first use, the cache, the write-through, and files written by
// hand or by older versions.
#include "game/shell/GameConfigHelper.h"
#include "shell/support/ShellWorld.h"

#include <gtest/gtest.h>

namespace {

using shell::GameConfigHelper;

// GoogleTest builds a new fixture for each test, so the settings file and the helper's cache start
// out untouched every time.
class Settings : public ::testing::Test {
protected:
    shelltest::ShellWorld world;
    // Built from members of world, so world has to stay declared above it: members are constructed
    // in declaration order and destroyed in reverse.
    GameConfigHelper config{world.store, world.log};

    // Parses the document straight from the world instead of asking config, so a test can tell
    // what reached the file from what the cache answers.
    core::Json stored() const { return world.documentJson(GameConfigHelper::K_USER_DEFAULT); }
};

TEST_F(Settings, FirstUseWritesTheDefaults) {
    const core::Json expected = core::Json::parse(R"({"tutorial": 1, "notif": 0, "sound": 1, "music": 1, "ads": 1})");
    EXPECT_EQ(config.loadConfig(), expected);
    EXPECT_EQ(stored(), expected);
}

// Goes through doGetProp without a loadConfig before it: the first read alone has to create the
// file. A key that is not among the defaults, such as "volume", reads as nullopt and not as some
// fallback number.
TEST_F(Settings, FirstReadCreatesTheFileAndReadsEveryDefault) {
    const std::vector<std::pair<const char*, core::Number>> cases = {
        {GameConfigHelper::K_PROPERTY_TUTORIAL, 1}, {GameConfigHelper::K_PROPERTY_NOTIF, 0},
        {GameConfigHelper::K_PROPERTY_SOUND, 1},    {GameConfigHelper::K_PROPERTY_MUSIC, 1},
        {GameConfigHelper::K_PROPERTY_ADS, 1}};
    for (const auto& [key, value] : cases) EXPECT_EQ(config.doGetProp(key), value) << key;
    EXPECT_EQ(stored(), GameConfigHelper::defaults());
    EXPECT_EQ(config.doGetProp("volume"), std::nullopt);
}

TEST_F(Settings, ASetIsReadBackAtOnceAndWrittenThrough) {
    config.doSetProp(GameConfigHelper::K_PROPERTY_NOTIF, 1);
    EXPECT_EQ(config.doGetProp(GameConfigHelper::K_PROPERTY_NOTIF), 1);
    EXPECT_EQ(stored()["notif"], 1);
    EXPECT_EQ(stored()["tutorial"], 1);  // the rest of the object is kept
}

// Changes the file behind the helper's back. The first read caches tutorial 1 and notif 0, so both
// still read that way after the file says 0 and 1. Setting sound reloads the file, after which
// they read 0 and 1. The final file has three keys, since the text written by hand had no music or
// ads and a set does not add them.
TEST_F(Settings, ReadsComeFromTheCacheUntilTheNextSet) {
    EXPECT_EQ(config.doGetProp("tutorial"), 1);
    world.writeDocument(GameConfigHelper::K_USER_DEFAULT, R"({"tutorial": 0, "notif": 1})");
    EXPECT_EQ(config.doGetProp("tutorial"), 1);
    EXPECT_EQ(config.doGetProp("notif"), 0);
    config.doSetProp("sound", 0);  // reads the file afresh and refills the cache from it
    EXPECT_EQ(config.doGetProp("tutorial"), 0);
    EXPECT_EQ(config.doGetProp("notif"), 1);
    EXPECT_EQ(stored(), core::Json::parse(R"({"tutorial": 0, "notif": 1, "sound": 0})"));
}

// loadConfig returns the settings without filling the cache. The next read therefore goes to the
// file and finds the 0 written after the load, where a filled cache would have answered 1.
TEST_F(Settings, LoadConfigLeavesTheCacheEmpty) {
    config.loadConfig();
    world.writeDocument(GameConfigHelper::K_USER_DEFAULT, R"({"tutorial": 0})");
    EXPECT_EQ(config.doGetProp("tutorial"), 0);
}

// Defaults are written as a whole or not at all; they are not merged into a valid object. A file
// without "ads" reads as nullopt for it, and setting another key keeps it absent, so callers must
// handle nullopt even for known keys.
TEST_F(Settings, AnOlderFileKeepsLackingItsMissingKeys) {
    world.writeDocument(GameConfigHelper::K_USER_DEFAULT, R"({"tutorial": 0, "notif": 1, "sound": 1, "music": 1})");
    EXPECT_EQ(config.doGetProp(GameConfigHelper::K_PROPERTY_ADS), std::nullopt);
    config.doSetProp(GameConfigHelper::K_PROPERTY_MUSIC, 0);
    EXPECT_EQ(config.doGetProp(GameConfigHelper::K_PROPERTY_ADS), std::nullopt);
    EXPECT_FALSE(stored().contains("ads"));
}

TEST_F(Settings, ASetWithoutAKeyFailsAndWritesNothing) {
    // Only calls recorded after this point are checked. Other operations may occur during the
    // failed set, but none may be a write, and the settings file must not come into being.
    const size_t writesBefore = world.files.calls().size();
    try {
        config.doSetProp("", 1);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "proeperty soiuld not be nil");
    }
    for (size_t i = writesBefore; i < world.files.calls().size(); ++i) EXPECT_NE(world.files.calls()[i].operation, "write");
    EXPECT_FALSE(world.document(GameConfigHelper::K_USER_DEFAULT));
}

// One file text, the key asked for, and the outcome. In read, nullopt means the helper has no
// value for the key, which differs from a value of 0.
struct DamagedFile {
    const char* text;
    const char* key;
    std::optional<core::Number> read;  // what doGetProp gives for key
    const char* logged;                // part of the error line, or "" for none
};

// A known key of the wrong type falls back to its own default, so "notif": true reads as 0 while
// "music": 0.5 reads as 1, a fraction not being accepted. An unknown key has no default to fall
// back on and reads as nullopt. An empty object is valid: its missing keys give nullopt and no
// error line.
TEST_F(Settings, HandWrittenValuesReadAsTheirDefaultWithALoggedError) {
    const std::vector<DamagedFile> cases = {
        {R"({"tutorial": "yes"})", "tutorial", 1, "\"tutorial\" holds string"},
        {R"({"notif": true})", "notif", 0, "\"notif\" holds boolean"},
        {R"({"sound": [1]})", "sound", 1, "\"sound\" holds array"},
        {R"({"music": 0.5})", "music", 1, "\"music\" holds number"},
        {R"({"ads": 0.0})", "ads", 0, ""},           // a whole number written as a real
        {R"({"music": 1, "extra": "x"})", "extra", std::nullopt, "\"extra\" holds string"},
        {R"({"music": 1, "extra": 7})", "extra", 7, ""},  // unknown keys are kept as they are
        {R"([1, 0, 1])", "tutorial", 1, "holds array, not an object"},
        {R"("settings")", "notif", 0, "holds string, not an object"},
        {R"({})", "tutorial", std::nullopt, ""},
    };
    // Every case gets its own world and helper; otherwise a cached value or a log line from one
    // case could satisfy the checks of the next.
    for (const auto& c : cases) {
        shelltest::ShellWorld fresh;
        GameConfigHelper helper{fresh.store, fresh.log};
        fresh.writeDocument(GameConfigHelper::K_USER_DEFAULT, c.text);
        EXPECT_NO_THROW(EXPECT_EQ(helper.doGetProp(c.key), c.read) << c.text);
        // The expected error lines in the table share the word "holds", so its absence shows that
        // the value was accepted without complaint.
        if (*c.logged) {
            EXPECT_TRUE(fresh.logLines.sawContaining(c.logged)) << c.text;
        } else {
            EXPECT_FALSE(fresh.logLines.sawContaining("holds")) << c.text;
        }
    }
}

// Here the set is the first use, so it has to replace the array itself. The result is the full set
// of defaults with notif changed to 1, not an object holding notif alone.
TEST_F(Settings, ASetOnAFileThatIsNoObjectStartsFromTheDefaults) {
    world.writeDocument(GameConfigHelper::K_USER_DEFAULT, "[1, 2]");
    config.doSetProp("notif", 1);
    core::Json expected = GameConfigHelper::defaults();
    expected["notif"] = 1;
    EXPECT_EQ(stored(), expected);
}

TEST_F(Settings, ADamagedFileIsSetAsideAndTheDefaultsTakeItsPlace) {
    // Covers JSON cut short, an empty file, and two texts that parse but are no object. They all
    // take the same path: moved aside, then replaced.
    for (const char* text : {"{\"tutorial\": ", "", "null", "[1, 2]"}) {
        SCOPED_TRACE(text);
        shelltest::ShellWorld fresh;
        GameConfigHelper helper{fresh.store, fresh.log};
        fresh.writeDocument(GameConfigHelper::K_USER_DEFAULT, text);
        // This read triggers the repair, so it must come before the checks on the two files.
        EXPECT_EQ(helper.doGetProp("tutorial"), 1);
        EXPECT_EQ(fresh.documentJson(GameConfigHelper::K_USER_DEFAULT), GameConfigHelper::defaults());
        EXPECT_EQ(fresh.document("userdefault.txt.unreadable"), text);  // the bytes are kept
        EXPECT_TRUE(fresh.logLines.sawContaining("moved userdefault.txt aside to userdefault.txt.unreadable"));
    }
}

TEST_F(Settings, AFolderInPlaceOfTheFileIsSetAside) {
    ASSERT_TRUE(world.files.createDirectory(engine::Directory::Documents, GameConfigHelper::K_USER_DEFAULT));
    // A file inside the folder shows that the folder is moved with its contents, not deleted or
    // emptied.
    world.writeDocument("userdefault.txt/note", "mine");
    EXPECT_EQ(config.doGetProp("notif"), 0);
    EXPECT_EQ(stored(), GameConfigHelper::defaults());
    EXPECT_EQ(world.document("userdefault.txt.unreadable/note"), "mine");
}

// Unlike a damaged file, one that cannot be read may still hold good settings, so it is neither
// moved nor overwritten. The read gives the default 1 although the file says 0, and the later set
// of notif lives in memory only.
TEST_F(Settings, AFileThatCannotBeReadIsLeftAsItIsAndTheDefaultsHoldForTheRun) {
    world.writeDocument(GameConfigHelper::K_USER_DEFAULT, R"({"tutorial": 0, "notif": 1})");
    world.files.failReading(engine::Directory::Documents, GameConfigHelper::K_USER_DEFAULT);
    EXPECT_EQ(config.doGetProp("tutorial"), 1);
    config.doSetProp("notif", 0);
    EXPECT_EQ(config.doGetProp("notif"), 0);
    EXPECT_EQ(world.document(GameConfigHelper::K_USER_DEFAULT), R"({"tutorial": 0, "notif": 1})");
    EXPECT_FALSE(world.document("userdefault.txt.unreadable"));
    EXPECT_TRUE(world.logLines.saw("userdefault.txt cannot be read: it is left as it is, and its default used until the "
                                   "next start"));
}

TEST_F(Settings, AFailedWriteStillHoldsForThisRunAndIsLogged) {
    // This read must come before writes are made to fail: it creates the file with notif 0. The
    // set then changes the cache to 1 while the file keeps 0, which the last check relies on.
    EXPECT_EQ(config.doGetProp("notif"), 0);
    world.files.setWritesFail(true);
    config.doSetProp("notif", 1);
    EXPECT_EQ(config.doGetProp("notif"), 1);
    EXPECT_TRUE(world.logLines.saw("could not save userdefault.txt: cannot write userdefault.txt: no space left on the device"));
    EXPECT_EQ(stored()["notif"], 0);
}

}  // namespace

/*
 * Checks how the content language is chosen at start and saved again. A stored file wins over the
 * device language only when it decodes to "en" or "fr"; otherwise the device language is taken.
 */
#include "core/support/StoreWorld.h"
#include "game/shell/SharedSelectionMode.h"

#include <gtest/gtest.h>

namespace {

using shell::SharedSelectionMode;

class SelectionMode : public ::testing::Test, protected coretest::StoreWorld {
protected:
    SharedSelectionMode selection{store, log};
};

TEST_F(SelectionMode, HasNoValueBeforeStartUp) { EXPECT_FALSE(selection.modeSelected.has_value()); }

TEST_F(SelectionMode, WithoutTheFileTheDeviceLanguageIsTaken) {
    selection.chooseAtStart("fr");
    EXPECT_EQ(selection.modeSelected, "fr");
}

// The stored member is the raw text of the file, quotes included, and name becomes part of the
// test's name, so it must be unique and alphanumeric.
struct StoredCase {
    const char* name;
    std::string stored;
    std::string device;
    std::string chosen;
};

class StoredLanguage : public SelectionMode, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredLanguage, DecidesTheContentLanguage) {
    temp.write("documents/languageFile", GetParam().stored);
    selection.chooseAtStart(GetParam().device);
    EXPECT_EQ(selection.modeSelected, GetParam().chosen);
}

// The file is read as JSON: "fr" counts only with its quotes, and the bare letters cannot be
// decoded. In the ignored cases, chosen equals device.
INSTANTIATE_TEST_SUITE_P(
    Files, StoredLanguage,
    ::testing::Values(StoredCase{"EnglishOverFrenchDevice", R"("en")", "fr", "en"},
                      StoredCase{"FrenchOverEnglishDevice", R"("fr")", "en", "fr"},
                      StoredCase{"OtherTextIsIgnored", R"("../../x")", "fr", "fr"},
                      StoredCase{"NumberIsIgnored", "3", "en", "en"},
                      StoredCase{"UndecodableIsIgnored", "fr", "en", "en"},
                      StoredCase{"EmptyIsIgnored", "", "fr", "fr"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every mode but "fr" is saved as "en", including no mode at all.
TEST_F(SelectionMode, SavesFrenchOnlyForFrench) {
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases = {
        {"fr", R"("fr")"}, {"en", R"("en")"}, {std::nullopt, R"("en")"}, {"de", R"("en")"}};
    for (const auto& [mode, stored] : cases) {
        selection.modeSelected = mode;
        selection.saveLanguageFile();
        EXPECT_EQ(temp.read("documents/languageFile"), stored);
    }
}

}  // namespace

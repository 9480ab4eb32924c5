// The build settings: the shipped file loads, the environment replaces any value, and every
// fault is reported by the name of the file (or variable) and of the setting, never by a value.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/shell/BuildSettings.h"

namespace fs = std::filesystem;
using game::BuildSettings;
using game::BuildSettingsError;
using nlohmann::json;

namespace {

// Loads build settings from a folder or from JSON text and checks either the resulting fields or
// the message of the error. Most failure tests take one path: copy the shipped document, change
// one place, dump it, let errorOf parse it, and hand the message to expectNamesWithoutValues,
// which wants the setting's name in it and none of the values. The environment is passed in as a
// function, so the variables of the running process play no part. The shipped file is only read;
// tests that need a file of their own write it to a scratch folder.
const fs::path kResources = QUORVANE_RESOURCE_DIR;

// The file is parsed anew on each call, so a caller may change its document without touching
// anyone else's.
json shippedDocument() {
    std::ifstream in(kResources / game::K_BUILD_SETTINGS_FILE);
    return json::parse(in);
}

BuildSettings::Environment environmentOf(std::map<std::string, std::string> variables) {
    // The map is captured by value, since the returned function outlives the argument. A variable
    // that is set but empty comes back as an empty string, not as nullopt, and it is left to the
    // loader to treat both alike.
    return [variables](const std::string& name) -> std::optional<std::string> {
        const auto it = variables.find(name);
        if (it == variables.end()) return std::nullopt;
        return it->second;
    };
}
const BuildSettings::Environment kNoEnvironment = environmentOf({});

// Every text value of a document, and the identifiers that two tables use as keys.
void collectValues(const json& node, std::set<std::string>& out) {
    if (node.is_string()) out.insert(node.get<std::string>());
    if (node.is_object())
        for (const auto& [key, child] : node.items()) {
            // The points and words tables are written as identifier to threshold, so there the
            // identifier is the key and the number says so. In the leaderboard and rank tables the
            // identifier is the text value and is caught above.
            if (child.is_number()) out.insert(key);
            collectValues(child, out);
        }
}

// Parses and returns the error message; fails the test when no error comes.
std::string errorOf(const std::string& text, const BuildSettings::Environment& environment = kNoEnvironment) {
    // Only BuildSettingsError is caught; an exception of another type, such as one from the JSON
    // library, passes through and fails the test.
    try {
        BuildSettings::parse(text, "settings-under-test.json", environment);
    } catch (const BuildSettingsError& error) {
        return error.what();
    }
    ADD_FAILURE() << "no error for: " << text.substr(0, 200);
    // The empty message also fails the caller's search for names, so the missing error cannot go
    // unnoticed.
    return {};
}

// The message names what it must and quotes no value of the shipped file, nor `secret`.
void expectNamesWithoutValues(const std::string& message, const std::vector<std::string>& names,
                              const std::string& secret = {}) {
    for (const auto& name : names) EXPECT_NE(message.find(name), std::string::npos) << "\"" << message << "\" lacks " << name;
    std::set<std::string> values;
    collectValues(shippedDocument(), values);
    // An empty string is found at position 0 of any message, so adding it would make every check
    // below fail.
    if (!secret.empty()) values.insert(secret);
    for (const auto& value : values) EXPECT_EQ(message.find(value), std::string::npos) << "\"" << message << "\" quotes a value";
}

// Searches by value, because this table is keyed by identifier and the tests know only the
// threshold.
std::string coinIdentifierFor(const json& doc, int threshold) {
    for (const auto& [id, t] : doc["gameNetwork"]["achievementCoins"].items())
        if (t == threshold) return id;
    ADD_FAILURE() << "no coins achievement for " << threshold;
    return {};
}

// A scratch resource folder, removed at the end of the test.
class BuildSettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number and the test's name keep test processes that run side by side out of
        // each other's folder.
        dir_ = fs::temp_directory_path() /
               ("quorvane-settings-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left a folder of the same name, and its files would
        // spoil the missing-file test.
        fs::remove_all(dir_);
        // An output stream creates no folders, so this one must exist before writeSettings is
        // called.
        fs::create_directories(dir_ / "config");
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the loader opens the file. Binary mode keeps the bytes as given, which the broken UTF-8 case
    // needs.
    void writeSettings(const std::string& text) { std::ofstream(dir_ / game::K_BUILD_SETTINGS_FILE, std::ios::binary) << text; }
    fs::path dir_;
};

TEST(BuildSettings, TheShippedFileLoadsAsItIsWritten) {
    const BuildSettings settings = BuildSettings::load(kResources, kNoEnvironment);
    const json doc = shippedDocument();
    // Pairs each JSON key with the address of the field it should fill, so a key read into the
    // wrong field is reported under its name.
    const std::pair<const char*, const std::string*> texts[] = {
        {"backendUrl", &settings.backendUrl},       {"applicationId", &settings.applicationId},
        {"restKey", &settings.restKey},             {"analyticsKey", &settings.analyticsKey},
        {"videoAdAppId", &settings.videoAdAppId},   {"storeUrl", &settings.storeUrl},
        {"supportEmail", &settings.supportEmail},   {"probeUrl", &settings.probeUrl},
        {"promotedObjectId", &settings.promotedObjectId}, {"promotedStoreUrl", &settings.promotedStoreUrl},
    };
    for (const auto& [key, value] : texts) EXPECT_EQ(*value, doc[key].get<std::string>()) << key;
    // This table runs from threshold to identifier, and JSON keys are text, so the number is
    // turned into digits for the lookup: 1500 is found under "1500".
    for (const auto& [threshold, id] : settings.gameNetwork.leaderboardID)
        EXPECT_EQ(id, doc["gameNetwork"]["leaderboardID"][std::to_string(threshold)]);
    // Here the direction is reversed: the identifier is the key and the threshold the value.
    for (const auto& [id, threshold] : settings.gameNetwork.achievementWords)
        EXPECT_EQ(doc["gameNetwork"]["achievementWords"][id], threshold);
}

TEST(BuildSettings, TheShippedBackendIsALocalServer) {
    const BuildSettings settings = BuildSettings::load(kResources, kNoEnvironment);
    // With a start position of 0, rfind can match only at the very beginning, so this tests a
    // prefix. The port is left open.
    EXPECT_EQ(settings.backendUrl.rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_TRUE(settings.backendUrl.ends_with("/1/"));
}

// The game network issues its identifiers with one common stem of 16 characters, one per
// leaderboard or achievement: 62 in all.
TEST(BuildSettings, TheShippedIdentifiersAreDistinctAndShareTheirStem) {
    // Binding a reference to a member of the temporary keeps the whole settings object alive until
    // the end of the test.
    const auto& network = BuildSettings::load(kResources, kNoEnvironment).gameNetwork;
    std::vector<std::string> ids;
    // The first two tables hold the identifier as the value and the last two as the key, hence the
    // swapped names in the bindings.
    for (const auto& [t, id] : network.leaderboardID) ids.push_back(id);
    for (const auto& [t, id] : network.achievementRanking) ids.push_back(id);
    for (const auto& [id, t] : network.achievementCoins) ids.push_back(id);
    for (const auto& [id, t] : network.achievementWords) ids.push_back(id);
    // The rank thresholds count twice, once for the leaderboards and once for the rank
    // achievements.
    EXPECT_EQ(ids.size(), game::RANK_THRESHOLDS.size() * 2 + game::COIN_ACHIEVEMENT_THRESHOLDS.size() +
                              game::WORD_ACHIEVEMENT_THRESHOLDS.size());
    // A set drops duplicates, so equal sizes mean that no identifier occurs twice, even across
    // tables.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
    for (const auto& id : ids) EXPECT_EQ(id.substr(0, 16), ids.front().substr(0, 16));
}

TEST(BuildSettings, EachTextSettingHasItsEnvironmentVariable) {
    struct Case {
        const char* variable;
        const char* value;
        // A pointer to member lets one loop read the same field from both the plain and the
        // replaced settings.
        std::string BuildSettings::*field;
    };
    const Case cases[] = {
        {"QUORVANE_BACKEND_URL", "https://backend.example.org:8443/api/1/", &BuildSettings::backendUrl},
        {"QUORVANE_APPLICATION_ID", "AppIdAppIdAppIdAppIdAppIdAppIdAppId12345", &BuildSettings::applicationId},
        {"QUORVANE_REST_KEY", "RestKeyRestKeyRestKeyRestKeyRestKey12345", &BuildSettings::restKey},
        {"QUORVANE_ANALYTICS_KEY", "ANALYTICS0123456789A", &BuildSettings::analyticsKey},
        {"QUORVANE_VIDEO_AD_APP_ID", "0123456789ABCDEFabcdef01", &BuildSettings::videoAdAppId},
        {"QUORVANE_STORE_URL", "https://apps.example.org/quorvane?ref=settings", &BuildSettings::storeUrl},
        {"QUORVANE_SUPPORT_EMAIL", "help.desk+game@mail.example.org", &BuildSettings::supportEmail},
        {"QUORVANE_PROBE_URL", "http://probe.example.org:8080/", &BuildSettings::probeUrl},
        {"QUORVANE_PROMOTED_OBJECT_ID", "Promo12345", &BuildSettings::promotedObjectId},
        {"QUORVANE_PROMOTED_STORE_URL", "http://apps.example.org/other", &BuildSettings::promotedStoreUrl},
    };
    const BuildSettings plain = BuildSettings::load(kResources, kNoEnvironment);
    for (const auto& c : cases) {
        const BuildSettings replaced = BuildSettings::load(kResources, environmentOf({{c.variable, c.value}}));
        EXPECT_EQ(replaced.*c.field, c.value) << c.variable;
        // The other nine fields must keep their shipped values, which catches a variable that is
        // wired to two settings.
        for (const auto& other : cases)
            if (other.field != c.field) {
                EXPECT_EQ(replaced.*other.field, plain.*other.field) << c.variable << " changed " << other.variable;
            }
    }
}

TEST(BuildSettings, EachGameNetworkIdentifierHasItsEnvironmentVariable) {
    // It has 18 letters and digits, a form the loader accepts; 17 characters or an underscore are
    // refused further down.
    const std::string fresh = "Replacement0000042";
    const BuildSettings plain = BuildSettings::load(kResources, kNoEnvironment);
    struct Case {
        const char* variable;
        std::function<bool(const game::GameNetworkIdentifiers&)> replaced;
    };
    const Case cases[] = {
        {"QUORVANE_LEADERBOARD_1500", [&](const auto& n) { return n.leaderboardID.at(1500) == fresh; }},
        {"QUORVANE_ACHIEVEMENT_RANK_0", [&](const auto& n) { return n.achievementRanking.at(0) == fresh; }},
        {"QUORVANE_ACHIEVEMENT_COINS_2048", [&](const auto& n) { return n.achievementCoins.at(fresh) == 2048; }},
        {"QUORVANE_ACHIEVEMENT_WORDS_5000", [&](const auto& n) { return n.achievementWords.at(fresh) == 5000; }},
    };
    for (const auto& c : cases) {
        const auto network = BuildSettings::load(kResources, environmentOf({{c.variable, fresh}})).gameNetwork;
        EXPECT_TRUE(c.replaced(network)) << c.variable;
        // In these two tables the identifier is the key, so a replacement must also remove the old
        // key. If the new entry were merely added, the lookup above would still pass, but the size
        // would be one too high.
        EXPECT_EQ(network.achievementCoins.size(), plain.gameNetwork.achievementCoins.size()) << c.variable;
        EXPECT_EQ(network.achievementWords.size(), plain.gameNetwork.achievementWords.size()) << c.variable;
    }
}

TEST(BuildSettings, AnEmptyVariableCountsAsUnset) {
    // Covers both kinds of setting, a plain text and a table entry. Taken literally, an empty
    // value would have the wrong form and loading would throw.
    const BuildSettings settings =
        BuildSettings::load(kResources, environmentOf({{"QUORVANE_REST_KEY", ""}, {"QUORVANE_LEADERBOARD_0", ""}}));
    const json doc = shippedDocument();
    EXPECT_EQ(settings.restKey, doc["restKey"]);
    EXPECT_EQ(settings.gameNetwork.leaderboardID.at(0), doc["gameNetwork"]["leaderboardID"]["0"]);
}

TEST_F(BuildSettingsFile, AMissingFileIsNamed) {
    try {
        BuildSettings::load(dir_, kNoEnvironment);
        FAIL() << "no error for a missing file";
    } catch (const BuildSettingsError& error) {
        expectNamesWithoutValues(error.what(), {(dir_ / game::K_BUILD_SETTINGS_FILE).string(), "missing"});
    }
}

TEST_F(BuildSettingsFile, AMalformedFileIsNamedAndNothingOfItIsQuoted) {
    const std::string secret = "Zq8SecretFragment";
    // The first four fail in the JSON parser, the last only afterwards, because it is valid JSON
    // of the wrong type. The parser's own error messages quote the text they last read, so passing
    // one on would reveal the secret.
    const std::string texts[] = {
        "",
        "{\"restKey\": \"" + secret,                      // cut short
        "{\"restKey\": \"" + secret + "\" \"x\"}",        // missing comma
        "{\"restKey\": \"" + secret + "\xC3\x28\"}",      // invalid UTF-8
        "[\"" + secret + "\"]",                           // not an object
    };
    for (const auto& text : texts) {
        writeSettings(text);
        try {
            BuildSettings::load(dir_, kNoEnvironment);
            ADD_FAILURE() << "no error for: " << text;
        } catch (const BuildSettingsError& error) {
            // The secret is handed over separately because it is not in the shipped file, where
            // the check gets its other values.
            expectNamesWithoutValues(error.what(), {(dir_ / game::K_BUILD_SETTINGS_FILE).string()}, secret);
        }
    }
}

TEST(BuildSettings, AMissingSettingIsNamed) {
    const json shipped = shippedDocument();
    // The identifier is needed to reach the entry, but the message must name the threshold
    // instead, as in achievementCoins[2048], since the identifier is itself a value.
    const std::string coin2048 = coinIdentifierFor(shipped, 2048);
    struct Case {
        std::string pointer;
        std::string name;
    };
    const std::vector<Case> cases = {
        {"/backendUrl", "\"backendUrl\""},
        {"/applicationId", "\"applicationId\""},
        {"/restKey", "\"restKey\""},
        {"/analyticsKey", "\"analyticsKey\""},
        {"/videoAdAppId", "\"videoAdAppId\""},
        {"/storeUrl", "\"storeUrl\""},
        {"/supportEmail", "\"supportEmail\""},
        {"/probeUrl", "\"probeUrl\""},
        {"/promotedObjectId", "\"promotedObjectId\""},
        {"/promotedStoreUrl", "\"promotedStoreUrl\""},
        {"/gameNetwork", "\"gameNetwork\""},
        {"/gameNetwork/achievementRanking", "\"gameNetwork.achievementRanking\""},
        {"/gameNetwork/leaderboardID/19500", "\"gameNetwork.leaderboardID[19500]\""},
        {"/gameNetwork/achievementCoins/" + coin2048, "\"gameNetwork.achievementCoins[2048]\""},
    };
    for (const auto& c : cases) {
        json doc = shipped;
        const json::json_pointer pointer(c.pointer);
        // Erasing works on the parent object with the last part of the path. For
        // "/gameNetwork/leaderboardID/19500" the parent is the leaderboard table and the key
        // "19500"; for "/restKey" the parent is the whole document.
        doc[pointer.parent_pointer()].erase(pointer.back());
        expectNamesWithoutValues(errorOf(doc.dump()), {"settings-under-test.json", c.name, "missing"});
    }
}

TEST(BuildSettings, AMistypedSettingIsNamed) {
    const json shipped = shippedDocument();
    const std::string coin10 = coinIdentifierFor(shipped, 10);
    struct Case {
        std::string pointer;
        json value;
        std::string name;
    };
    // In the points table the value is the threshold. When it is text or a fraction there is no
    // threshold to name, so the last two cases expect only the table's name.
    const std::vector<Case> cases = {
        {"/restKey", 42, "\"restKey\""},
        {"/backendUrl", json::array(), "\"backendUrl\""},
        {"/gameNetwork", "tables", "\"gameNetwork\""},
        {"/gameNetwork/leaderboardID", json::array(), "\"gameNetwork.leaderboardID\""},
        {"/gameNetwork/leaderboardID/1500", 7, "\"gameNetwork.leaderboardID[1500]\""},
        {"/gameNetwork/achievementCoins/" + coin10, "10", "\"gameNetwork.achievementCoins\""},
        {"/gameNetwork/achievementCoins/" + coin10, 10.5, "\"gameNetwork.achievementCoins\""},
    };
    for (const auto& c : cases) {
        json doc = shipped;
        doc[json::json_pointer(c.pointer)] = c.value;
        expectNamesWithoutValues(errorOf(doc.dump()), {"settings-under-test.json", c.name});
    }
}

TEST(BuildSettings, AValueOfTheWrongFormIsNamedButNotQuoted) {
    struct Case {
        std::string pointer;
        std::string value;
        std::string name;
    };
    // Most values miss the accepted form by one detail. The application id has 39 characters where
    // 40 are accepted, the REST key has 40 but with dashes, the video ad id has 24 but ends in
    // "g", which is no hex digit, and the promoted object id has 11 where 10 are accepted. The
    // probe address must be plain http without a path.
    const std::vector<Case> cases = {
        {"/backendUrl", "http://127.0.0.1:8371/2/", "\"backendUrl\""},
        {"/backendUrl", "ftp://127.0.0.1:8371/1/", "\"backendUrl\""},
        {"/backendUrl", "http://127.0.0.1:8371/a b/1/", "\"backendUrl\""},
        {"/applicationId", "ThirtyNineLettersAndDigitsOnly123456789", "\"applicationId\""},
        {"/restKey", "Forty-Characters-With-Dashes-In-Them-Xyz", "\"restKey\""},
        {"/analyticsKey", "lowercaseanalytics12", "\"analyticsKey\""},
        {"/videoAdAppId", "0123456789abcdef0123456g", "\"videoAdAppId\""},
        {"/storeUrl", "javascript:alert(1)", "\"storeUrl\""},
        {"/supportEmail", "help@quorvane.example?cc=all@example.org", "\"supportEmail\""},
        {"/supportEmail", "nobody-at-all", "\"supportEmail\""},
        {"/probeUrl", "https://example.org/", "\"probeUrl\""},
        {"/probeUrl", "http://example.org/some/page", "\"probeUrl\""},
        {"/promotedObjectId", "ElevenChars", "\"promotedObjectId\""},
        {"/promotedStoreUrl", "store page", "\"promotedStoreUrl\""},
        {"/gameNetwork/leaderboardID/1500", "SeventeenLetters1", "\"gameNetwork.leaderboardID[1500]\""},
        {"/gameNetwork/achievementRanking/0", "Eighteen_Chars_Id1", "\"gameNetwork.achievementRanking[0]\""},
    };
    for (const auto& c : cases) {
        json doc = shippedDocument();
        doc[json::json_pointer(c.pointer)] = c.value;
        // The bad value goes in as the secret, so the message may quote neither it nor any shipped
        // value.
        expectNamesWithoutValues(errorOf(doc.dump()), {"settings-under-test.json", c.name}, c.value);
    }
}

TEST(BuildSettings, AVariableOfTheWrongFormIsNamedButNotQuoted) {
    struct Case {
        std::string variable;
        std::string value;
        std::string name;
    };
    // The document stays valid in these cases, so the fault can come only from the variable. The
    // message must name both the variable, where the value is to be corrected, and the setting it
    // fills.
    const std::vector<Case> cases = {
        {"QUORVANE_REST_KEY", "tooShortSecret", "\"restKey\""},
        {"QUORVANE_BACKEND_URL", "http://backend.example.org/2/", "\"backendUrl\""},
        {"QUORVANE_ACHIEVEMENT_COINS_111", "Has Spaces In It 1", "\"gameNetwork.achievementCoins[111]\""},
        {"QUORVANE_LEADERBOARD_19500", "shortId", "\"gameNetwork.leaderboardID[19500]\""},
    };
    for (const auto& c : cases)
        expectNamesWithoutValues(errorOf(shippedDocument().dump(), environmentOf({{c.variable, c.value}})),
                                 {"environment variable " + c.variable, c.name}, c.value);
}

// Each table holds exactly the thresholds the game rewards, each once, and no identifier
// serves two entries.
TEST(BuildSettings, TablesHoldTheirThresholdsOnceAndIdentifiersOnce) {
    const json shipped = shippedDocument();
    // Being a shipped value, this identifier must not appear in the message when it is used twice;
    // the two entries that share it are named instead.
    const std::string rank0 = shipped["gameNetwork"]["leaderboardID"]["0"];
    struct Case {
        std::string what;
        // A case breaks the tables through the document or through the environment; the unused one
        // is left empty.
        std::function<void(json&)> change;
        std::map<std::string, std::string> environment;
        std::vector<std::string> names;
    };
    // The made-up identifiers have 18 letters and digits, so they pass the check of form and reach
    // the checks of the tables. 4294967306 is 2^32 + 10 and would become 10 if cut to 32 bits, so
    // the range must be checked on the full number, which the message has to show. Two equal
    // identifiers within the points table would fall onto one key, so they must be noticed while
    // the table is being filled.
    const std::vector<Case> cases = {
        {"a threshold the game does not reward",
         [](json& d) { d["gameNetwork"]["leaderboardID"]["1499"] = "Unexpected00000001"; }, {},
         {"\"gameNetwork.leaderboardID\""}},
        {"a threshold written other than in digits",
         [](json& d) { d["gameNetwork"]["achievementRanking"]["first"] = "Unexpected00000002"; }, {},
         {"\"gameNetwork.achievementRanking\""}},
        {"a points achievement for 7 points",
         [](json& d) { d["gameNetwork"]["achievementCoins"]["Unexpected00000003"] = 7; }, {},
         {"\"gameNetwork.achievementCoins\"", "7"}},
        {"a points threshold that only wraps onto 10",
         [](json& d) { d["gameNetwork"]["achievementCoins"]["Unexpected00000005"] = 4294967306LL; }, {},
         {"\"gameNetwork.achievementCoins\"", "4294967306"}},
        {"two achievements for 10 solved words",
         [](json& d) { d["gameNetwork"]["achievementWords"]["Unexpected00000004"] = 10; }, {},
         {"\"gameNetwork.achievementWords\"", "10"}},
        {"one identifier for a leaderboard and a rank achievement",
         [&](json& d) { d["gameNetwork"]["achievementRanking"]["3000"] = rank0; }, {},
         {"gameNetwork.leaderboardID[0]", "gameNetwork.achievementRanking[3000]"}},
        {"one identifier for two points thresholds, by the environment", [](json&) {},
         {{"QUORVANE_ACHIEVEMENT_COINS_10", "SameForBoth0000001"}, {"QUORVANE_ACHIEVEMENT_COINS_30", "SameForBoth0000001"}},
         {"\"gameNetwork.achievementCoins\""}},
        {"one identifier for a words and a points achievement, by the environment", [](json&) {},
         {{"QUORVANE_ACHIEVEMENT_WORDS_1", "SameForBoth0000002"}, {"QUORVANE_ACHIEVEMENT_COINS_5000", "SameForBoth0000002"}},
         {"gameNetwork.achievementCoins[5000]", "gameNetwork.achievementWords[1]"}},
    };
    for (const auto& c : cases) {
        // The cases share one check, so the trace tells which of them failed.
        SCOPED_TRACE(c.what);
        json doc = shipped;
        // The document is changed before it is dumped, while the variables take effect only during
        // parsing, so duplicates must be looked for after the replacements.
        c.change(doc);
        expectNamesWithoutValues(errorOf(doc.dump(), environmentOf(c.environment)), c.names);
    }
}

}  // namespace

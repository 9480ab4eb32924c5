/*
 * Reads the settings text, checks each value and returns a filled BuildSettings, or throws at the
 * first problem. load reads the file and passes its text to parse, which runs a Reader over it:
 * first the rows of the text table, then the four game-network tables. An entry must be in the
 * file before a variable can replace it, and the form check falls on whichever value is used. The
 * network tables are held by threshold while variables are applied; the two achievement tables are
 * then inverted, and last comes the search for repeated identifiers.
 */
#include "game/shell/BuildSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <span>

namespace game {
namespace {

using nlohmann::json;

// True for a text of exactly this length whose characters all pass the test. The cast to unsigned
// char is needed because the <cctype> functions are undefined for negative values, which a plain
// char may hold.
bool allOf(const std::string& s, size_t length, int (*isWanted)(int)) {
    return s.size() == length &&
           std::all_of(s.begin(), s.end(), [&](char c) { return isWanted(static_cast<unsigned char>(c)) != 0; });
}
int isUpperOrDigit(int c) { return std::isupper(c) || std::isdigit(c); }

bool fortyLettersAndDigits(const std::string& s) { return allOf(s, 40, std::isalnum); }
bool analyticsKeyForm(const std::string& s) { return allOf(s, 20, isUpperOrDigit); }
bool videoAdIdForm(const std::string& s) { return allOf(s, 24, std::isxdigit); }
bool objectIdForm(const std::string& s) { return allOf(s, 10, std::isalnum); }
bool networkIdentifierForm(const std::string& s) { return allOf(s, 18, std::isalnum); }

// Printable ASCII only, so that no address can carry a space or a line break into a request.
bool webAddress(const std::string& s) {
    static const std::regex form(R"(^https?://[A-Za-z0-9.-]+(:[0-9]{1,5})?(/[!-~]*)?$)");
    return std::regex_match(s, form);
}
bool backendAddress(const std::string& s) { return webAddress(s) && s.ends_with("/1/"); }
bool probeAddress(const std::string& s) {
    // Nothing may follow the host and port but one slash, and https is refused.
    static const std::regex form(R"(^http://[A-Za-z0-9.-]+(:[0-9]{1,5})?/?$)");
    return std::regex_match(s, form);
}
// No characters that a mailto: address would read as the start of headers or an escape.
bool emailAddress(const std::string& s) {
    static const std::regex form(R"(^[A-Za-z0-9._+-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+$)");
    return std::regex_match(s, form);
}

// One row ties together a setting's key in the file, the variable that replaces it, the member
// that receives it, the check it must pass and the words that describe that check in an error.
// Keep form in step with valid, as the message is all the reader of an error gets.
struct TextSetting {
    const char* key;
    const char* variable;
    std::string BuildSettings::*field;
    bool (*valid)(const std::string&);
    const char* form;
};

// Rows are checked in this order, so the first bad one is the one reported. A new text setting
// needs a row here as well as its member, or the member stays empty.
const TextSetting kTextSettings[] = {
    {"backendUrl", "QUORVANE_BACKEND_URL", &BuildSettings::backendUrl, backendAddress,
     "an http or https address ending in \"/1/\""},
    {"applicationId", "QUORVANE_APPLICATION_ID", &BuildSettings::applicationId, fortyLettersAndDigits,
     "40 letters and digits"},
    {"restKey", "QUORVANE_REST_KEY", &BuildSettings::restKey, fortyLettersAndDigits, "40 letters and digits"},
    {"analyticsKey", "QUORVANE_ANALYTICS_KEY", &BuildSettings::analyticsKey, analyticsKeyForm,
     "20 upper-case letters and digits"},
    {"videoAdAppId", "QUORVANE_VIDEO_AD_APP_ID", &BuildSettings::videoAdAppId, videoAdIdForm,
     "24 hexadecimal digits"},
    {"storeUrl", "QUORVANE_STORE_URL", &BuildSettings::storeUrl, webAddress, "an http or https address"},
    {"supportEmail", "QUORVANE_SUPPORT_EMAIL", &BuildSettings::supportEmail, emailAddress, "an e-mail address"},
    {"probeUrl", "QUORVANE_PROBE_URL", &BuildSettings::probeUrl, probeAddress,
     "the root of a web site over plain http (http://host/)"},
    {"promotedObjectId", "QUORVANE_PROMOTED_OBJECT_ID", &BuildSettings::promotedObjectId, objectIdForm,
     "10 letters and digits"},
    {"promotedStoreUrl", "QUORVANE_PROMOTED_STORE_URL", &BuildSettings::promotedStoreUrl, webAddress,
     "an http or https address"},
};

// One read of the settings: where they come from, for the messages, and the environment.
// Messages name settings, thresholds and variables, and never a value.
class Reader {
public:
    Reader(const std::string& source, const BuildSettings::Environment& environment)
        : file_("build settings file " + source), environment_(environment) {}

    BuildSettings read(const std::string& text) const {
        const json root = decode(text);
        BuildSettings settings;
        // Each row's member pointer selects the field to fill, so no setting needs code of its
        // own.
        for (const auto& setting : kTextSettings) settings.*setting.field = readText(root, setting);
        settings.gameNetwork = readGameNetwork(root);
        return settings;
    }

private:
    [[noreturn]] static void fail(const std::string& origin, const std::string& what) {
        throw BuildSettingsError(origin + ": " + what);
    }

    // An empty variable counts as unset.
    std::optional<std::string> variable(const std::string& name) const {
        // An Environment that holds no function means no variables at all; calling it would throw
        // std::bad_function_call.
        auto value = environment_ ? environment_(name) : std::nullopt;
        if (value && value->empty()) return std::nullopt;
        return value;
    }
    static std::string fromVariable(const std::string& name) { return "build settings: environment variable " + name; }

    json decode(const std::string& text) const {
        json root;
        try {
            root = json::parse(text);
        } catch (const json::parse_error& error) {
            // The parser's own message quotes the text it stopped at, which may be a key.
            fail(file_, "is not valid JSON (error near byte " + std::to_string(error.byte) + ")");
        }
        if (!root.is_object()) fail(file_, "must hold one JSON object");
        return root;
    }

    // Finds a member and checks its type with one of json's own tests, such as is_string. key is
    // the name inside object and name the full path for messages, as in "leaderboardID" and
    // "gameNetwork.leaderboardID". The result refers into object, so it is valid only as long as
    // the parsed root is.
    const json& member(const json& object, const std::string& key, const std::string& name,
                       bool (json::*isWanted)() const noexcept, const char* type) const {
        const auto it = object.find(key);
        if (it == object.end()) fail(file_, "setting \"" + name + "\" is missing");
        if (!((*it).*isWanted)()) fail(file_, "setting \"" + name + "\" must be " + type);
        return *it;
    }

    std::string readText(const json& root, const TextSetting& setting) const {
        // The file must hold a text here even when a variable will replace it, but the form of a
        // replaced value is not looked at: a restKey of 39 characters in the file passes if the
        // variable supplies a proper one of 40.
        std::string value = member(root, setting.key, setting.key, &json::is_string, "a text").get<std::string>();
        std::string origin = file_;
        if (auto replaced = variable(setting.variable)) {
            value = *replaced;
            // The origin moves with the value, so that a failed check names the place where the
            // bad value was written.
            origin = fromVariable(setting.variable);
        }
        if (!setting.valid(value)) fail(origin, "setting \"" + std::string(setting.key) + "\" must be " + setting.form);
        return value;
    }

    GameNetworkIdentifiers readGameNetwork(const json& root) const {
        const json& network = member(root, "gameNetwork", "gameNetwork", &json::is_object, "an object");
        GameNetworkIdentifiers ids;
        ids.leaderboardID = readTable(network, "leaderboardID", RANK_THRESHOLDS, "QUORVANE_LEADERBOARD_", false);
        ids.achievementRanking =
            readTable(network, "achievementRanking", RANK_THRESHOLDS, "QUORVANE_ACHIEVEMENT_RANK_", false);
        // Inverted only after readTable has applied the variables, because those are named by
        // threshold and the inverted map is keyed by identifier.
        ids.achievementCoins = invert(
            readTable(network, "achievementCoins", COIN_ACHIEVEMENT_THRESHOLDS, "QUORVANE_ACHIEVEMENT_COINS_", true));
        ids.achievementWords = invert(
            readTable(network, "achievementWords", WORD_ACHIEVEMENT_THRESHOLDS, "QUORVANE_ACHIEVEMENT_WORDS_", true));
        requireDistinct(ids);
        return ids;
    }

    // A threshold written as a key: plain decimal digits of a number the table expects.
    static std::optional<int> thresholdKey(const std::string& key, std::span<const int> expected) {
        // At most six digits, so stoi cannot overflow an int. Signs, spaces and letters are
        // refused before it is called.
        if (key.empty() || key.size() > 6 || !std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
        const int value = std::stoi(key);
        if (std::find(expected.begin(), expected.end(), value) == expected.end()) return std::nullopt;
        return value;
    }

    // Reads one table into threshold -> identifier. `byIdentifier` tables are written the
    // other way round in the file (identifier -> threshold), as the achievements read them.
    std::map<int, std::string> readTable(const json& network, const std::string& table, std::span<const int> expected,
                                         const std::string& prefix, bool byIdentifier) const {
        // Works in two passes. The first takes in what the file holds and refuses unexpected
        // thresholds; the second walks the expected ones, which finds the missing entries, applies
        // the variables and checks the form. An entry reads {"<identifier>": 30} when byIdentifier
        // is set and {"1500": "<identifier>"} when it is not.
        const std::string name = "gameNetwork." + table;
        const json& entries = member(network, table, name, &json::is_object, "an object");
        std::map<int, std::string> byThreshold;
        for (const auto& [key, value] : entries.items()) {
            if (byIdentifier) {
                if (!value.is_number_integer()) fail(file_, "setting \"" + name + "\": every threshold must be a whole number");
                const auto written = value.get<std::int64_t>();  // wide, so no huge number wraps onto a threshold
                const auto known = std::find(expected.begin(), expected.end(), written);
                if (known == expected.end())
                    fail(file_, "setting \"" + name + "\" has the unexpected threshold " + std::to_string(written));
                // Taken from the expected table, which is already int, so the wide number is never
                // narrowed.
                const int threshold = *known;
                // emplace keeps the first entry and reports false for a second one with the same
                // threshold. Two different identifiers can carry one threshold in this layout,
                // which JSON itself does not prevent.
                if (!byThreshold.emplace(threshold, key).second)
                    fail(file_, "setting \"" + name + "\" has threshold " + std::to_string(threshold) + " twice");
            } else {
                const auto threshold = thresholdKey(key, expected);
                if (!threshold) fail(file_, "setting \"" + name + "\" has a key that is not one of its thresholds");
                if (!value.is_string()) fail(file_, "setting \"" + name + "[" + key + "]\" must be a text");
                byThreshold[*threshold] = value.get<std::string>();
            }
        }
        for (int threshold : expected) {
            const std::string entry = name + "[" + std::to_string(threshold) + "]";
            const auto found = byThreshold.find(threshold);
            // This comes before the variable is looked up, so a variable can replace an entry but
            // cannot supply one the file lacks.
            if (found == byThreshold.end()) fail(file_, "setting \"" + entry + "\" is missing");
            std::string origin = file_;
            // The leaderboard prefix and threshold 1500 give QUORVANE_LEADERBOARD_1500.
            const std::string variableName = prefix + std::to_string(threshold);
            if (auto replaced = variable(variableName)) {
                found->second = *replaced;
                origin = fromVariable(variableName);
            }
            // Checked here rather than in the first pass, so that file values and replacements go
            // through the same test.
            if (!networkIdentifierForm(found->second))
                fail(origin, "setting \"" + entry + "\" must be 18 letters and digits");
        }
        return byThreshold;
    }

    static std::map<std::string, int> invert(const std::map<int, std::string>& byThreshold) {
        std::map<std::string, int> byIdentifier;
        // Runs in rising order of threshold, and emplace does not overwrite, so an identifier
        // given twice keeps its lowest threshold and the result is one entry short.
        for (const auto& [threshold, id] : byThreshold) byIdentifier.emplace(id, threshold);
        return byIdentifier;
    }

    // The network issues one identifier per leaderboard and achievement: the same identifier
    // in two places would send the player's progress to the wrong entry.
    void requireDistinct(const GameNetworkIdentifiers& ids) const {
        // Identifier -> the place where it was first seen, so that an error can name both places.
        std::map<std::string, std::string> seenAt;
        const auto note = [&](const std::string& id, const std::string& table, int threshold) {
            const std::string where = "gameNetwork." + table + "[" + std::to_string(threshold) + "]";
            const auto [it, fresh] = seenAt.emplace(id, where);
            // No file or variable is named as the origin, since either of the two values may have
            // come from either source.
            if (!fresh) fail("build settings", "settings \"" + it->second + "\" and \"" + where + "\" hold the same identifier");
        };
        for (const auto& [threshold, id] : ids.leaderboardID) note(id, "leaderboardID", threshold);
        for (const auto& [threshold, id] : ids.achievementRanking) note(id, "achievementRanking", threshold);
        // The sizes are compared before these tables are noted, because a repeat inside an
        // inverted table has already vanished and note could not see it. For the coins, 21 entries
        // instead of 22 give it away.
        requireDistinctKeys(ids.achievementCoins, "achievementCoins", COIN_ACHIEVEMENT_THRESHOLDS.size());
        requireDistinctKeys(ids.achievementWords, "achievementWords", WORD_ACHIEVEMENT_THRESHOLDS.size());
        for (const auto& [id, threshold] : ids.achievementCoins) note(id, "achievementCoins", threshold);
        for (const auto& [id, threshold] : ids.achievementWords) note(id, "achievementWords", threshold);
    }

    // Two thresholds given the same identifier collapse into one entry when the table is inverted.
    static void requireDistinctKeys(const std::map<std::string, int>& table, const std::string& name, size_t expected) {
        if (table.size() != expected)
            fail("build settings", "two thresholds of \"gameNetwork." + name + "\" hold the same identifier");
    }

    std::string file_;
    // Held by reference, so the Environment must outlive the Reader. parse keeps to this by using
    // a temporary Reader within a single statement.
    const BuildSettings::Environment& environment_;
};

}  // namespace

BuildSettings::Environment BuildSettings::processEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        // The characters belong to the process environment and may change later, so they are
        // copied into a string at once. A variable set to nothing comes back as an empty text,
        // which Reader::variable then treats as unset.
        const char* value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

BuildSettings BuildSettings::load(const std::filesystem::path& resourceDir, const Environment& environment) {
    const std::filesystem::path path = resourceDir / K_BUILD_SETTINGS_FILE;
    // Tested before opening, to tell an absent file from one that cannot be opened. A directory of
    // that name is reported as missing too.
    if (!std::filesystem::is_regular_file(path))
        throw BuildSettingsError("build settings file " + path.string() + " is missing");
    // Binary mode leaves line ends as they are, so the byte position in a parse error matches the
    // file.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BuildSettingsError("build settings file " + path.string() + " cannot be read");
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse(text, path.string(), environment);
}

BuildSettings BuildSettings::parse(const std::string& text, const std::string& source, const Environment& environment) {
    return Reader(source, environment).read(text);
}

}  // namespace game

// The English and French texts, as the build puts them in the resource folder. A text that is
// missing makes its screen's lookup fail at run time, so everything here fails loudly and
// names the key and the file.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Checks the shipped text resources from several sides: the file list, the keys, the wording and
// the fonts that must draw them. Each test reads the files afresh through languages() or the
// readers beneath it, so no test depends on another having run. The readers throw on bad input,
// which ends the running test as a failure with the path or file in the message in most cases,
// while the tests collect missing keys and report them together. Required keys come from three
// sources: a list kept by hand, a design document and a scan of the game's C++ sources by
// TextKeyScan, which has tests of its own.
const fs::path kResources = QUORVANE_RESOURCE_DIR;
// Built from kResources, so it has to stay below it: constants in one source file are initialised
// in the order they are defined.
const fs::path kLanguagesFile = kResources / "assets" / "languages" / "languages.languages";

// Opens in binary mode so that the bytes arrive unchanged, as the UTF-8 check needs. A file that
// cannot be opened throws rather than passing for an empty one.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Decodes one UTF-8 sequence at text[i]; strict (no overlong forms, no surrogates, nothing
// above U+10FFFF). Returns the code point and moves i past it, or nothing for a bad sequence.
std::optional<char32_t> nextCodePoint(std::string_view text, size_t& i) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
    // comparisons below, so every byte is read as unsigned.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int length = 0;
    char32_t cp = 0;
    if (lead < 0x80) { ++i; return lead; }
    // The lead byte gives the length and the top bits of the code point. 0x80 to 0xBF can only
    // continue a sequence, 0xC0 and 0xC1 could only start overlong forms, and 0xF5 and above would
    // pass U+10FFFF, so these all fall through to the failure.
    if (lead >= 0xC2 && lead <= 0xDF) { length = 2; cp = lead & 0x1F; }
    else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; cp = lead & 0x0F; }
    else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; cp = lead & 0x07; }
    else return std::nullopt;
    // A sequence cut off by the end of the text is refused here, before the loop reads its
    // remaining bytes.
    if (i + length > text.size()) return std::nullopt;
    // Each continuation byte must look like 10xxxxxx and adds six bits. For C3 A9 the lead leaves
    // 0x03, and (0x03 << 6) | 0x29 gives 0xE9, the letter é.
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by sequence length; entries 0 and 1 are only padding. E0 80 80 decodes to 0, below
    // the 0x800 that three bytes must reach, so it is refused as overlong. ED A0 80 gives 0xD800,
    // a surrogate, and F4 90 80 80 gives 0x110000, which is too large.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    // The index moves only on success, so after a failure it still points at the start of the bad
    // sequence.
    i += length;
    return cp;
}

// The code points of a text, or nothing when it is not valid UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string out;
    // There is no step in the loop header because nextCodePoint advances i itself. One bad
    // sequence discards the whole result, and an empty text gives an empty string, not a failure.
    for (size_t i = 0; i < text.size();) {
        auto cp = nextCodePoint(text, i);
        if (!cp) return std::nullopt;
        out.push_back(*cp);
    }
    return out;
}

// One parsed language file. The tests put listedAs in their failure messages, and the map's sorted
// keys make those messages come out in a steady order.
struct LanguageFile {
    std::string listedAs;  // the name in languages.languages
    std::string name;      // "en" or "fr"
    std::map<std::string, std::string> strings;
};

// Checks the encoding first, then the shape of the document, then that every entry is a text. Each
// of these checks throws with the path, so a caller that gets a LanguageFile can rely on its
// strings without checking again.
LanguageFile readLanguageFile(const std::string& listedAs) {
    const fs::path path = kResources / listedAs;
    const std::string bytes = readFile(path);
    if (!decodeUtf8(bytes)) throw std::runtime_error(path.string() + " is not valid UTF-8");
    const json doc = json::parse(bytes);
    if (!doc.is_object() || !doc.contains("name") || !doc["name"].is_string() ||
        !doc.contains("strings") || !doc["strings"].is_object())
        throw std::runtime_error(path.string() + " needs a text \"name\" and an object \"strings\"");
    LanguageFile file{listedAs, doc["name"].get<std::string>(), {}};
    for (const auto& [key, text] : doc["strings"].items()) {
        if (!text.is_string()) throw std::runtime_error(path.string() + ": \"" + key + "\" is not a text");
        file.strings[key] = text.get<std::string>();
    }
    return file;
}

// Returns the entries in the order of the list, as paths relative to kResources. Duplicates are
// kept, so that the test of the list can see them.
std::vector<std::string> listedLanguageFiles() {
    const json list = json::parse(readFile(kLanguagesFile));
    if (!list.is_array()) throw std::runtime_error(kLanguagesFile.string() + " is not a JSON array");
    std::vector<std::string> names;
    for (const auto& entry : list) {
        if (!entry.is_string()) throw std::runtime_error(kLanguagesFile.string() + " holds a non-text entry");
        names.push_back(entry.get<std::string>());
    }
    return names;
}

// Both files, keyed by their language code.
std::map<std::string, LanguageFile> languages() {
    std::map<std::string, LanguageFile> byName;
    for (const auto& listed : listedLanguageFiles()) {
        // The key is the name inside the file, not the file's own name. If two files gave the same
        // name the later would replace the earlier here; TheListNamesOneFilePerLanguage is the
        // test that notices this.
        LanguageFile file = readLanguageFile(listed);
        byName[file.name] = std::move(file);
    }
    return byName;
}

// Every key the screens look up, including those the code builds from a stem and a number
// (credits entries, rank titles), which a scan of the sources cannot see.
std::vector<std::string> keysTheScreensUse() {
    // Keys are compared exactly, so a spelling changed here has to change in both language files
    // as well. A screen that starts to build a key at run time needs that key added here, since
    // TextKeyScan passes over such calls.
    std::vector<std::string> keys = {
        "home.play", "home.help", "home.language",
        "home.email.subject", "home.email.aboveText", "home.email.buildVersion",
        "home.email.platformName", "home.email.platformVersion", "home.email.model",
        "home.email.architectureInfo",
        "category.words", "playground.word",
        "message.alert", "message.hint", "message.letters", "message.confirm",
        "message.confirm.ok", "message.confirm.cancel", "message.confirm.yes", "message.confirm.no",
        "message.confirm.Notification", "message.exit", "message.congrat", "message.complete",
        "gameover.message.title", "gameover.message.description", "gameover.message.perfect",
        "gameover.message.next",
        "tutorial.text.skip", "tutorial.text.step1", "tutorial.text.step1.1",
        "settings",
        "setting.soundMenu", "setting.soundMute", "setting.sound.on", "setting.sound.off",
        "setting.musicMenu", "setting.musicMute", "setting.music.on", "setting.music.off",
        "setting.notification", "setting.notificationStatus", "setting.notification.on",
        "setting.notification.off",
        "setting.tutorial", "setting.tutorialStatus", "setting.tutorial.on", "setting.tutorial.off",
        "setting.credits", "setting.gameAdvertise",
        "credit.left.title", "credit.left.sub.title",
        "rating.alert.title", "rating.alert.description", "rating.alert.button.comfirm",
        "rating.alert.button.cancel",
        "notification-first-reminder", "notification-second-reminder",
    };
    // The tutorial's seventeen steps use the step keys 2, 3 and 5 to 18 (there is no step 4).
    for (int step : {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18})
        keys.push_back("tutorial.text.step" + std::to_string(step));
    // Adds fourteen keys, a title and a sub title for each number from 1 to 7.
    for (int entry = 1; entry <= 7; ++entry) {
        keys.push_back("credit.right.title." + std::to_string(entry));
        keys.push_back("credit.right.sub.title." + std::to_string(entry));
    }
    // The number follows the stem without a dot: rank1 to rank13.
    for (int rank = 1; rank <= 13; ++rank) keys.push_back("rank" + std::to_string(rank));
    return keys;
}

// The keys of the team's design list of texts: lines of the form `- "key" — users`, where
// `"stem.1" … "stem.7"` stands for the numbered run.
std::vector<std::string> keysOfDesignList(const std::string& markdown) {
    static const std::regex quoted("\"([^\"]+)\"");
    // The first group is lazy, so the second takes all the digits at the end: "rank13" splits into
    // "rank" and 13, not "rank1" and 3.
    static const std::regex numbered("^(.*?)([0-9]+)$");
    std::vector<std::string> keys;
    std::istringstream lines(markdown);
    for (std::string line; std::getline(lines, line);) {
        // Only lines that open a list item with a quoted key count; headings and prose that
        // happens to quote something are skipped.
        if (line.rfind("- \"", 0) != 0) continue;
        // Quoted words in the description after the dash must not be taken for keys. A line
        // without a dash is read whole, because find then returns npos.
        const std::string head = line.substr(0, line.find("\xE2\x80\x94"));  // up to the dash
        std::vector<std::string> found;
        for (std::sregex_iterator it(head.begin(), head.end(), quoted), end; it != end; ++it)
            found.push_back((*it)[1]);
        // The matches point into the strings of found, which therefore has to stay unchanged while
        // first and last are in use.
        std::smatch first, last;
        if (found.size() == 2 && std::regex_match(found[0], first, numbered) &&
            std::regex_match(found[1], last, numbered) && first[1] == last[1]) {
            // The run includes both ends: "credit.right.title.1" and "credit.right.title.3" share
            // a stem and give the keys ending in 1, 2 and 3. Two quoted keys with different stems
            // take the other branch and are added as they stand.
            for (int n = std::stoi(first[2]); n <= std::stoi(last[2]); ++n)
                keys.push_back(first[1].str() + std::to_string(n));
        } else {
            keys.insert(keys.end(), found.begin(), found.end());
        }
    }
    return keys;
}

// Finds the keys that C++ source passes as a literal first argument to a text lookup
// (getText, getTextWithLanguage, newText). Comments, other string literals and calls whose
// first argument is not a whole literal (a stem with a number added) are passed over.
class TextKeyScan {
public:
    // The scan only views the source, but the keys returned are strings of their own, so the
    // caller may pass a temporary text.
    static std::vector<std::string> keysAskedFor(std::string_view source) {
        TextKeyScan scan(source);
        scan.run();
        return scan.keys_;
    }

private:
    explicit TextKeyScan(std::string_view source) : s_(source) {}

    // The cast matters because isalnum is undefined for negative values, which bytes of non-ASCII
    // text can be where char is signed.
    static bool isIdentifierChar(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    }
    // Near the end substr gives a shorter view, which then compares unequal, so callers may ask
    // for a token longer than what is left.
    bool at(std::string_view token) const { return s_.substr(i_, token.size()) == token; }
    void skipSpace() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }
    void skipLineComment() { while (i_ < s_.size() && s_[i_] != '\n') ++i_; }
    void skipBlockComment() {
        const size_t end = s_.find("*/", i_ + 2);
        i_ = end == std::string_view::npos ? s_.size() : end + 2;
    }
    // Reads a quoted literal starting at its opening quote; returns its content.
    std::string readQuoted(char quote) {
        std::string text;
        for (++i_; i_ < s_.size() && s_[i_] != quote; ++i_) {
            // Steps over the backslash so that an escaped quote does not end the literal. The
            // escape is not translated: the character after the backslash is kept as it stands.
            if (s_[i_] == '\\' && i_ + 1 < s_.size()) ++i_;
            text += s_[i_];
        }
        // Steps past the closing quote, so that the scan does not take it for the start of another
        // literal.
        ++i_;
        return text;
    }
    // Skips R"delim( ... )delim" starting at its quote.
    void skipRawString() {
        const size_t open = s_.find('(', i_);
        if (open == std::string_view::npos) { i_ = s_.size(); return; }
        // The closing mark carries the delimiter: for R"x( it is )x", so a plain )" inside the
        // literal does not end it.
        const std::string close = ")" + std::string(s_.substr(i_ + 1, open - i_ - 1)) + "\"";
        const size_t end = s_.find(close, open);
        i_ = end == std::string_view::npos ? s_.size() : end + close.size();
    }
    // After the name of a lookup: a '(' and a whole literal as the first argument.
    void readLookupArgument() {
        // Whenever this returns early, i_ stays where reading stopped and run() goes on from
        // there, so a lookup nested in the argument of another is still found.
        skipSpace();
        if (!at("(")) return;
        ++i_;
        skipSpace();
        // Skips only the u8 prefix and leaves i_ on the quote, where readQuoted expects it.
        if (at("u8\"")) i_ += 2;
        if (!at("\"")) return;
        std::string key = readQuoted('"');
        skipSpace();
        // A comma or closing bracket shows that the literal was the whole argument. In
        // getText("credit.right.title." + std::to_string(i)) a plus sign follows, so the stem is
        // dropped instead of being reported as a missing key.
        if (at(",") || at(")")) keys_.push_back(std::move(key));
    }
    void readIdentifier() {
        const size_t start = i_;
        while (i_ < s_.size() && isIdentifierChar(s_[i_])) ++i_;
        // The whole identifier is read before it is compared, so mygetText and getTextual do not
        // count as getText.
        const std::string_view name = s_.substr(start, i_ - start);
        // Covers R and its prefixed forms such as LR and u8R, the longest at three characters. Raw
        // strings need their own path because readQuoted would stop at the first quote inside
        // them.
        if (at("\"") && name.size() <= 3 && name.back() == 'R') return skipRawString();
        if (name == "getText" || name == "getTextWithLanguage" || name == "newText") readLookupArgument();
    }
    void run() {
        // Comments and literals are consumed before identifiers are considered, which keeps
        // lookups written inside them out of the result. Every branch moves i_ forward, so the
        // loop ends. An apostrophe right after an identifier character, as in 1'000, is stepped
        // over and does not open a character literal.
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (at("//")) skipLineComment();
            else if (at("/*")) skipBlockComment();
            else if (c == '"') readQuoted('"');
            else if (c == '\'' && (i_ == 0 || !isIdentifierChar(s_[i_ - 1]))) readQuoted('\'');
            else if (isIdentifierChar(c) && (i_ == 0 || !isIdentifierChar(s_[i_ - 1]))) readIdentifier();
            else ++i_;
        }
    }

    std::string_view s_;
    // The read position shared by all the helpers: each starts at i_ and leaves it just past what
    // it has consumed.
    size_t i_ = 0;
    std::vector<std::string> keys_;
};

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

// Keeps the order of the keys asked for, so the failure message follows the list they came from.
std::vector<std::string> missingFrom(const LanguageFile& file, const std::vector<std::string>& keys) {
    std::vector<std::string> missing;
    for (const auto& key : keys)
        if (!file.strings.count(key)) missing.push_back(key);
    return missing;
}

TEST(LanguageFiles, TheListNamesOneFilePerLanguage) {
    const auto listed = listedLanguageFiles();
    // A multiset, so that a language listed twice shows up as a difference; a set would hide the
    // repeat.
    std::multiset<std::string> names;
    for (const auto& entry : listed) {
        EXPECT_TRUE(fs::is_regular_file(kResources / entry)) << entry << " is listed but not in the resources";
        names.insert(readLanguageFile(entry).name);
    }
    EXPECT_EQ(names, (std::multiset<std::string>{"en", "fr"}));
}

TEST(LanguageFiles, BothHoldTheSameKeys) {
    // The map needs a name here, because en and fr are references into it.
    const auto byName = languages();
    const auto& en = byName.at("en").strings;
    const auto& fr = byName.at("fr").strings;
    std::vector<std::string> onlyEn, onlyFr;
    for (const auto& [key, text] : en)
        if (!fr.count(key)) onlyEn.push_back(key);
    for (const auto& [key, text] : fr)
        if (!en.count(key)) onlyFr.push_back(key);
    EXPECT_TRUE(onlyEn.empty()) << "only in English: " << joined(onlyEn);
    EXPECT_TRUE(onlyFr.empty()) << "only in French: " << joined(onlyFr);
}

TEST(LanguageFiles, HoldEveryKeyTheScreensUse) {
    // The second call to missingFrom runs only on a failure, since the message after a passing
    // EXPECT is not evaluated.
    for (const auto& [name, file] : languages())
        EXPECT_TRUE(missingFrom(file, keysTheScreensUse()).empty())
            << file.listedAs << " lacks " << joined(missingFrom(file, keysTheScreensUse()));
}

TEST(LanguageFiles, HoldEveryKeyOfTheDesignList) {
    const fs::path list = fs::path(QUORVANE_SOURCE_DIR) / ".." / "shared" / "design" / "TEXT-KEYS.md";
    // The design list lies outside the source folder and may not be there, so its absence skips
    // the test instead of failing it.
    if (!fs::exists(list)) GTEST_SKIP() << "no design list beside this checkout (" << list << ")";
    const auto keys = keysOfDesignList(readFile(list));
    // Without this a changed list format would yield no keys, and the comparison below would pass
    // without checking anything.
    ASSERT_FALSE(keys.empty()) << list << " lists no key: has its format changed?";
    for (const auto& [name, file] : languages())
        EXPECT_TRUE(missingFrom(file, keys).empty()) << file.listedAs << " lacks " << joined(missingFrom(file, keys));
}

TEST(LanguageFiles, HoldEveryKeyTheGameCodeAsksFor) {
    const fs::path sources = fs::path(QUORVANE_SOURCE_DIR) / "src" / "game";
    std::map<std::string, std::string> askedBy;  // key -> first file that asks for it
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".hpp" && ext != ".cc")) continue;
        // emplace keeps the entry already present, so a key used in several files is reported
        // once, with the first file visited.
        for (const auto& key : TextKeyScan::keysAskedFor(readFile(entry.path())))
            askedBy.emplace(key, fs::relative(entry.path(), sources).string());
    }
    // Puts the number of keys found into the test report, where a sudden drop would show that the
    // scan no longer recognises the lookups.
    RecordProperty("keysAskedForByTheCode", static_cast<int>(askedBy.size()));
    for (const auto& [name, file] : languages())
        for (const auto& [key, where] : askedBy)
            EXPECT_TRUE(file.strings.count(key)) << where << " asks for \"" << key << "\", missing from " << file.listedAs;
}

TEST(TextKeyScan, FindsOnlyWholeLiteralKeysPassedToTheLookups) {
    struct Case {
        const char* source;
        std::vector<std::string> keys;
    };
    // Each source is a fragment and need not compile. An empty key list means that the call must
    // be passed over, and the cases ending in an "after" key also prove that the scan picks up
    // again behind a comment, character or raw string.
    const Case cases[] = {
        {R"src(auto t = getText("home.play");)src", {"home.play"}},
        {R"src(app.localization.getTextWithLanguage("rank1", modeSelected))src", {"rank1"}},
        {R"src(loc->newText( "setting.credits" , x, y, font, 12);)src", {"setting.credits"}},
        {"getTextWithLanguage(\n    \"next.line\",\n    lang)src", {"next.line"}},
        {R"src(getText(u8"message.exit"))src", {"message.exit"}},
        {R"src(getText("a.b") + getTextWithLanguage("c.d", lang))src", {"a.b", "c.d"}},
        {R"src(getText("credit.right.title." + std::to_string(i)))src", {}},
        {R"src(getText(key))src", {}},
        {R"src(std::string getText(const std::string& key) const;)src", {}},
        {R"src(mygetText("other.function"); getTextual("other.name");)src", {}},
        {"// getText(\"commented.out\")\nint x;", {}},
        {R"src(/* getText("block.comment") */ getText("after.comment"))src", {"after.comment"}},
        {R"src(log("getText(\"in.a.string\")"); char q = '"'; getText("after.char"))src", {"after.char"}},
        {R"src(auto raw = R"x(getText("raw.string"))x"; getText("after.raw"))src", {"after.raw"}},
    };
    for (const auto& c : cases) EXPECT_EQ(TextKeyScan::keysAskedFor(c.source), c.keys) << c.source;
}

TEST(TextKeyScan, ExpandsTheNumberedRunsOfTheDesignList) {
    // The escapes are the UTF-8 bytes of the dash that ends the keys and of the ellipsis between
    // the ends of a run. The last line quotes a word but is no list item, so it must yield
    // nothing.
    const std::string markdown =
        "# Text keys\n\n"
        "- \"home.play\" \xE2\x80\x94 home\n"
        "- \"credit.right.title.1\" \xE2\x80\xA6 \"credit.right.title.3\" \xE2\x80\x94 credits\n"
        "Not a key: \"prose\"\n";
    EXPECT_EQ(keysOfDesignList(markdown),
              (std::vector<std::string>{"home.play", "credit.right.title.1", "credit.right.title.2",
                                        "credit.right.title.3"}));
}

TEST(LanguageFiles, TextsAreCleanUtf8AndNeverBlank) {
    for (const auto& [name, file] : languages()) {
        for (const auto& [key, text] : file.strings) {
            const auto where = file.listedAs + " \"" + key + "\"";
            const auto codePoints = decodeUtf8(text);
            ASSERT_TRUE(codePoints) << where << " is not valid UTF-8";
            EXPECT_FALSE(text.empty()) << where << " is empty";
            // Refuses line breaks and tabs too, as they lie below 0x20. The upper range stops
            // before U+00A0, the no-break space that the French texts need.
            EXPECT_TRUE(std::none_of(codePoints->begin(), codePoints->end(),
                                     [](char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }))
                << where << " holds a control character";
            // The emptiness test comes first because front() and back() are undefined on an empty
            // string.
            const bool paddedWithSpace = !text.empty() && (text.front() == ' ' || text.back() == ' ');
            EXPECT_FALSE(paddedWithSpace) << where << " starts or ends with a space";
        }
    }
}

// French sets a no-break space before ; : ! ? and » and after «, so that the sign never
// starts a line of its own when a screen wraps the text.
TEST(LanguageFiles, FrenchPunctuationKeepsItsNoBreakSpace) {
    // Held in a local because the loop below walks a map inside it; a temporary could be destroyed
    // before the loop had started.
    const auto byName = languages();
    const std::u32string before = U";:!?\u00BB";
    for (const auto& [key, text] : byName.at("fr").strings) {
        // Working on code points makes s[i - 1] a whole character; in UTF-8 the no-break space and
        // the « and » signs take two bytes each.
        const std::u32string s = decodeUtf8(text).value();
        for (size_t i = 0; i < s.size(); ++i) {
            // In "Bravo !" with U+00A0 at index 5, the sign at index 6 passes. A sign at the very
            // start fails, and so does the second of two signs in a row, such as "?!".
            if (before.find(s[i]) != std::u32string::npos) {
                EXPECT_TRUE(i > 0 && s[i - 1] == U'\u00A0') << "\"" << key << "\": no no-break space before sign " << i;
            }
            // The opening sign looks the other way, so it fails when it is the last character of
            // the text.
            if (s[i] == U'\u00AB') {
                EXPECT_TRUE(i + 1 < s.size() && s[i + 1] == U'\u00A0') << "\"" << key << "\": no no-break space after «";
            }
        }
    }
}

// Texts that the code compares or extends: the language overlay matches the home label against
// the names "English" and "Français", and the words header appends a capital S to its label.
TEST(LanguageFiles, TextsTheCodeComparesOrExtends) {
    const auto byName = languages();
    struct Exact {
        const char* language;
        const char* key;
        const char* text;
    };
    // The literal is split after \xA7 because a hex escape takes in every hex digit that follows,
    // and the "a" of "ais" is one.
    for (const auto& c : {Exact{"en", "home.language", "English"}, Exact{"fr", "home.language", "Fran\xC3\xA7" "ais"}})
        EXPECT_EQ(byName.at(c.language).strings.at(c.key), c.text) << c.language << " " << c.key;
    for (const auto& [name, file] : byName) {
        const std::string label = file.strings.at("playground.word");
        EXPECT_TRUE(std::none_of(label.begin(), label.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); }))
            << name << " \"playground.word\" must be in capitals, since the header appends \"S\"";
    }
}

// Every character of every text must exist in the game's fonts, or it draws as an empty box.
TEST(LanguageFiles, EveryCharacterIsInTheGameFonts) {
    // Every font in the resources is checked, not just one that has the character, since a text
    // may be drawn in any of them.
    std::vector<fs::path> fonts;
    for (const auto& entry : fs::recursive_directory_iterator(kResources)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".ttf" || ext == ".otf")) fonts.push_back(entry.path());
    }
    if (fonts.empty()) GTEST_SKIP() << "no font in " << kResources << " yet";
    // Collects each character once over both languages, so a gap in a font is reported once and
    // not for every text that uses it.
    std::set<char32_t> used;
    for (const auto& [name, file] : languages())
        for (const auto& [key, text] : file.strings) {
            const std::u32string codePoints = decodeUtf8(text).value();
            used.insert(codePoints.begin(), codePoints.end());
        }
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (const auto& path : fonts) {
        TTF_Font* font = TTF_OpenFont(path.string().c_str(), 20);
        ASSERT_NE(font, nullptr) << path << ": " << TTF_GetError();
        // The 32-bit call takes any code point, including those above U+FFFF. The check does not
        // depend on the size the font was opened at.
        for (char32_t c : used)
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << path.filename() << " lacks U+" << std::hex
                                                        << std::uppercase << static_cast<uint32_t>(c);
        // Fonts have to be closed before TTF_Quit shuts the library down.
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

}  // namespace

/*
 * Checks that word content is read from text files in the order they list it, and that damaged
 * content is refused with a message a content editor can act on. load() takes a root and reads
 * both languages below assets/words/final, while loadLanguage() takes one language folder
 * directly. In that folder categories.txt lists the codes, and each code has a file with the
 * category name on its first line and one word on each further line.
 */
#include "game/core/WordContentLoader.h"
#include "core/support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using core::ContentError;
using core::WordContent;
namespace WordContentLoader = core::WordContentLoader;

const std::filesystem::path kFixture = std::filesystem::path(QUORVANE_FIXTURE_DIR) / "core" / "content";

TEST(WordContentLoader, ReadsBothLanguagesInListOrder) {
    const WordContent content = WordContentLoader::load(kFixture);
    // The codes are out of numeric order on purpose: a loader that sorted them would fail here.
    EXPECT_EQ(content.CategoryCodeEn(), (core::CategoryCodeList{"cat0003", "cat0001", "cat0002"}));
    EXPECT_EQ(content.CategoryCodeFr(), (core::CategoryCodeList{"cat0002", "cat0001"}));
    EXPECT_EQ(content.CategoryReferenceEn().at("cat0001"), "FRUITS AND BERRIES");
    EXPECT_EQ(content.CategoryReferenceFr().at("cat0001"), "A LA MAISON");
    EXPECT_EQ(content.EnglishCategoryTable().at("cat0003"),
              (std::vector<std::string>{"SAND", "WAVE", "SUN-HAT"}));
    EXPECT_EQ(content.FrenchCategoryTable().at("cat0002"),
              (std::vector<std::string>{"CRÈME", "GÂTEAU", "PÂTE-BRISÉE"}));
}

TEST(WordContent, OnlyEnSelectsEnglishAndTheSameCodeNamesTwoCategories) {
    const WordContent content = WordContentLoader::load(kFixture);
    // Addresses are compared, not contents, so the selector must return the stored table itself
    // and not a copy.
    EXPECT_EQ(&content.categoryTable("en"), &content.EnglishCategoryTable());
    // The match is exact: even "EN" in capitals falls through to French.
    for (const char* other : {"fr", "", "EN", "de"}) {
        EXPECT_EQ(&content.categoryTable(other), &content.FrenchCategoryTable()) << other;
        EXPECT_EQ(&content.categoryCodes(other), &content.CategoryCodeFr()) << other;
        EXPECT_EQ(&content.categoryReference(other), &content.CategoryReferenceFr()) << other;
    }
    EXPECT_NE(content.wordsOf("en", "cat0001")->front(), content.wordsOf("fr", "cat0001")->front());
    // An unknown code gives a null pointer, so callers must test the result before using it.
    EXPECT_EQ(content.wordsOf("en", "cat0099"), nullptr);
}

// Each case is one small language folder with one fault; the message must name the file,
// and the line where there is one.
struct BrokenCase {
    const char* name;
    std::map<std::string, std::string> files;
    std::string expected;  // part of the message after the folder
};

class BrokenContent : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContent, IsRefusedWithFileAndLine) {
    const auto& c = GetParam();
    coretest::TempFolder folder;
    // Each case gets its own folder with just the files it names, so no file of another case can
    // hide a missing one.
    for (const auto& [name, bytes] : c.files) folder.write(name, bytes);
    try {
        WordContentLoader::loadLanguage(folder.path());
        FAIL() << "loaded broken content";
    } catch (const ContentError& error) {
        const std::string message = error.what();
        // rfind with position 0 matches only at the start, so the message must begin with the
        // folder path.
        EXPECT_EQ(message.rfind(folder.path().string(), 0), 0u) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

const std::string kGood = "A NAME\nWORD\n";

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenContent,
    ::testing::Values(
        BrokenCase{"MissingList", {{"cat0001.txt", kGood}}, "categories.txt: missing or unreadable file"},
        BrokenCase{"EmptyList", {{"categories.txt", ""}}, "categories.txt: empty file"},
        BrokenCase{"CodeTwice", {{"categories.txt", "cat0001\ncat0002\ncat0001\n"}, {"cat0001.txt", kGood}, {"cat0002.txt", kGood}},
                   "categories.txt:3: cat0001 is listed twice (first on line 1)"},
        BrokenCase{"CodeWithoutFile", {{"categories.txt", "cat0001\ncat0002\n"}, {"cat0001.txt", kGood}},
                   "categories.txt:2: cat0002 has no file"},
        BrokenCase{"BlankLineInList", {{"categories.txt", "cat0001\n\ncat0002\n"}}, "categories.txt:2: blank line"},
        BrokenCase{"BlankLineInCategory", {{"categories.txt", "cat0001\n"}, {"cat0001.txt", "A NAME\nWORD\n\nMORE\n"}},
                   "cat0001.txt:3: blank line"},
        BrokenCase{"TwoFinalNewlines", {{"categories.txt", "cat0001\n"}, {"cat0001.txt", "A NAME\nWORD\n\n"}},
                   "cat0001.txt:3: blank line"},
        BrokenCase{"NoWord", {{"categories.txt", "cat0001\n"}, {"cat0001.txt", "A NAME\n"}}, "cat0001.txt:2: the category has no word"},
        BrokenCase{"EmptyCategoryFile", {{"categories.txt", "cat0001\n"}, {"cat0001.txt", ""}}, "cat0001.txt: empty file"},
        BrokenCase{"NotACode", {{"categories.txt", "cat0001\ncat12\n"}, {"cat0001.txt", kGood}},
                   "categories.txt:2: \"cat12\" is not a category code"},
        BrokenCase{"ByteOrderMark", {{"categories.txt", "\xEF\xBB\xBF" "cat0001\n"}}, "categories.txt:1: byte-order mark"},
        BrokenCase{"CrLf", {{"categories.txt", "cat0001\n"}, {"cat0001.txt", "A NAME\r\nWORD\r\n"}},
                   "cat0001.txt:1: carriage return"},
        BrokenCase{"InvalidUtf8", {{"categories.txt", "cat0001\n"}, {"cat0001.txt", "A NAME\nCR\xC3" "ME\n"}},
                   "cat0001.txt:2: not valid UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordContentLoader, AcceptsALastLineWithoutNewline) {
    coretest::TempFolder folder;
    // Neither file ends with a newline, so both the last code and the last word must be kept
    // whole.
    folder.write("categories.txt", "cat0001");
    folder.write("cat0001.txt", "A NAME\nONE\nTWO");
    const auto content = WordContentLoader::loadLanguage(folder.path());
    EXPECT_EQ(content.words.at("cat0001"), (std::vector<std::string>{"ONE", "TWO"}));
    EXPECT_EQ(content.names.at("cat0001"), "A NAME");
}

TEST(WordContentLoader, NamesTheLanguageFolderThatIsMissing) {
    coretest::TempFolder folder;
    // English is complete, so the error can only come from the French folder, which does not
    // exist.
    folder.write("assets/words/final/en/categories.txt", "cat0001\n");
    folder.write("assets/words/final/en/cat0001.txt", kGood);
    try {
        WordContentLoader::load(folder.path());
        FAIL() << "loaded without French content";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("final/fr/categories.txt"), std::string::npos) << error.what();
    }
}

}  // namespace

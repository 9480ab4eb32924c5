// The content check as a command: what it prints besides findings, the choice of one
// language, and the difference between content that fails (exit 1) and a check that
// cannot run (exit 2: bad arguments, a missing dictionary, no hunspell).
#include "content/ContentCheckRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace fs = std::filesystem;

namespace {

// Path of a fixture tree. The tree's own rules and lists are in its config folder, which callers
// name by adding "/config".
std::string fixture(const std::string& tree) { return std::string(QUORVANE_FIXTURE_DIR) + "/content/" + tree; }

// The lines without their newlines. A file that cannot be opened gives an empty vector, just as an
// empty file does, so a caller that needs a first line must check for one.
std::vector<std::string> fileLines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A copy of the good tree's configuration, for each test to break in its own way.
class BrokenConfig : public testing::Test {
 protected:
  // The tests edit and delete configuration files, so each works on its own copy and the shared
  // fixture stays as it is. A failed ASSERT here keeps the test body from running.
  void SetUp() override {
    // mkdtemp writes the folder's final name over the Xs, so this has to be a writable array and
    // not a pointer to a literal.
    char name[] = "/tmp/content-check-config-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    folder_ = name;
    fs::copy(fixture("good") + "/config", folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Changes the first occurrence only. The ASSERT catches a text that rules.json no longer holds;
  // it leaves this helper, not the test that called it.
  void replaceInRules(const std::string& from, const std::string& to) {
    std::ifstream in(folder_ / "rules.json");
    std::string rules((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto at = rules.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    // The whole file is already in memory when this truncates it. The temporary stream closes at
    // the end of the statement, so the tool started next reads the complete text.
    std::ofstream(folder_ / "rules.json") << rules.replace(at, from.size(), to);
  }

  // Good words with the altered configuration, so that a refusal can only come from the
  // alteration.
  ContentCheckRun check(const std::string& language) {
    return runContentCheck({"--config", folder_.string(), fixture("good"), language});
  }

  fs::path folder_;
};

// The expected numbers are counted from the fixture files themselves, so the good tree can gain
// words or categories without a change here.
TEST(ContentCheckCommand, PrintsTheWordCountOfEveryCategoryAndTheTotals) {
  const auto run = runContentCheck({"--config", fixture("good") + "/config", fixture("good")});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  for (const std::string language : {"en", "fr"}) {
    const fs::path folder = fixture("good") + "/assets/words/final/" + language;
    const auto codes = fileLines(folder / "categories.txt");
    std::size_t total = 0;
    for (const auto& code : codes) {
      const auto lines = fileLines(folder / (code + ".txt"));
      // An unreadable category file would otherwise make size() - 1 wrap to a huge number and
      // front() read an empty vector.
      ASSERT_FALSE(lines.empty());
      // The first line is the display name and the others are words: a file of 7 lines counts 6.
      total += lines.size() - 1;
      const std::string row = "  " + code + "  " + std::to_string(lines.size() - 1) + "  " + lines.front() + "\n";
      EXPECT_NE(run.out.find(row), std::string::npos) << "missing row: " << row << run.out;
    }
    const std::string totals =
        language + ": " + std::to_string(codes.size()) + " categories, " + std::to_string(total) + " words";
    EXPECT_NE(run.out.find(totals), std::string::npos) << "missing totals: " << totals << run.out;
    // The leading newline ties the match to the start of a line. The number of words relying on
    // the list may vary, but the number they are a share of must be the total counted above.
    const std::regex allowShare("\n" + language + ": [0-9]+ of " + std::to_string(total) +
                                " words \\([0-9.]+ %\\) rely on allow-" + language + "\\.txt");
    EXPECT_TRUE(std::regex_search(run.out, allowShare)) << "missing allow-list share" << run.out;
  }
  EXPECT_NE(run.out.find("content check passed: 0 failures"), std::string::npos) << run.out;
}

TEST(ContentCheckCommand, ChecksOnlyTheLanguageAsked) {
  struct Case {
    std::string language;
    std::string other;
  };
  // The bad-words tree has faults in both languages, so each run has findings to show and findings
  // of the other language that must stay out.
  for (const Case& c : {Case{"en", "fr"}, Case{"fr", "en"}}) {
    SCOPED_TRACE(c.language);
    const auto run = runContentCheck({"--config", fixture("bad-words") + "/config", fixture("bad-words"), c.language});
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_FALSE(run.failures.empty());
    for (const auto& failure : run.failures) {
      // rfind from position 0 is a starts-with test. It accepts both "en/cat0001.txt: ..." and the
      // language-wide "en: ...".
      EXPECT_EQ(failure.rfind(c.language, 0), 0u) << failure;
    }
    // The other language must not get a totals line either, even though it adds no failure.
    EXPECT_EQ(run.out.find("\n" + c.other + ": "), std::string::npos) << run.out;
  }
}

TEST(ContentCheckCommand, RefusesToRunOnBadArguments) {
  // In order: no folder, an unsupported language, a configuration folder that does not exist, an
  // unknown option, and one argument too many.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {fixture("good"), "de"},
      {"--config", fixture("good") + "/no-such-folder", fixture("good")},
      {"--verbose", fixture("good")},
      {fixture("good"), "en", "fr"},
  };
  for (const auto& args : cases) {
    const auto run = runContentCheck(args);
    EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
    EXPECT_FALSE(run.err.empty());
    // A refusal explains itself on the error output and prints no FAIL line, so it cannot pass for
    // a fault in the content.
    EXPECT_TRUE(run.failures.empty());
  }
}

TEST_F(BrokenConfig, RefusesToRunWithoutAnEnglishWordList) {
  const std::string missing = (folder_ / "no-such-list").string();
  replaceInRules("/usr/share/dict/american-english-large", missing);
  const auto run = check("en");
  EXPECT_EQ(run.exitCode, 2) << run.out;
  EXPECT_NE(run.err.find(missing), std::string::npos) << run.err;
}

TEST_F(BrokenConfig, RefusesToRunWithAnUnknownHunspellDictionary) {
  // The quotes belong to the search text, so only the complete JSON string is replaced.
  replaceInRules("\"fr_FR\"", "\"xx_NONE\"");
  const auto run = check("fr");
  EXPECT_EQ(run.exitCode, 2) << run.out;
  EXPECT_NE(run.err.find("hunspell -d xx_NONE failed"), std::string::npos) << run.err;
}

TEST_F(BrokenConfig, RefusesToRunWithoutItsDenyList) {
  // The first pass leaves deny-en.txt deleted, so the French run has both lists missing and must
  // still name its own.
  for (const std::string language : {"en", "fr"}) {
    const fs::path deny = folder_ / ("deny-" + language + ".txt");
    fs::remove(deny);
    const auto run = check(language);
    EXPECT_EQ(run.exitCode, 2) << run.out;
    EXPECT_NE(run.err.find(deny.string()), std::string::npos) << run.err;
  }
}

TEST(ContentCheckCommand, RefusesToRunWithoutHunspell) {
  // Only the child gets this PATH. The tool is started by its full path and so still runs, but its
  // search for hunspell finds nothing.
  const auto run = runContentCheck({"--config", fixture("good") + "/config", fixture("good"), "fr"},
                                   {{"PATH", "/nonexistent"}});
  EXPECT_EQ(run.exitCode, 2) << run.out;
  EXPECT_NE(run.err.find("cannot start hunspell"), std::string::npos) << run.err;
}

// French content big enough that hunspell's input outgrows a pipe: a hunspell that stops
// before reading it must still give a clear refusal, not kill the check.
class FrenchWithUnknownDictionary : public testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/content-check-big-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    folder_ = name;
    fs::copy(fixture("good") + "/config", folder_ / "config");
    std::ifstream in(folder_ / "config" / "rules.json");
    std::string rules((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Unlike replaceInRules, this changes each occurrence.
    std::ofstream(folder_ / "config" / "rules.json") << std::regex_replace(rules, std::regex("\"fr_FR\""), "\"xx_NONE\"");
    fs::create_directories(folder_ / "fr");
    std::ofstream(folder_ / "fr" / "categories.txt") << "cat0002\ncat0001\n";
    for (const std::string code : {"cat0001", "cat0002"}) {
      std::ofstream words(folder_ / "fr" / (code + ".txt"));
      words << "MOTS INVENTES POUR " << (code == "cat0001" ? "UN" : "DEUX") << "\n";
      // 20000 words over the two files, each 6 letters and a newline, make 140000 bytes; a Linux
      // pipe holds 65536 by default.
      for (int i = 0; i < 10000; ++i) {
        std::string word = code == "cat0001" ? "QA" : "QB";
        // Writes i in base 26, lowest digit first, and pads with A to 6 letters: 0 gives QAAAAA
        // and 27 gives QABBAA. Four digits are enough for 9999, so the fixed width keeps the words
        // distinct.
        for (int n = i; n > 0 || word.size() < 6; n /= 26) word += static_cast<char>('A' + n % 26);
        words << word << "\n";
      }
    }
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

TEST_F(FrenchWithUnknownDictionary, RefusesToRunWithAClearReason) {
  const auto run = runContentCheck({"--config", (folder_ / "config").string(), folder_.string(), "fr"});
  EXPECT_EQ(run.exitCode, 2) << run.out;
  EXPECT_NE(run.err.find("hunspell -d xx_NONE failed"), std::string::npos) << run.err;
}

}  // namespace

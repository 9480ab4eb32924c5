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

std::string fixture(const std::string& tree) { return std::string(QUORVANE_FIXTURE_DIR) + "/content/" + tree; }

std::vector<std::string> fileLines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A copy of the good tree's configuration whose rules name another English word list.
class BrokenConfig : public testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/content-check-config-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    folder_ = name;
    fs::copy(fixture("good") + "/config", folder_);
    std::ifstream in(folder_ / "rules.json");
    std::string rules((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rules = std::regex_replace(rules, std::regex("/usr/share/dict/american-english-large"),
                               (folder_ / "no-such-list").string());
    std::ofstream(folder_ / "rules.json") << rules;
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

TEST(ContentCheckCommand, PrintsTheWordCountOfEveryCategoryAndTheTotals) {
  const auto run = runContentCheck({"--config", fixture("good") + "/config", fixture("good")});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  for (const std::string language : {"en", "fr"}) {
    const fs::path folder = fixture("good") + "/assets/words/final/" + language;
    const auto codes = fileLines(folder / "categories.txt");
    std::size_t total = 0;
    for (const auto& code : codes) {
      const auto lines = fileLines(folder / (code + ".txt"));
      ASSERT_FALSE(lines.empty());
      total += lines.size() - 1;
      const std::string row = "  " + code + "  " + std::to_string(lines.size() - 1) + "  " + lines.front() + "\n";
      EXPECT_NE(run.out.find(row), std::string::npos) << "missing row: " << row << run.out;
    }
    const std::string totals =
        language + ": " + std::to_string(codes.size()) + " categories, " + std::to_string(total) + " words";
    EXPECT_NE(run.out.find(totals), std::string::npos) << "missing totals: " << totals << run.out;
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
  for (const Case& c : {Case{"en", "fr"}, Case{"fr", "en"}}) {
    SCOPED_TRACE(c.language);
    const auto run = runContentCheck({"--config", fixture("bad-words") + "/config", fixture("bad-words"), c.language});
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_FALSE(run.failures.empty());
    for (const auto& failure : run.failures) {
      EXPECT_EQ(failure.rfind(c.language, 0), 0u) << failure;
    }
    EXPECT_EQ(run.out.find("\n" + c.other + ": "), std::string::npos) << run.out;
  }
}

TEST(ContentCheckCommand, RefusesToRunOnBadArguments) {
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
    EXPECT_TRUE(run.failures.empty());
  }
}

TEST_F(BrokenConfig, RefusesToRunWithoutAnEnglishWordList) {
  const auto run = runContentCheck({"--config", folder_.string(), fixture("good"), "en"});
  EXPECT_EQ(run.exitCode, 2) << run.out;
  EXPECT_NE(run.err.find((folder_ / "no-such-list").string()), std::string::npos) << run.err;
}

TEST(ContentCheckCommand, RefusesToRunWithoutHunspell) {
  const auto run = runContentCheck({"--config", fixture("good") + "/config", fixture("good"), "fr"},
                                   {{"PATH", "/nonexistent"}});
  EXPECT_EQ(run.exitCode, 2) << run.out;
  EXPECT_NE(run.err.find("cannot start hunspell"), std::string::npos) << run.err;
}

TEST(ContentCheckCommand, RefusesToRunWithAnUnknownHunspellDictionary) {
  char name[] = "/tmp/content-check-config-XXXXXX";
  ASSERT_NE(::mkdtemp(name), nullptr);
  const fs::path folder = name;
  fs::copy(fixture("good") + "/config", folder);
  std::ifstream in(folder / "rules.json");
  std::string rules((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ofstream(folder / "rules.json") << std::regex_replace(rules, std::regex("\"fr_FR\""), "\"xx_NONE\"");
  const auto run = runContentCheck({"--config", folder.string(), fixture("good"), "fr"});
  fs::remove_all(folder);
  EXPECT_EQ(run.exitCode, 2) << run.out;
  EXPECT_NE(run.err.find("hunspell -d xx_NONE failed"), std::string::npos) << run.err;
}

}  // namespace

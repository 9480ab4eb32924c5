// The content check on small fixture trees under tests/fixtures/content: sound content
// passes, and every kind of fault is caught at its file and line, with nothing else
// reported. Each tree carries its own rules (fewer categories and words than the game's)
// and its own deny- and allow-lists in <tree>/config.
#include "content/ContentCheckRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A finding: where it is ("en/cat0003.txt:5", "en/categories.txt", or a language "en") and
// a part of its text.
struct Expected {
  // Compared as a whole, up to the ": " that follows it in the finding.
  std::string place;
  // May stand anywhere in the finding, so a row can leave out wording that the test does not
  // depend on.
  std::string text;
};

struct TreeCase {
  // Names the folder under the fixtures and, with hyphens changed, the test itself.
  std::string tree;
  int exitCode;
  // Lines printed with "FAIL: ". Their order does not matter.
  std::vector<Expected> failures;
  std::vector<Expected> notes;
};

// GoogleTest finds this by argument-dependent lookup and prints the tree's name for a failing
// parameter, where it would otherwise dump the bytes of the struct.
void PrintTo(const TreeCase& c, std::ostream* out) { *out << c.tree; }

std::string fixture(const std::string& tree) { return std::string(QUORVANE_FIXTURE_DIR) + "/content/" + tree; }

bool matches(const std::string& finding, const Expected& expected) {
  return finding.rfind(expected.place + ": ", 0) == 0 && finding.find(expected.text) != std::string::npos;
}

// Every expected finding is reported, and every reported one was expected.
void expectSameFindings(const std::vector<std::string>& actual, const std::vector<Expected>& expected,
                        const std::string& kind) {
  // One matching finding is enough for a row, and one finding may satisfy several rows. The
  // numbers of findings are not compared, so the same fault reported twice on one line still
  // passes.
  for (const auto& e : expected) {
    bool found = false;
    for (const auto& a : actual) found = found || matches(a, e);
    // EXPECT and not ASSERT, so that one run lists all the differences of a tree.
    EXPECT_TRUE(found) << kind << " not reported: " << e.place << ": ..." << e.text << "...";
  }
  // The reverse direction catches false alarms. For the good tree, whose lists are empty, it is
  // the only loop that does anything.
  for (const auto& a : actual) {
    bool known = false;
    for (const auto& e : expected) known = known || matches(a, e);
    EXPECT_TRUE(known) << kind << " not expected: " << a;
  }
}

// The table is a local static, built on the first call, so it does not depend on the order in
// which globals are initialised when the suite is registered.
const std::vector<TreeCase>& treeCases() {
  static const std::vector<TreeCase> cases = {
      {"good", 0, {}, {}},
      {"bad-words",
       1,
       {
           {"en", "the game's loader refuses the content"},
           {"en/cat0001.txt", "3 words; every category needs at least 5"},
           {"en/cat0001.txt:1", "4 characters; a display name has 9 to 25"},
           {"en/cat0001.txt:1", "lower case: write \"FARM\""},
           {"en/cat0002.txt:1", "starts with a byte-order mark"},
           {"en/cat0002.txt:1", "character '&' (U+0026) is not allowed in a display name"},
           {"en/cat0002.txt:1", "two spaces in a row"},
           {"en/cat0003.txt:3", "lower case: write \"HORSE\""},
           {"en/cat0003.txt:4", "character ''' (U+0027) is not allowed in a word"},
           {"en/cat0003.txt:5", "character 'É' (U+00C9) is not allowed in a word"},
           {"en/cat0003.txt:5", "the game counts 5 letters in it, not 4"},
           {"en/cat0003.txt:6", "\"GO\\xFFAT\": not valid UTF-8 (byte 3)"},
           {"en/cat0003.txt:7", "the run \"T\" has fewer than 2 letters"},
           {"en/cat0003.txt:7", "the game's cutter refuses it"},
           {"en/cat0003.txt:8", "a space or hyphen with no letters on one side"},
           {"en/cat0003.txt:8", "reads the same as \"HORSE\" on line 2 once spaces and hyphens are removed"},
           {"en/cat0003.txt:8", "the game's cutter refuses it"},
           {"en/cat0003.txt:9", "more than two runs of letters"},
           {"en/cat0003.txt:9", "the game's cutter refuses it"},
           {"en/cat0003.txt:10", "3 letters; a word has 4 to 14"},
           {"en/cat0003.txt:11", "15 letters; a word has 4 to 14"},
           {"en/cat0003.txt:12", "28 letters; a word has 4 to 14"},
           {"en/cat0003.txt:12", "the game's cutter refuses it: cannot cut the word \"ANTIDISESTABLISHMENTARIANISM\": it may cut into 14 blocks"},
           {"en/cat0003.txt:13", "already on line 2"},
           {"en/cat0003.txt:15", "reads the same as \"GUINEA PIG\" on line 14"},
           {"en/cat0003.txt:16", "offensive: matches \"BADGER\" of deny-en.txt line 2"},
           {"en/cat0003.txt:17", "offensive: matches \"BADGER\" of deny-en.txt line 2"},
           {"en/cat0003.txt:18", "offensive: matches \"MOLE RAT\" of deny-en.txt line 3"},
           {"en/cat0003.txt:19", "\"HORSEX\" is in neither English word list"},
           {"en/cat0003.txt:20", "\"ZORBLAT\" is in neither English word list, nor is the whole term a WordNet noun"},
           {"en/cat0003.txt:21", "\"ARCTIID\" is in neither English word list, nor is the whole term a WordNet noun"},
           {"en/cat0003.txt:24", "blank line"},
           {"en/cat0003.txt:25", "space or tab at the start or end of the line"},
           {"en/cat0003.txt:26", "the line ends with CR"},
           {"en/cat0009.txt", "the file is not in categories.txt"},
           {"fr/cat0001.txt:1", "letter 'É' (U+00C9) is not allowed (A to Z, no accents)"},
           {"fr/cat0001.txt:1", "character '.' (U+002E) is not allowed in a display name"},
           {"fr/cat0001.txt:1", "the same display name as cat0002"},
           {"fr/cat0002.txt:1", "letter 'É' (U+00C9) is not allowed (A to Z, no accents)"},
           {"fr/cat0002.txt:1", "character '.' (U+002E) is not allowed in a display name"},
           {"fr/cat0002.txt:3", "not in composed form (NFC): write \"ÉCOLE\""},
           {"fr/cat0002.txt:3", "the game counts 7 letters in it, not 6"},
           {"fr/cat0002.txt:3", "the game's cutter makes the block"},
           {"fr/cat0002.txt:4", "the letter 'Œ' (U+0152) is not counted as one letter by the game: write OE or AE"},
           {"fr/cat0002.txt:4", "the game counts 5 letters in it, not 4"},
           {"fr/cat0002.txt:5", "more than two runs of letters"},
           {"fr/cat0002.txt:5", "the game's cutter refuses it"},
           {"fr/cat0002.txt:6", "offensive: matches \"ECUREUIL\" of deny-fr.txt line 1"},
           {"fr/cat0002.txt:7", "hunspell -d fr_FR -m gives no analysis of \"ZORBLAT\""},
           {"fr/cat0002.txt:8", "hunspell -d fr_FR -m gives no analysis of \"ZORBLAT\""},
           {"fr/cat0002.txt:11", "character 'Ÿ' (U+0178) is not allowed in a word"},
           {"fr/cat0002.txt:11", "the game counts 6 letters in it, not 5"},
           {"fr/cat0002.txt:11", "the game's cutter makes the block \"ŸON\" of 4 letters"},
       },
       {
           {"config/allow-en.txt:3", "\"SEAHORSEFISH\": no longer needed"},
           {"config/allow-en.txt:4", "\"CLOWNFISH\": listed again (first on line 1)"},
       }},
      {"bad-codes",
       1,
       {
           {"en", "11 words in all; the language needs at least 15"},
           {"en", "the game's loader refuses the content"},
           {"en/categories.txt", "lists 5 codes; the language has 3"},
           {"en/categories.txt", "cat0002: missing from the code list"},
           {"en/categories.txt:1", "\"cat0001\": out of order: cat0003 belongs here"},
           {"en/categories.txt:3", "\"cat0001\": listed again (first on line 1)"},
           {"en/categories.txt:4", "\"cat12\": not a category code"},
           {"en/categories.txt:5", "\"cat0007\": not a code of this language (cat0001 to cat0003)"},
           {"en/cat0002.txt", "the file is not in categories.txt"},
           {"en/cat0007.txt", "the file is missing"},
           {"fr", "0 words in all; the language needs at least 10"},
           {"fr", "the game's loader refuses the content"},
           {"assets/words/final/fr/categories.txt", "the code list is missing"},
       },
       {}},
      {"name-and-forms",
       1,
       {
           {"en/cat0001.txt:1", "3 of 12 words share a word with the name (DRAGON FRUIT, STAR FRUIT, PASSION FRUIT); at most 20 % (2) may"},
           {"en/cat0001.txt:3", "\"FRUIT\": is the word \"FRUITS\" of the category's name: a giveaway"},
           {"en/cat0001.txt:4", "\"BERRIES\": is the word \"BERRIES\" of the category's name: a giveaway"},
           {"en/cat0001.txt:8", "\"PEARS\": a plural of \"PEAR\" on line 7: keep one form of the word"},
           {"en/cat0001.txt:13", "\"CHERRIES\": a plural of \"CHERRY\" on line 12"},
           {"en/cat0002.txt:3", "\"ANTENNAE\": a plural of \"ANTENNA\" on line 2"},
           {"en/cat0002.txt:6", "\"QUEEN BEES\": a plural of \"QUEEN BEE\" on line 5"},
           {"en/cat0002.txt:8", "\"LICE\": a plural of \"LOUSE\" on line 7"},
           {"en/cat0002.txt:9", "\"WASP\": offensive: matches \"=WASP\" of deny-en.txt line 2"},
           {"en/cat0003.txt:2", "\"SWIMMING POOL\": is the category's name \"AT THE SWIMMING POOL\": a giveaway"},
           {"fr/cat0001.txt:3", "\"LÉGUME\": is the word \"LEGUMES\" of the category's name: a giveaway"},
           {"fr/cat0001.txt:4", "\"FRUITS\": is the word \"FRUITS\" of the category's name: a giveaway"},
           {"fr/cat0001.txt:6", "\"CHOUX\": a plural of \"CHOU\" on line 5"},
           {"fr/cat0001.txt:8", "\"POIREAUX\": a plural of \"POIREAU\" on line 7"},
           {"fr/cat0002.txt:3", "\"CHEVAUX\": a plural of \"CHEVAL\" on line 2"},
           {"fr/cat0002.txt:10", "\"FERME\": is the category's name \"A LA FERME\": a giveaway"},
       },
       {}},
      {"allow-share",
       1,
       {{"config/allow-en.txt", "2 of 18 words (11.11 %) rely on the allow-list; at most 10.00 % may"}},
       {{"config/allow-en.txt:3", "\"GELATO\": no longer needed"}}},
  };
  return cases;
}

// Holds no state: each tree is one test with one run of the tool.
class ContentCheckFixture : public testing::TestWithParam<TreeCase> {};

// Expected findings are compared in both directions, so a new rule in the tool that fires on a
// fixture fails here until its row is added. A new fault in a tree needs its row in the same
// change.
TEST_P(ContentCheckFixture, ReportsExactlyTheFaultsOfTheTree) {
  const TreeCase& c = GetParam();
  // No language is given, so both are checked in one run and the rows of a tree mix English and
  // French.
  const auto run = runContentCheck({"--config", fixture(c.tree) + "/config", fixture(c.tree)});
  // The code is checked apart from the findings: 0 for the good tree and 1 for the others. A 2
  // would mean that the check did not run, and the printed output then says why.
  EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
  expectSameFindings(run.failures, c.failures, "failure");
  expectSameFindings(run.notes, c.notes, "note");
  // Findings go to standard output even when the check fails; the error output is for refusals and
  // has to stay empty here.
  EXPECT_EQ(run.err, "");
}

// The last argument names each test after its tree in place of a bare index, so a single tree can
// be chosen with a test filter. The names must be unique, so no two rows may use the same tree.
INSTANTIATE_TEST_SUITE_P(Trees, ContentCheckFixture, testing::ValuesIn(treeCases()),
                         [](const testing::TestParamInfo<TreeCase>& info) {
                           // A copy, because the parameter is const and the hyphens have to be
                           // replaced.
                           std::string name = info.param.tree;
                           for (char& ch : name) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names: "bad-words" becomes bad_words.
                             if (ch == '-') ch = '_';
                           }
                           return name;
                         });

}  // namespace

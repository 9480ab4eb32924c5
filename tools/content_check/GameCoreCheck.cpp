/*
 * Runs the puzzle core's own loader, letter count and cutter over the content and turns each
 * disagreement into a failure. What the loader returns is compared with what the check read: the
 * code list, then each existing category, then its words by position. The words are cut and
 * counted even when the loader refuses the files. The faults of one word are gathered in a set, so
 * a fault shared by several cuts is reported once.
 */
#include "GameCoreCheck.h"

#include "Utf8.h"

#include "game/core/BlockWordToGuessHelper.h"
#include "game/core/NormalizationModel.h"
#include "game/core/SeededRandom.h"
#include "game/core/StringUtils.h"
#include "game/core/WordContentLoader.h"

#include <algorithm>
#include <optional>
#include <set>

namespace {

// Draws always the smallest (pick 1) or always the largest (pick 0) value.
class FixedDraw : public core::RandomSource {
 public:
  explicit FixedDraw(int pick) : pick_(pick) {}
  // Pick 0 cannot be a draw, so it serves as the mark for n itself; min keeps another pick from
  // exceeding n.
  int randomInt(int n) override { return pick_ == 0 ? n : std::min(pick_, n); }

 private:
  int pick_;
};

// A fixed seed gives the same mixed cuts on each run of the check, so a fault they reveal can be
// reproduced.
constexpr std::uint32_t K_MIX_SEED = 20240601;

// The letter count the game uses for a French text (folded bytes) or an English one (bytes).
std::size_t gameLetterCount(const std::string& text, const std::string& language) {
  // English counts bytes, so an accented letter such as É, two bytes in UTF-8, counts as two and
  // shows up in wordFaults as a mismatch.
  if (language == "en") return text.size();
  return core::NormalizationModel::getNormalizedStringLength(text, core::NormalizedReferenceFr());
}

// Cuts the word once with the given source and adds each broken limit to faults. The set is shared
// between calls, so it also holds what earlier cuts of the same word found.
void checkCut(const std::string& word, const std::string& language, core::RandomSource& random,
              std::set<std::string>& faults) {
  const auto cut = core::BlockWordToGuessHelper::initGoodLettersBlock(word, random);
  if (static_cast<int>(cut.blocks.size()) > core::BlockWordToGuessHelper::K_MAX_BLOCKS) {
    faults.insert("the game's cutter makes " + std::to_string(cut.blocks.size()) + " blocks, more than 10");
  }
  for (const auto& block : cut.blocks) {
    const std::size_t letters = gameLetterCount(block, language);
    if (letters < 2 || letters > 3) {
      faults.insert("the game's cutter makes the block \"" + block + "\" of " + std::to_string(letters) +
                    " letters");
    }
  }
  // Joining the blocks again shows a letter lost, repeated or moved, which the size tests above
  // cannot see: the blocks of ICE CREAM must give ICECREAM.
  if (core::StringUtils::stringFromTable(cut.blocks) != core::StringUtils::removeWhitespaceAndHyphens(word)) {
    faults.insert("the game's blocks do not spell the word");
  }
}

std::set<std::string> wordFaults(const std::string& stored, const std::string& language) {
  std::set<std::string> faults;
  const std::string word = core::StringUtils::upperAscii(stored);  // as the word set-up does
  const std::string letters = core::StringUtils::removeWhitespaceAndHyphens(word);
  const auto decoded = Utf8::decode(letters);
  const std::size_t counted = gameLetterCount(letters, language);
  // With spaces and hyphens gone, decoded holds one code point per letter, so its size is the
  // count the game has to reach.
  if (decoded && counted != decoded->size()) {
    faults.insert("the game counts " + std::to_string(counted) + " letters in it, not " +
                  std::to_string(decoded->size()));
  }
  try {
    // The value returned is dropped. A BlockCutError from this call or from a cut ends the block,
    // so the cuts still to come are skipped and the refusal is added to the faults found so far.
    core::BlockWordToGuessHelper::maxBlockCount(word);
    FixedDraw smallest(1), largest(0);
    // Built anew for each word, so the mixed cut of a word does not depend on the words checked
    // before it.
    core::SeededRandom mixed(K_MIX_SEED);
    for (core::RandomSource* random : {static_cast<core::RandomSource*>(&smallest),
                                       static_cast<core::RandomSource*>(&largest),
                                       static_cast<core::RandomSource*>(&mixed)}) {
      checkCut(word, language, *random, faults);
    }
  } catch (const core::BlockCutError& e) {
    faults.insert(std::string("the game's cutter refuses it: ") + e.what());
  }
  return faults;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// An exception from the loader becomes one failure for the whole language, and the empty result
// tells check to leave out the comparison.
std::optional<core::LanguageContent> load(const LanguageFiles& files, Report& report) {
  try {
    return core::WordContentLoader::loadLanguage(files.folder);
  } catch (const std::exception& e) {
    report.fail({files.language, "", "", 0, "", std::string("the game's loader refuses the content: ") + e.what()});
    return std::nullopt;
  }
}

// The game must see what the check saw; spaces around a line are reported already.
void compareCategory(const LanguageFiles& files, const CategoryFile& category, const core::LanguageContent& game,
                     Report& report) {
  const auto name = game.names.find(category.code);
  const auto words = game.words.find(category.code);
  // Both look-ups must succeed before their values are read below, so a category missing from
  // either map ends here.
  if (name == game.names.end() || words == game.words.end()) {
    report.fail({files.language, category.code, category.path, 0, "", "the game's loader does not read this category"});
    return;
  }
  if (category.displayName && trimmed(name->second) != category.displayName->text) {
    report.fail({files.language, category.code, category.path, category.displayName->number,
                 category.displayName->text, "the game's loader reads the display name as \"" + name->second + "\""});
  }
  // Words are paired by position below. With unequal counts, one missing line near the top would
  // shift the later pairs and could report each of them, so the counts alone are reported. The
  // return also keeps the index within the loader's list.
  if (words->second.size() != category.words.size()) {
    report.fail({files.language, category.code, category.path, 0, "",
                 "the game's loader reads " + std::to_string(words->second.size()) + " words, the check " +
                     std::to_string(category.words.size())});
    return;
  }
  for (std::size_t i = 0; i < category.words.size(); ++i) {
    const auto& line = category.words[i];
    if (trimmed(words->second[i]) != line.text) {
      report.fail({files.language, category.code, category.path, line.number, line.text,
                   "the game's loader reads it as \"" + words->second[i] + "\""});
    }
  }
}

void compare(const LanguageFiles& files, const core::LanguageContent& game, Report& report) {
  std::vector<std::string> codes;
  for (const auto& line : files.codes) codes.push_back(line.text);
  // The lists are compared whole, so the same codes in another order also count as a difference.
  // The categories are compared all the same.
  if (codes != game.codes) {
    report.fail({files.language, "", files.codeListPath, 0, "", "the game's loader reads another code list"});
  }
  for (const auto& category : files.categories) {
    if (category.exists) compareCategory(files, category, game, report);
  }
}

}  // namespace

namespace GameCoreCheck {

void check(const LanguageFiles& files, const std::vector<WordRef>& words, Report& report) {
  if (const auto game = load(files, report)) compare(files, *game, report);
  for (const WordRef& word : words) {
    if (!Utf8::decode(word.line->text)) continue;  // reported by the word rules
    for (const auto& fault : wordFaults(word.line->text, files.language)) {
      report.fail({files.language, word.category->code, word.category->path, word.line->number, word.line->text,
                   fault});
    }
  }
}

}  // namespace GameCoreCheck

/*
 * Builds the shuffled block set of one puzzle from a word. initBlockWordToGuess upper-cases the
 * word, splitWord checks it and parts it at its separator, and cutLetters cuts the parts; the same
 * cutter then makes decoys out of drawn words. maxBlockCount runs the same splitWord checks
 * without drawing, so it refuses the same words. The decoy list behind words_ is shared state:
 * initBadLettersBlocks adds to it while drawing, and initBlockWordToGuess resets it afterwards.
 */
#include "game/core/BlockWordToGuessHelper.h"

#include "game/core/DockType.h"
#include "game/core/StringUtils.h"
#include "game/core/TableUtils.h"

#include <algorithm>
#include <array>

namespace core {

namespace {

// Fixed cuts of the long counts, so that long words never leave a lone pair at the end.
const std::vector<int>* fixedCut(size_t letterCount) {
    // The row index is the letter count minus 12 and each row must add up to its count: 13 letters
    // take row 1, and 3+3+3+2+2 is 13. A row with another sum would drop letters or read past
    // them.
    static const std::array<std::vector<int>, 4> cuts = {{
        {2, 2, 2, 3, 3},
        {3, 3, 3, 2, 2},
        {3, 3, 3, 3, 2},
        {3, 3, 3, 3, 3},
    }};
    if (letterCount < 12 || letterCount > 15) return nullptr;
    return &cuts[letterCount - 12];
}

// Outside the fixed cuts, most blocks come from drawing twos, with a three at the end of an odd
// count: 11 letters give 2,2,2,2,3, which is 5, or 11 / 2 rounded down. An absent second part
// counts 0.
int worstBlockCount(size_t letterCount) {
    if (const auto* cut = fixedCut(letterCount)) return static_cast<int>(cut->size());
    return static_cast<int>(letterCount / 2);
}

// Joins list entries rather than bytes, so a letter stored in several bytes stays whole. The range
// is not checked here; callers keep from + count within the list.
std::string joinRange(const std::vector<std::string>& letters, size_t from, size_t count) {
    std::string block;
    for (size_t i = from; i < from + count; ++i) block += letters[i];
    return block;
}

struct SplitWord {
    std::vector<std::string> first;   // the whole word when there is no separator
    std::vector<std::string> second;
    std::string separatorType = "none";
};

[[noreturn]] void refuse(const std::string& word, const std::string& why) {
    throw BlockCutError("cannot cut the word \"" + word + "\": " + why);
}

// Splits at the one separator and checks everything the cutter relies on.
SplitWord splitWord(const std::string& word) {
    // Without this test a word with no letters would pass every later check: no separator, no part
    // of one letter, and a worst count of 0.
    if (word.empty()) refuse(word, "it is empty");
    const auto letters = StringUtils::letters(word);
    SplitWord split;
    size_t separators = 0;
    size_t separatorAt = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        const std::string& letter = letters[i];
        if (letter == " " || letter == "-") {
            ++separators;
            separatorAt = i;
        } else if (letter.size() == 1 && StringUtils::isWhitespace(letter[0])) {
            refuse(word, "it holds whitespace other than a space");
        }
    }
    if (separators > 1) refuse(word, "it holds more than one space or hyphen");
    if (separators == 0) {
        split.first = letters;
    } else {
        // The separator itself goes into neither part: "AB-CDE" has it at 2, so first takes
        // entries 0 and 1 and second starts at entry 3.
        split.first.assign(letters.begin(), letters.begin() + static_cast<long>(separatorAt));
        split.second.assign(letters.begin() + static_cast<long>(separatorAt) + 1, letters.end());
        split.separatorType = letters[separatorAt];
        if (split.first.empty() || split.second.empty()) {
            refuse(word, "its separator has no letters on one side");
        }
    }
    // Only a size of exactly 1 is refused, because second is rightly empty when the word has no
    // separator.
    for (const auto* part : {&split.first, &split.second}) {
        if (part->size() == 1) refuse(word, "a part of one letter cannot be cut into blocks");
    }
    // Testing the worst count keeps acceptance independent of the draw: 21 letters give at most 10
    // blocks and pass, while 22 could give 11 and are refused, even though a draw with more threes
    // would fit.
    const int worst = worstBlockCount(split.first.size()) + worstBlockCount(split.second.size());
    if (worst > BlockWordToGuessHelper::K_MAX_BLOCKS) {
        refuse(word, "it may cut into " + std::to_string(worst) + " blocks, more than " +
                         std::to_string(BlockWordToGuessHelper::K_MAX_BLOCKS));
    }
    return split;
}

std::vector<std::string> cutPart(const std::vector<std::string>& letters, RandomSource& random) {
    if (letters.size() == 2 || letters.size() == 3) return {joinRange(letters, 0, letters.size())};
    return BlockWordToGuessHelper::cutLetters(letters, random);
}

}  // namespace

std::vector<std::string> BlockWordToGuessHelper::cutLetters(const std::vector<std::string>& letters,
                                                            RandomSource& random) {
    // A lone letter would reach the random draw below and ask for two or three letters, past the
    // end of the list.
    if (letters.size() == 1) {
        throw BlockCutError("cannot cut the single letter \"" + letters[0] + "\" into blocks");
    }
    std::vector<std::string> blocks;
    size_t at = 0;
    if (const auto* cut = fixedCut(letters.size())) {
        for (int size : *cut) {
            blocks.push_back(joinRange(letters, at, static_cast<size_t>(size)));
            at += static_cast<size_t>(size);
        }
        return blocks;
    }
    while (at < letters.size()) {
        const size_t left = letters.size() - at;
        size_t size = 0;
        // Taking 3 of 4 would strand a single letter, so 4 is cut as 2 and 2. From 5 upwards
        // either draw leaves at least 2, so the walk never arrives at 1.
        if (left == 2 || left == 4) {
            size = 2;
        } else if (left == 3) {
            size = 3;
        } else {
            size = static_cast<size_t>(random.randomRange(2, 3));
        }
        blocks.push_back(joinRange(letters, at, size));
        at += size;
    }
    return blocks;
}

GoodLettersBlock BlockWordToGuessHelper::initGoodLettersBlock(const std::string& word,
                                                              RandomSource& random) {
    const SplitWord split = splitWord(word);
    GoodLettersBlock result;
    result.blocks = cutPart(split.first, random);
    if (split.separatorType == "none") return result;
    result.separatorType = split.separatorType;
    // Counted before the second part is appended, and from 1: a first part of two blocks gives 3,
    // the slot where the second part begins.
    result.separatorIndex = static_cast<int>(result.blocks.size()) + 1;
    const auto second = cutPart(split.second, random);
    result.blocks.insert(result.blocks.end(), second.begin(), second.end());
    return result;
}

int BlockWordToGuessHelper::maxBlockCount(const std::string& word) {
    const SplitWord split = splitWord(word);
    return worstBlockCount(split.first.size()) + worstBlockCount(split.second.size());
}

std::vector<std::string> BlockWordToGuessHelper::initBadLettersBlocks(const std::vector<std::string>& goodBlocks,
                                                                     const std::string& language,
                                                                     const std::string& /*categoryCode*/) {
    // Returning here also keeps the unsigned subtraction below from wrapping round to a huge
    // number.
    if (goodBlocks.size() >= static_cast<size_t>(K_MAX_BLOCKS)) return {};
    const size_t needed = static_cast<size_t>(K_MAX_BLOCKS) - goodBlocks.size();
    std::vector<std::string> decoys;
    while (decoys.size() < needed) {
        const auto word = words_.generateBadWord(language);
        if (!word) break;  // every word of the language is already a decoy of this set-up
        words_.saveWrongWord(*word, language);
        // Separators go before the cut, so a drawn word of two parts is cut as one run of letters
        // and does not pass through splitWord.
        const auto cleaned = StringUtils::upperAscii(StringUtils::removeWhitespaceAndHyphens(*word));
        const auto blocks = cutLetters(StringUtils::letters(cleaned), random_);
        decoys.insert(decoys.end(), blocks.begin(), blocks.end());
        // With 4 needed, two words of 3 blocks each reach 6 and end the drawing. If one of the 6
        // equals a word block, 5 remain and the resize below drops the last; if three do, only 3
        // decoys are returned.
        if (decoys.size() > needed) {
            std::erase_if(decoys, [&](const std::string& block) {
                return std::find(goodBlocks.begin(), goodBlocks.end(), block) != goodBlocks.end();
            });
            break;
        }
    }
    if (decoys.size() > needed) decoys.resize(needed);
    return decoys;
}

WordBlockSet BlockWordToGuessHelper::initBlockWordToGuess(const std::string& word, const std::string& language,
                                                          const std::string& categoryCode) {
    const auto good = initGoodLettersBlock(StringUtils::upperAscii(word));
    const auto decoys = initBadLettersBlocks(good.blocks, language, categoryCode);
    // The list matters only between the draws above; emptying it lets the next set-up draw from
    // all the words again.
    words_.resetWrongWordList(language);

    WordBlockSet set;
    int index = 1;
    for (const auto& block : good.blocks) {
        // The index counts from 1 in word order and stays with the block through the shuffles, so
        // it still tells the block's slot; decoys carry -1 instead.
        set.word.push_back({StringUtils::removeWhitespaceAndHyphens(block), DockType::K_GOOD_DOCK, index++});
    }
    for (const auto& block : decoys) {
        set.word.push_back({StringUtils::removeWhitespace(block), DockType::K_BAD_DOCK, -1});
    }
    for (int round = 0; round < 5; ++round) TableUtils::shuffle(set.word, random_);
    // Counts the word's own blocks only, whereas set.word also holds the decoys.
    set.numberOfBlock = static_cast<int>(good.blocks.size());
    set.separatorIndex = good.separatorIndex;
    set.separatorType = good.separatorType;
    return set;
}

}  // namespace core

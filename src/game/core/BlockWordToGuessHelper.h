#pragma once
// Cutting a word into letter blocks of two or three letters, one block per answer slot, and
// filling the tray with decoy blocks cut from other words of the language, so that a puzzle
// holds K_MAX_BLOCKS blocks (fewer when decoys equal to word blocks are dropped). Every draw
// goes through the app's random source; the decoy words drawn are kept apart through the
// decoy list of WordToGuessHelper, which a set-up leaves empty.
//
// The cutter refuses, with BlockCutError, every word it cannot cut soundly: an empty word, a
// part of one letter or an empty part around the separator, more than one separator, other
// whitespace than the one space, and a word that could cut into more than K_MAX_BLOCKS
// blocks. The content check runs every word of the content through it.
#include "game/core/RandomSource.h"
#include "game/core/WordBlockSet.h"
#include "game/core/WordToGuessHelper.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace core {

class BlockCutError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The word's own blocks, as the cutter makes them.
struct GoodLettersBlock {
    std::vector<std::string> blocks;        // in word order; a separator belongs to no block
    int separatorIndex = 0;                 // 0, or the answer slot of the first block after it
    std::string separatorType = "none";     // "none", " " or "-"
};

class BlockWordToGuessHelper {
public:
    static constexpr int K_MAX_BLOCKS = 10;

    BlockWordToGuessHelper(WordToGuessHelper& words, RandomSource& random) : words_(words), random_(random) {}

    // The cutter with the app's random source.
    GoodLettersBlock initGoodLettersBlock(const std::string& word) const { return initGoodLettersBlock(word, random_); }

    // Decoy blocks for the tray, up to K_MAX_BLOCKS with the word's blocks: decoy words are drawn
    // (and put on the decoy list) until their blocks reach the number needed; the draw that
    // passes it drops every decoy block equal to a word block, and the drawing stops. The first
    // blocks needed are kept, so a tray may hold fewer than ten. The category code is carried
    // for the callers and does not change the result.
    std::vector<std::string> initBadLettersBlocks(const std::vector<std::string>& goodBlocks,
                                                  const std::string& language, const std::string& categoryCode);

    // The whole set-up of one word: its blocks, the decoys, the decoy list emptied again, and
    // every entry mixed by five shuffles.
    WordBlockSet initBlockWordToGuess(const std::string& word, const std::string& language,
                                      const std::string& categoryCode);

    // The cutter proper: blocks covering the letters from left to right. 12 to 15 letters have
    // fixed cuts (2,2,2,3,3 / 3,3,3,2,2 / 3,3,3,3,2 / 3,3,3,3,3); any other count is walked with
    // 2 or 3 letters drawn at random, 2 when 4 are left. No letters give no block; a single
    // letter is refused.
    static std::vector<std::string> cutLetters(const std::vector<std::string>& letters,
                                               RandomSource& random);

    // Cuts an upper-case word at its separator (a space or a hyphen) into the blocks of its
    // two parts; a part of 2 or 3 letters is one block. Throws BlockCutError as described above.
    static GoodLettersBlock initGoodLettersBlock(const std::string& word, RandomSource& random);

    // The most blocks that any draw of the cutter can give for this word (the separator
    // handled as initGoodLettersBlock does). Throws BlockCutError for a word it refuses.
    static int maxBlockCount(const std::string& word);

private:
    WordToGuessHelper& words_;
    RandomSource& random_;
};

}  // namespace core

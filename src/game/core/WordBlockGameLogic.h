#pragma once
// The puzzle rules on a category's stored state: setting up a new word (word choice, blocks,
// decoys), checking the blocks placed in the answer slots, and a word's letter count, which is
// the points it earns.
#include "game/core/BlockWordToGuessHelper.h"
#include "game/core/ChanceManager.h"
#include "game/core/GameState1.h"
#include "game/core/GameStates.h"
#include "game/core/PlayGroundServices.h"
#include "game/core/TextLookup.h"
#include "game/core/WordToGuessHelper.h"

#include <stdexcept>
#include <string>

namespace core {

// A word set-up asked for a category whose every word is solved.
class NoWordLeftError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class WordBlockGameLogic {
public:
    WordBlockGameLogic(WordToGuessHelper& words, BlockWordToGuessHelper& blocks, ChanceManager& chances)
        : words_(words), blocks_(blocks), chances_(chances) {}

    // Sets up a new word of the category in state: the word and the code, the answer slots and
    // the separator, no hint shown, the perfect flag (also ChanceManager's), and a fresh block
    // list in tray order. Throws NoWordLeftError, leaving state as it was, when every word of
    // the category is solved; callers test that first.
    void initStateBlockListForEachCategory(GameState1& state, const std::string& categoryCode,
                                           const std::string& language);

    // The next word of the play screen (after a solved word, or the one a skip draws): the
    // same set-up in state, then the view models of the word just set up and of gameStates,
    // with the category code as the banner's name. The tray model shares state's block list.
    // Throws as the set-up does.
    PlayGroundServices initNewStateBlockListByCategory(GameState1& state, const std::string& categoryCode,
                                                       const GameStates& gameStates, const std::string& language,
                                                       const TextLookup& texts);

    // True when every answer slot holds a block and the blocks, read in slot order, spell the
    // word without its spaces and hyphens (ASCII letters upper-cased), byte for byte.
    static bool isCorrectWord(const GameState1& state);

    // The word's letters without spaces and hyphens, accented capitals counting once.
    static size_t getTotalCharacter(const std::string& word);

private:
    WordToGuessHelper& words_;
    BlockWordToGuessHelper& blocks_;
    ChanceManager& chances_;
};

}  // namespace core

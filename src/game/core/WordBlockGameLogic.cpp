/*
 * Fills a category's state with a newly drawn word and later judges the blocks the player has
 * placed against it. The set-up draws a word, has it cut into blocks mixed with decoys, and writes
 * the word, the slot count and the block list into state. isCorrectWord reads those same three
 * back, so the areaIndex of 0 written here and the non-zero test there must stay in step.
 */
#include "game/core/WordBlockGameLogic.h"

#include "game/core/AreaPositionType.h"
#include "game/core/BlockType.h"
#include "game/core/NormalizationModel.h"
#include "game/core/StringUtils.h"

#include <algorithm>

namespace core {

void WordBlockGameLogic::initStateBlockListForEachCategory(GameState1& state, const std::string& categoryCode,
                                                           const std::string& language) {
    // Both helpers run before the first write to state, so an exception from either leaves the old
    // puzzle in place.
    const auto word = words_.generateValidWordToGuess(categoryCode, language);
    if (!word) throw NoWordLeftError("every word of " + categoryCode + " in " + language + " is solved");
    const WordBlockSet set = blocks_.initBlockWordToGuess(*word, language, categoryCode);

    // Starting from the stored record keeps its unknown keys; just word and category are replaced.
    WordToGuess target = state.wordToGuess.value_or(WordToGuess{});
    target.word = *word;
    target.category = categoryCode;
    state.wordToGuess = std::move(target);
    state.guessBlockNumber = set.numberOfBlock;
    state.perfectBonus = true;
    chances_.perfectBonus = true;
    state.separatorIndex = set.separatorIndex;
    state.separatorType = set.separatorType;
    state.hintViewed = 0;

    std::vector<BlockRecord> blocks;
    for (size_t i = 0; i < set.word.size(); ++i) {
        const auto& entry = set.word[i];
        BlockRecord block = spawnDefaultBlockRecord();
        // Tray places count from 1 in shuffled order, own blocks and decoys alike: the entry at i
        // = 2 gets dockIndex 3 and blockColor 3, while goodIndex keeps its position in the word,
        // or -1 for a decoy.
        const Number trayPlace = static_cast<Number>(i) + 1;
        block.characters = entry.character;
        block.dockType = entry.dockType;
        block.goodIndex = entry.index;
        block.dockIndex = trayPlace;
        block.blockColor = trayPlace;
        block.blockType = BlockType::K_TYPE_BLOCK_PLAYER1;
        block.type = BlockType::K_TYPE_BLOCK_PLAYER1;
        block.areaPosition = AreaPositionType::K_TYPE_DOCK;
        block.areaIndex = 0;
        blocks.push_back(std::move(block));
    }
    state.blockList = std::move(blocks);
}

PlayGroundServices WordBlockGameLogic::initNewStateBlockListByCategory(GameState1& state,
                                                                      const std::string& categoryCode,
                                                                      const GameStates& gameStates,
                                                                      const std::string& language,
                                                                      const TextLookup& texts) {
    initStateBlockListForEachCategory(state, categoryCode, language);
    return PlayGroundServices(&state, &gameStates, categoryCode, texts, language);
}

bool WordBlockGameLogic::isCorrectWord(const GameState1& state) {
    if (!state.wordToGuess || !state.wordToGuess->word || !state.guessBlockNumber) return false;
    std::vector<const BlockRecord*> placed;
    if (state.blockList) {
        for (const auto& block : *state.blockList) {
            // An absent areaIndex counts as 0, not placed, so each kept block has a value for the
            // sort to dereference.
            if (block.areaIndex.value_or(0) != 0) placed.push_back(&block);
        }
    }
    // A block in a slot without letters (a damaged file) can never complete a word.
    for (const auto* block : placed) {
        if (!block->characters) return false;
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const BlockRecord* a, const BlockRecord* b) { return *a->areaIndex < *b->areaIndex; });
    std::vector<std::string> texts;
    for (const auto* block : placed) texts.push_back(*block->characters);
    const std::string joined = StringUtils::stringFromTable(texts);
    // For "ice cream" cut into ICE, CRE and AM, expected is ICECREAM and three placed blocks are
    // needed; the right letters from another number of blocks fail.
    const std::string expected = StringUtils::upperAscii(StringUtils::removeWhitespaceAndHyphens(*state.wordToGuess->word));
    return joined == expected && static_cast<Number>(placed.size()) == *state.guessBlockNumber;
}

size_t WordBlockGameLogic::getTotalCharacter(const std::string& word) {
    return NormalizationModel::getNormalizedStringLength(StringUtils::removeWhitespaceAndHyphens(word),
                                                         NormalizedReferenceFr());
}

}  // namespace core

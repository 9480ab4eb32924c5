/*
 * Turns the given states into the play screen's models in one pass, leaving a model empty when its
 * input is absent. Absent numbers inside a given state become 0 instead, so the screen still has
 * something to draw.
 */
#include "game/core/PlayGroundServices.h"

#include "game/core/RankingHelper.h"

namespace core {

const std::vector<BlockRecord>& LettersBlocksModel::blocks() const {
    // Static, so that the reference handed out for a missing list stays valid after the call.
    static const std::vector<BlockRecord> none;
    return blockList ? *blockList : none;
}

PlayGroundServices::PlayGroundServices(const GameState1* wordState, const GameStates* languageState,
                                       const std::optional<std::string>& categoryName, const TextLookup& texts,
                                       const std::string& language) {
    if (categoryName) category = CategoryModel{*categoryName};
    if (wordState) {
        docks = DocksModel{wordState->guessBlockNumber.value_or(0), wordState->separatorIndex.value_or(0),
                           wordState->separatorType.value_or("none")};
        // Points into wordState, so its blockList must stay in place while this model is used.
        lettersBlocks = LettersBlocksModel{wordState->blockList ? &*wordState->blockList : nullptr};
    }
    if (languageState) {
        // One count feeds both the number and the rank title, so they cannot differ.
        const Number solved = languageState->totalWordGuessed.value_or(0);
        TotalWordAndLevel = TotalWordAndLevelModel{solved, texts.getTextWithLanguage(K_WORD_LABEL_KEY, language),
                                                   RankingHelper(texts).getRanking(solved, language)};
        PlayerCredit = PlayerCreditModel{languageState->currentTotalCredits.value_or(0)};
        chance = ChanceModel{languageState->currentTotalChances.value_or(0)};
    }
}

}  // namespace core

#pragma once
// What the play screen shows, as small view models made from up to three inputs: the state of
// one word (its answer slots and its tray of blocks), the state of one language (words solved,
// rank, points, chances) and the category name of the banner. A model exists only when its
// input was given. Numbers and texts are copied when the factory is made; the tray's block
// list is the word state's own, so moves show through it.
//
// The models are plain data: the play layer's builders draw them (play::PlayGroundViews), so
// that the next-word set-up of the core can hand a fresh factory to the play screen.
#include "game/core/BlockRecord.h"
#include "game/core/GameState1.h"
#include "game/core/GameStates.h"
#include "game/core/RecordJson.h"
#include "game/core/TextLookup.h"

#include <optional>
#include <string>
#include <vector>

namespace core {

// The text of the category banner.
struct CategoryModel {
    std::string categoryName;
};

// The answer slots: one per word block, and where the word's space or hyphen falls.
struct DocksModel {
    Number numberOfBlock = 0;
    Number separatorIndex = 0;          // slot of the first block after the separator; 0 = none
    std::string separatorType = "none";  // " ", "-" or "none"
};

// The tray: the word state's block list itself, not a copy. It must not outlive that state.
struct LettersBlocksModel {
    const std::vector<BlockRecord>* blockList = nullptr;

    // The shared list; empty when the word state held none.
    const std::vector<BlockRecord>& blocks() const;
};

// The header: words solved in the language, the word label and the rank title.
struct TotalWordAndLevelModel {
    Number value = 0;
    std::string description;
    std::string rank;
};

// The coin counter: the language's points.
struct PlayerCreditModel {
    Number score = 0;
};

// The clover counter: the language's chance count.
struct ChanceModel {
    Number move = 0;
};

class PlayGroundServices {
public:
    static constexpr const char* K_WORD_LABEL_KEY = "playground.word";

    // Any input may be absent. The header's texts are looked up in language through texts
    // (rank titles as RankingHelper gives them). Throws what texts throws for a missing key.
    PlayGroundServices(const GameState1* wordState, const GameStates* languageState,
                       const std::optional<std::string>& categoryName, const TextLookup& texts,
                       const std::string& language);

    // Field names as the play screen has always called them (two begin with a capital).
    std::optional<CategoryModel> category;
    std::optional<DocksModel> docks;
    std::optional<LettersBlocksModel> lettersBlocks;
    std::optional<TotalWordAndLevelModel> TotalWordAndLevel;
    std::optional<PlayerCreditModel> PlayerCredit;
    std::optional<ChanceModel> chance;
};

}  // namespace core

#pragma once
// A play screen's worth of views made by the play screen's builders, placed as the play screen
// places them and all made visible: the banner, the header, the coin counter, the answer slots
// with their glyph, the hint badges, the joker buttons, the tray and, for a solved word, the
// solved word's tiles on its slots. The screenshot tests and the drawing benchmark share it.
#include "game/core/BlockRecord.h"
#include "game/core/DockType.h"
#include "game/core/GameState1.h"
#include "game/core/PlayGroundServices.h"
#include "game/play/ButtonJokersViewBuilder.h"
#include "game/play/CorrectWordViewBuilder.h"
#include "game/play/HintViewBuilder.h"
#include "game/play/PlayGroundViews.h"

#include <memory>
#include <string>
#include <vector>

namespace playtest {

struct Block {
    std::string characters;
    core::Number goodIndex;      // -1 for a decoy
    core::Number areaIndex = 0;  // the slot it sits in
};

// A word state of the given blocks in tray order, coloured and numbered by their places.
inline core::GameState1 puzzle(const std::string& word, core::Number separatorIndex, const std::string& separatorType,
                               const std::vector<Block>& blocks, core::Number hintViewed = 0) {
    core::GameState1 state = core::spawnDefaultGameState1();
    state.wordToGuess->word = word;
    state.separatorIndex = separatorIndex;
    state.separatorType = separatorType;
    state.hintViewed = hintViewed;
    state.blockList = std::vector<core::BlockRecord>{};
    core::Number slots = 0;
    for (const Block& b : blocks) {
        core::BlockRecord record = core::spawnDefaultBlockRecord();
        const auto place = static_cast<core::Number>(state.blockList->size() + 1);
        record.characters = b.characters;
        record.goodIndex = b.goodIndex;
        record.dockType = b.goodIndex > 0 ? core::DockType::K_GOOD_DOCK : core::DockType::K_BAD_DOCK;
        record.dockIndex = place;
        record.blockColor = place;
        record.areaIndex = b.areaIndex;
        record.areaPosition = b.areaIndex ? 2 : 1;
        slots += b.goodIndex > 0;
        state.blockList->push_back(record);
    }
    state.guessBlockNumber = slots;
    return state;
}

// The play screen's three looks: a word in one part, a long word in two parts (two rows of
// slots, hints above and below), and a solved word in two parts of one row (its glyph shown).
struct Scenario {
    const char* name;
    const char* language;
    const char* category;
    core::GameState1 word;
};

inline std::vector<Scenario> scenarios() {
    return {
        {"one-part", "en", "Fruits and berries",
         puzzle("BLUEBERRIES", 0, "none",
                {{"BL", 1}, {"MAN", -1}, {"UE", 2}, {"GO", -1}, {"BER", 3}, {"KIW", -1}, {"RI", 4}, {"IPE", -1},
                 {"ES", 5}, {"AR", -1}},
                3)},
        {"two-part", "en", "Fruits and berries",
         puzzle("PASSION FRUIT", 4, " ",
                {{"FRU", 4}, {"CHE", -1}, {"SI", 2}, {"RRY", -1}, {"IT", 5}, {"LE", -1}, {"PAS", 1}, {"MON", -1},
                 {"ON", 3}, {"WA", -1}},
                5)},
        {"solved", "fr", "Pâtisserie",
         puzzle("PÂTE-BRISÉE", 3, "-",
                {{"BRI", 3, 3}, {"FRA", -1}, {"PÂ", 1, 1}, {"ISE", -1}, {"SÉE", 4, 4}, {"MÛR", -1}, {"TE", 2, 2},
                 {"ES", -1}, {"CRÈ", -1}, {"ME", -1}})},
    };
}

inline core::GameStates languageOfScenarios() {
    core::GameStates states;
    states.currentTotalCredits = 1250;
    states.currentTotalChances = 20;
    states.totalWordGuessed = 37;
    return states;
}

struct PlayViewSet {
    std::shared_ptr<engine::Group> root = engine::Group::create();
    std::shared_ptr<engine::Group> banner, header;
    std::shared_ptr<menus::PlayerCreditView> coins;
    play::DocksViews docks;
    std::vector<std::shared_ptr<engine::Group>> hints, jokers, solved;
    std::vector<std::shared_ptr<play::TrayBlockView>> tray;
};

// Builds the set from the word and language states; the blocks that sit in slots are shown as
// the solved word's tiles, their tray views faded out as the win does. On the short phone
// screens the play screen builds the tray and the jokers lower and raises them with its toggle;
// the set shows them raised, as built, with the hints under the second row of slots faded out
// as raising them does.
inline PlayViewSet buildPlayViewSet(const play::PlayViewKit& kit, const core::GameState1& word,
                                    const core::GameStates& language, const std::string& categoryName) {
    const core::PlayGroundServices services(&word, &language, categoryName, kit.texts, kit.language());
    const play::PlayGroundViews views(kit);
    const double centerX = kit.display.contentWidth() / 2;
    PlayViewSet set;

    set.docks = views.getDocksView(services);
    set.hints = play::HintViewBuilder(kit).buildView(word, set.docks.docks);
    const core::Number separator = word.separatorIndex.value_or(0), seen = word.hintViewed.value_or(0);
    const bool shortPhone = kit.device.isIphoneSd() || kit.device.isIphoneHd();
    if (shortPhone && separator != 0 && seen >= separator && set.hints.size() > 4) {
        for (core::Number i = separator; i <= seen && i <= static_cast<core::Number>(set.hints.size()); ++i)
            set.hints[static_cast<size_t>(i - 1)]->alpha = 0;
    }
    for (auto& hint : set.hints) set.root->insert(hint);  // behind everything else
    set.coins = set.root->insert(views.getPlayerCreditView(services));
    set.banner = set.root->insert(views.getCategoryView(services));
    set.banner->x = centerX;
    set.banner->y = 105;
    for (auto& dock : set.docks.docks) set.root->insert(dock)->alpha = 1;
    if (set.docks.separator) set.root->insert(set.docks.separator);
    set.header = set.root->insert(views.getTotalWordAndLevelView(services));
    set.header->x = centerX;
    set.header->y = 40;
    const play::ButtonJokersViewBuilder jokers(kit);
    set.jokers = {jokers.initButtonHint(), jokers.initButtonRemoveBlock(), jokers.initButtonShowBlock(),
                  jokers.initButtonSkip()};
    for (auto& button : set.jokers) set.root->insert(button)->alpha = 1;
    set.tray = views.getLettersBlocksView(services);
    for (auto& block : set.tray) set.root->insert(block)->alpha = block->areaIndex ? 0 : 1;
    set.solved = play::CorrectWordViewBuilder(kit).buildView(set.docks.docks, word);
    for (auto& tile : set.solved) set.root->insert(tile);
    return set;
}

}  // namespace playtest

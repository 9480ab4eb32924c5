// Plays random moves on real word set-ups. The input picks the language, the category and
// the seed of the set-up, then each byte pair is one move: a tap or a drop of some block over
// some slots, or a joker. Whatever the moves, the state must stay one the play screen can
// show: every block in the tray or in one slot, no slot holding two blocks, a locked block
// never moving again, and a refused move changing nothing.
#include "MemoryFileStore.h"
#include "game/core/BlockType.h"
#include "game/core/BlockWordToGuessHelper.h"
#include "game/core/PlayMoves.h"
#include "game/core/SeededRandom.h"
#include "game/core/WordBlockGameLogic.h"
#include "game/core/WordContentLoader.h"
#include "game/core/WordToGuessHelper.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

void fail(const std::string& why) {
    std::fprintf(stderr, "play moves: %s\n", why.c_str());
    std::abort();
}

core::PlayMove moveOf(uint8_t kind, uint8_t detail) {
    const size_t block = detail % 12;  // some indexes beyond the tray, on purpose
    switch (kind % 8) {
        case 0:
        case 1: return core::TapBlock{block};
        case 2:
        case 3:
        case 4: {
            std::vector<int> under;
            for (int slot = 0; slot < 8; ++slot)
                if ((kind >> 3) & (1 << (slot % 5))) under.push_back(slot);
            return core::DropBlock{block, under};
        }
        case 5: return core::ShowJoker{};
        case 6: return core::RemoveJoker{};
        default: return core::HintJoker{};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const core::WordContent content = core::WordContentLoader::load(QUORVANE_SOURCE_ROOT);
    if (size < 3) return 0;
    const std::string language = data[0] % 2 ? "fr" : "en";
    const auto& codes = content.categoryCodes(language);
    const std::string code = codes[data[1] % codes.size()];

    fuzzing::MemoryFileStore files;
    fuzzing::SilentLog log;
    fuzzing::SilentAnalytics analytics;
    core::SeededRandom random(data[2]);
    core::ErrorStateTrackingHelper errors(files, log);
    core::loadsave store(files, analytics, log, errors);
    core::WordToGuessHelper words(store, content, random);
    core::BlockWordToGuessHelper blocks(words, random);
    core::ChanceManager chances;
    core::WordBlockGameLogic logic(words, blocks, chances);
    core::GameState1 state = core::spawnDefaultGameState1();
    logic.initStateBlockListForEachCategory(state, code, language);
    if (auto broken = core::PlayMoves::checkShowable(state); !broken.empty()) fail("a fresh set-up: " + broken);

    std::map<size_t, core::Number> lockedAt;  // block -> its slot once locked
    for (size_t i = 3; i + 1 < size; i += 2) {
        const auto result = core::PlayMoves::applyMove(state, moveOf(data[i], data[i + 1]));
        if (!result.accepted && !(result.state == state)) fail("a refused move changed the state");
        if (auto broken = core::PlayMoves::checkShowable(result.state); !broken.empty()) fail(broken);
        for (auto [block, slot] : lockedAt)
            if ((*result.state.blockList)[block].areaIndex != slot) fail("a locked block moved");
        const auto& list = *result.state.blockList;
        for (size_t b = 0; b < list.size(); ++b)
            if (list[b].blockType == core::BlockType::K_TYPE_BLOCK_JOKER_SHOW && !lockedAt.count(b))
                lockedAt[b] = list[b].areaIndex.value_or(0);
        state = result.state;
    }
    return 0;
}

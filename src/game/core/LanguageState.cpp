#include "game/core/LanguageState.h"

#include "game/core/BlockColorType.h"

namespace core {

namespace {

// The first starting-value record, as errors name it.
const std::string kFirstRecord = std::string(GameStateHelper::K_FILE_INIT_CREDITS) + "[0]";

}  // namespace

std::string LanguageState::path(const std::string& language) {
    return "NewGameState/" + language + "/" + GameStates::fileName;
}

Number LanguageState::themeTypeAt(size_t position) {
    return static_cast<Number>((position - 1) % BlockColorType::COLOR_COUNT) + 1;
}

GameStates LanguageState::spawnDefaultGameStates(const std::string& language) {
    auto startingValues = loadStartingValues();
    GameStates state;
    state.currentTotalCredits = creditsFrom(startingValues);
    state.currentTotalChances = chancesFrom(startingValues);
    state.totalWordGuessed = 0;
    state.propTest = 0;
    CategoryList categories;
    const auto& codes = content_.categoryCodes(language);
    for (size_t position = 1; position <= codes.size(); ++position) {
        const auto& code = codes[position - 1];
        const auto* words = content_.wordsOf(language, code);
        const Number total = words ? static_cast<Number>(words->size()) : 0;
        categories.emplace(code, spawnDefaultCategoryRecord(code, total, position > 4, themeTypeAt(position), false));
    }
    state.categoryList = std::move(categories);
    return state;
}

std::optional<LanguageState::StartingValues> LanguageState::loadStartingValues() {
    // The starting values are a cache of a backend reply. One that a crash or a hand edit
    // damaged must not keep the game from starting, so it counts as no reply at all: the
    // built-in starting values apply until the next sync writes a good one.
    auto stored = states_.loadInitializationCredits();
    if (!stored || stored->empty() || !(*stored)[0].is_object()) return std::nullopt;
    RecordNotes mistyped;
    const auto credits = RecordReader((*stored)[0], kFirstRecord, &mistyped).number("Values");
    states_.logNotes(mistyped);
    if (!credits) return std::nullopt;
    return StartingValues{std::move(*stored), *credits};
}

Number LanguageState::creditsFrom(const std::optional<StartingValues>& values) {
    return values ? values->credits : GameStates::DEFAULT_CREDITS;
}

Number LanguageState::chancesFrom(std::optional<StartingValues>& values) {
    if (!values) return GameStates::DEFAULT_CHANCES;
    Json& first = values->stored[0];
    RecordNotes mistyped;
    if (const auto chances = RecordReader(first, kFirstRecord, &mistyped).number("chances")) return *chances;
    if (!mistyped.empty()) {
        states_.logNotes(mistyped);
        return GameStates::DEFAULT_CHANCES;  // keep the stored reply as it is
    }
    first["chances"] = GameStates::DEFAULT_CHANCES;
    states_.saveInitializationCredits(values->stored);
    return GameStates::DEFAULT_CHANCES;
}

Number LanguageState::getDefaultCredits() { return creditsFrom(loadStartingValues()); }

Number LanguageState::getDefaultChances() {
    auto startingValues = loadStartingValues();
    return chancesFrom(startingValues);
}

void LanguageState::checkUpdateNewCategory(const std::string& language) {
    auto stored = states_.loadGameStateAs<GameStates>(path(language));
    if (!stored) return;
    GameStates& state = *stored;
    CategoryList& categories = state.categoryList ? *state.categoryList : state.categoryList.emplace();
    const auto& codes = content_.categoryCodes(language);
    for (size_t position = 1; position <= codes.size(); ++position) {
        const auto& code = codes[position - 1];
        const auto* words = content_.wordsOf(language, code);
        const Number length = words ? static_cast<Number>(words->size()) : 0;
        const auto found = categories.find(code);
        if (found == categories.end()) {
            categories.emplace(code, spawnDefaultCategoryRecord(code, length, true, themeTypeAt(position), false));
            continue;
        }
        CategoryRecord& record = found->second;
        if (!record.totalWord) {
            // A record without its count (a damaged file): take the count, without claiming
            // that the list grew.
            record.totalWord = length;
        } else if (*record.totalWord < length) {
            record.totalWord = length;
            record.newChallenge = true;
        } else if (*record.totalWord > length) {
            record.totalWord = length;
        }
    }
    states_.saveGameState(state, path(language));
}

}  // namespace core

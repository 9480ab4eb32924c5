#include "game/core/LanguageState.h"

#include "game/core/BlockColorType.h"

namespace core {

namespace {

const std::string kInitialCredits = GameStateHelper::K_FILE_INIT_CREDITS;

}  // namespace

std::string LanguageState::path(const std::string& language) {
    return "NewGameState/" + language + "/" + GameStates::fileName;
}

Number LanguageState::themeTypeAt(size_t position) {
    return static_cast<Number>((position - 1) % BlockColorType::COLOR_COUNT) + 1;
}

GameStates LanguageState::spawnDefaultGameStates(const std::string& language) {
    GameStates state;
    state.currentTotalCredits = getDefaultCredits();
    state.currentTotalChances = getDefaultChances();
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

std::optional<Json> LanguageState::firstInitialCredits(Json& stored) {
    auto loaded = states_.loadInitializationCredits();
    if (!loaded) return std::nullopt;
    stored = std::move(*loaded);
    if (!stored.is_array() || stored.empty() || !stored[0].is_object()) {
        throw RecordError(kInitialCredits + ": expected a list of records, got " + RecordJson::typeName(stored));
    }
    return stored[0];
}

Number LanguageState::getDefaultCredits() {
    Json stored;
    const auto first = firstInitialCredits(stored);
    if (!first) return GameStates::DEFAULT_CREDITS;
    const auto values = RecordReader(*first, kInitialCredits + "[0]").number("Values");
    if (!values) throw RecordError(kInitialCredits + "[0].Values: missing");
    return *values;
}

Number LanguageState::getDefaultChances() {
    Json stored;
    const auto first = firstInitialCredits(stored);
    if (!first) return GameStates::DEFAULT_CHANCES;
    const auto chances = RecordReader(*first, kInitialCredits + "[0]").number("chances");
    if (chances) return *chances;
    stored[0]["chances"] = GameStates::DEFAULT_CHANCES;
    states_.saveInitializationCredits(stored);
    return GameStates::DEFAULT_CHANCES;
}

void LanguageState::checkUpdateNewCategory(const std::string& language) {
    const std::string file = path(language);
    auto state = states_.loadGameStateAs<GameStates>(file);
    if (!state) return;
    CategoryList& categories = state->categoryList ? *state->categoryList : state->categoryList.emplace();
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
    states_.saveGameState(*state, file);
}

}  // namespace core

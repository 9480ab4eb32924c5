#pragma once
// The operations on a language's GameStates record: its file, a new record with the
// starting values, and bringing a stored record up to date with the current content (codes
// added since, word lists that grew or shrank). They are called with the language code.
#include "game/core/GameStateHelper.h"
#include "game/core/GameStates.h"
#include "game/core/WordContent.h"

#include <optional>
#include <string>

namespace core {

class LanguageState {
public:
    LanguageState(GameStateHelper& states, const WordContent& content) : states_(states), content_(content) {}

    // "NewGameState/<lang>/newGameState1_0_8".
    static std::string path(const std::string& language);

    // A new record: the starting points and chances, no word solved, and one record per code
    // of the language's list: the first four unlocked, colours 1 to 12 and again.
    GameStates spawnDefaultGameStates(const std::string& language);

    // Values of the first starting-value record when the file exists, else DEFAULT_CREDITS.
    // A damaged file (not a list of records, no numeric Values) counts as missing.
    Number getDefaultCredits();

    // chances of the first starting-value record when the file exists (20 is written into it
    // first when it has none), else DEFAULT_CHANCES.
    Number getDefaultChances();

    // Updates the stored language state file, when there is one: a record for each new code
    // (locked, coloured by position), totalWord following each list, newChallenge set when a
    // list grew. Records of codes no longer listed stay.
    void checkUpdateNewCategory(const std::string& language);

    // The colour of a code list position (from 1): 1 to 12 and again.
    static Number themeTypeAt(size_t position);

private:
    // The starting-value list as received, when its first record has a numeric Values.
    struct StartingValues {
        Json stored;
        Number credits;  // the first record's Values
    };

    // Read once per operation; no value for a missing or damaged file.
    std::optional<StartingValues> loadStartingValues();
    static Number creditsFrom(const std::optional<StartingValues>& values);
    // The first record's chances; 20, written into the file, when it has none.
    Number chancesFrom(std::optional<StartingValues>& values);

    GameStateHelper& states_;
    const WordContent& content_;
};

}  // namespace core

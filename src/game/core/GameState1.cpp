/*
 * Names a category's files, builds its first play state and converts that state to and from JSON.
 * A new state has a value in each named field, while one read from a file may have gaps, which
 * toJson leaves out again. Keys the record does not name travel in unknown from fromJson to
 * toJson, so that loading and saving keeps them. A field therefore has to appear in both
 * conversions under the same key.
 */
#include "game/core/GameState1.h"

#include "game/core/GameMode.h"
#include "game/core/PlayerType.h"

namespace core {

// Language "en" and code "ab" give "NewGameState/en/ab". The store creates one folder level per
// call, so the two parents must exist before this folder can be made.
std::string categoryFolder(const std::string& language, const std::string& categoryCode) {
    return "NewGameState/" + language + "/" + categoryCode;
}

std::string categoryStatePath(const std::string& language, const std::string& categoryCode) {
    return categoryFolder(language, categoryCode) + "/" + categoryCode;
}

GameState1 spawnDefaultGameState1() {
    GameState1 state;
    state.wordState = Json::array();
    state.wordToGuessBlockTotal = 0;
    state.currentBlock = 1;
    state.unlimitMove = false;
    state.rounNumber = 1;
    state.player1Mistake = Json::array();
    state.player2Mistake = Json::array();
    state.gameMode = GameMode::K_TYPE_SOLO;
    // An empty vector is a present value and is written as an empty list; assigning {} would leave
    // the optional without a value and drop the key.
    state.blockList = std::vector<BlockRecord>{};
    state.guessBlockNumber = 0;
    state.currentTurn = PlayerType::K_PLAYER1;
    state.wordToGuess = spawnDefaultWordToGuess();
    state.player1Data = spawnDefaultPlayerDataRecord();
    state.player2Data = spawnDefaultPlayerDataRecord();
    state.goodIndex = -1;
    // Has no bearing on the points a player starts with, which LanguageState takes from the stored
    // starting values or DEFAULT_CREDITS.
    state.currentTotalCredits = 2014;
    state.availableMoveNumber = 0;
    state.separatorIndex = 0;
    // A text, not an absent field, marks a word without a separator; it goes with index 0.
    state.separatorType = "none";
    state.hintViewed = 0;
    state.perfectBonus = true;
    return state;
}

Json GameState1::toJson() const {
    Json out = RecordJson::begin(unknown);
    RecordJson::put(out, "wordState", wordState);
    RecordJson::put(out, "wordToGuessBlockTotal", wordToGuessBlockTotal);
    RecordJson::put(out, "currentBlock", currentBlock);
    RecordJson::put(out, "unlimitMove", unlimitMove);
    RecordJson::put(out, "rounNumber", rounNumber);
    RecordJson::put(out, "player1Mistake", player1Mistake);
    RecordJson::put(out, "player2Mistake", player2Mistake);
    RecordJson::put(out, "gameMode", gameMode);
    RecordJson::put(out, "blockList", blockList);
    RecordJson::put(out, "guessBlockNumber", guessBlockNumber);
    RecordJson::put(out, "currentTurn", currentTurn);
    RecordJson::put(out, "wordToGuess", wordToGuess);
    RecordJson::put(out, "player1Data", player1Data);
    RecordJson::put(out, "player2Data", player2Data);
    RecordJson::put(out, "goodIndex", goodIndex);
    RecordJson::put(out, "currentTotalCredits", currentTotalCredits);
    RecordJson::put(out, "availableMoveNumber", availableMoveNumber);
    RecordJson::put(out, "separatorIndex", separatorIndex);
    RecordJson::put(out, "separatorType", separatorType);
    RecordJson::put(out, "hintViewed", hintViewed);
    RecordJson::put(out, "perfectBonus", perfectBonus);
    return out;
}

GameState1 GameState1::fromJson(const Json& value, const std::string& where, RecordNotes* notes) {
    RecordReader in(value, where, notes);
    GameState1 state;
    state.wordState = in.list("wordState");
    state.wordToGuessBlockTotal = in.number("wordToGuessBlockTotal");
    state.currentBlock = in.number("currentBlock");
    state.unlimitMove = in.boolean("unlimitMove");
    state.rounNumber = in.number("rounNumber");
    state.player1Mistake = in.list("player1Mistake");
    state.player2Mistake = in.list("player2Mistake");
    state.gameMode = in.number("gameMode");
    state.blockList = in.records<BlockRecord>("blockList");
    state.guessBlockNumber = in.number("guessBlockNumber");
    state.currentTurn = in.number("currentTurn");
    state.wordToGuess = in.record<WordToGuess>("wordToGuess");
    state.player1Data = in.record<PlayerDataRecord>("player1Data");
    state.player2Data = in.record<PlayerDataRecord>("player2Data");
    state.goodIndex = in.number("goodIndex");
    state.currentTotalCredits = in.number("currentTotalCredits");
    state.availableMoveNumber = in.number("availableMoveNumber");
    state.separatorIndex = in.number("separatorIndex");
    state.separatorType = in.text("separatorType");
    state.hintViewed = in.number("hintViewed");
    state.perfectBonus = in.boolean("perfectBonus");
    // Taken after the reads above: a key read there but not put in toJson would no longer count as
    // unknown and would be lost at the next save.
    state.unknown = in.unknownKeys();
    return state;
}

}  // namespace core

#pragma once
// The play state of one category in one language, stored whole as the category state file
// "NewGameState/<lang>/<code>/<code>". Live fields hold the current puzzle; the others come
// from an earlier two-player format and are only carried along. A record decoded from a file
// holds exactly the keys the file held: an absent field stays absent.
#include "game/core/BlockRecord.h"
#include "game/core/PlayerDataRecord.h"
#include "game/core/RecordJson.h"
#include "game/core/WordToGuess.h"

#include <optional>
#include <string>
#include <vector>

namespace core {

struct GameState1 {
    std::optional<Json> wordState;               // vestigial list
    std::optional<Number> wordToGuessBlockTotal; // vestigial
    std::optional<Number> currentBlock;          // vestigial
    std::optional<bool> unlimitMove;             // vestigial
    std::optional<Number> rounNumber;            // vestigial (stored so)
    std::optional<Json> player1Mistake;          // vestigial list
    std::optional<Json> player2Mistake;          // vestigial list
    std::optional<Number> gameMode;              // vestigial: GameMode
    std::optional<std::vector<BlockRecord>> blockList;  // the puzzle's blocks, in tray order
    std::optional<Number> guessBlockNumber;      // the word's own blocks = answer slots
    std::optional<Number> currentTurn;           // vestigial: PlayerType
    std::optional<WordToGuess> wordToGuess;
    std::optional<PlayerDataRecord> player1Data; // vestigial
    std::optional<PlayerDataRecord> player2Data; // vestigial
    std::optional<Number> goodIndex;             // vestigial
    std::optional<Number> currentTotalCredits;   // vestigial: points live in GameStates
    std::optional<Number> availableMoveNumber;   // vestigial
    std::optional<Number> separatorIndex;        // 0, or the slot of the first block after it
    std::optional<std::string> separatorType;    // "none", " " or "-"
    std::optional<Number> hintViewed;            // hints shown for the current word
    std::optional<bool> perfectBonus;            // no placed block corrected yet
    Json unknown = Json::object();

    Json toJson() const;
    static GameState1 fromJson(const Json& value, const std::string& where = "GameState1",
                               RecordNotes* notes = nullptr);
    bool operator==(const GameState1&) const = default;
};

// The category's folder in the documents directory, "NewGameState/<lang>/<code>", and its
// state file inside it, named after the code.
std::string categoryFolder(const std::string& language, const std::string& categoryCode);
std::string categoryStatePath(const std::string& language, const std::string& categoryCode);

// A new category state with every field at its default, a fresh WordToGuess and two fresh
// PlayerDataRecords.
GameState1 spawnDefaultGameState1();

}  // namespace core

#pragma once
// The play screen's two records and their files: the language state ("NewGameState/<lang>/
// newGameState1_0_8") and the state of the category in play ("NewGameState/<lang>/<code>/
// <code>"). The screen reads both when it is entered and keeps them in memory; it writes them
// back only when the player leaves, when the category is complete and when the game goes to
// the background or closes. Each save also notes the category in "latestState" for the support
// e-mail and copies the points and the chance count into the other language's file, so that
// both languages share them.
#include "game/core/GameStateHelper.h"
#include "game/core/GameState1.h"
#include "game/core/GameStates.h"
#include "game/shell/VRKLog.h"

#include <functional>
#include <optional>
#include <string>

namespace play {

class PlayStateFiles {
public:
    struct Records {
        core::GameStates language;
        core::GameState1 category;
    };

    PlayStateFiles(core::GameStateHelper& states, shell::VRKLog& log) : states_(states), log_(log) {}

    // Both records, or none when either file is missing or cannot be read (logged): the
    // screen cannot run without them. Nothing is written either way.
    std::optional<Records> loadPlayStates(const std::string& language, const std::string& categoryCode);

    // Writes both records, notes the category in latestState and copies the counters into
    // the other language's file when that file exists.
    void saveAllStates(const std::string& language, const std::string& categoryCode, const Records& records);

    // The other language's file takes this language's points and chance count. Nothing is
    // written when it does not exist; one that cannot be read is logged and left alone.
    void copyCountersToOtherLanguage(const std::string& language, const core::GameStates& states);

    // latestState's stuckingCategoryFunction takes the name of the last failed step (the field
    // goes when there is none).
    void saveStuckStep(const std::optional<std::string>& errorFunction);

    // "fr" for "en", "en" for anything else.
    static std::string otherLanguage(const std::string& language) { return language == "en" ? "fr" : "en"; }

private:
    // The record at path; none when missing (logged when required) or unreadable (logged).
    template <class Record>
    std::optional<Record> loadRecord(const std::string& path, bool required);
    void noteInLatestState(const std::function<void(core::LatestState&)>& change);

    core::GameStateHelper& states_;
    shell::VRKLog& log_;
};

}  // namespace play

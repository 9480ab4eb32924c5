/*
 * Loads the two records the play screen runs on and writes them back with their side notes.
 * Loading is all or nothing: the language record, then the category record, then a test that the
 * latter holds a playable word. Reads of a single record go through one helper that turns store
 * and record errors into a logged empty result, and changes to latestState are shielded in the
 * same way. The writes of the records themselves have no such shield, so an error thrown there
 * passes to the caller.
 */
#include "game/play/PlayStateFiles.h"

#include "game/core/LanguageState.h"
#include "game/core/StoreError.h"

namespace play {

// Being private, the template is used by this file's methods alone, so its body need not stand in
// the header.
template <class Record>
std::optional<Record> PlayStateFiles::loadRecord(const std::string& path, bool required) {
    try {
        auto record = states_.loadGameStateAs<Record>(path);
        if (!record && required) log_.print("play screen: no state file " + path);
        return record;
    } catch (const core::StoreError& e) {
        log_.print("play screen: cannot read " + path + ": " + e.what());
    } catch (const core::RecordError& e) {
        log_.print("play screen: cannot read " + path + ": " + e.what());
    }
    return std::nullopt;
}

std::optional<PlayStateFiles::Records> PlayStateFiles::loadPlayStates(const std::string& language,
                                                                      const std::string& categoryCode) {
    auto languageState = loadRecord<core::GameStates>(core::LanguageState::path(language), true);
    if (!languageState) return std::nullopt;
    const std::string categoryPath = core::categoryStatePath(language, categoryCode);
    auto categoryState = loadRecord<core::GameState1>(categoryPath, true);
    if (!categoryState) return std::nullopt;
    // A record whose word or blocks could not be read (a mistyped field reads as absent) has
    // nothing to play; the file stays as it is for the player's next look.
    const auto& word = categoryState->wordToGuess;
    // The word is optional inside an optional, so the outer one is tested first; the order keeps
    // the second test from reading through an empty value.
    if (!word || !word->word || !categoryState->blockList || !categoryState->guessBlockNumber) {
        log_.print("play screen: " + categoryPath + " holds no word to play");
        return std::nullopt;
    }
    // Both optionals are known to be filled here, and their contents are moved out rather than
    // copied.
    return Records{std::move(*languageState), std::move(*categoryState)};
}

// The player's records go first: if either write throws, latestState and the other language's file
// are not touched.
void PlayStateFiles::saveAllStates(const std::string& language, const std::string& categoryCode,
                                   const Records& records) {
    states_.saveGameState(records.language, core::LanguageState::path(language));
    states_.saveGameState(records.category, core::categoryStatePath(language, categoryCode));
    noteInLatestState([&](core::LatestState& latest) {
        latest.categoryIndex = categoryCode;
        // An empty object replaces whatever state was noted before, so the note keeps the
        // category's code without an older category's state beside it.
        latest.categoryState = core::Json::object();
    });
    copyCountersToOtherLanguage(language, records.language);
}

// The other record is loaded whole, changed in two fields and written back, so its remaining
// fields keep their values. Saving "en" with 120 credits and 7 chances puts 120 and 7 into the
// "fr" file.
void PlayStateFiles::copyCountersToOtherLanguage(const std::string& language, const core::GameStates& states) {
    const std::string path = core::LanguageState::path(otherLanguage(language));
    auto other = loadRecord<core::GameStates>(path, false);
    if (!other) return;
    other->currentTotalCredits = states.currentTotalCredits;
    other->currentTotalChances = states.currentTotalChances;
    states_.saveGameState(*other, path);
}

void PlayStateFiles::saveStuckStep(const std::optional<std::string>& errorFunction) {
    noteInLatestState([&](core::LatestState& latest) { latest.stuckingCategoryFunction = errorFunction; });
}

// Load, change and save share one try block: when the load throws, the change doesn't run and
// nothing is written.
void PlayStateFiles::noteInLatestState(const std::function<void(core::LatestState&)>& change) {
    // A damaged diagnostics file must not keep the player's progress from being saved or the
    // player on the screen: it is logged and left as it is.
    try {
        core::LatestState latest = states_.loadLatestState();
        change(latest);
        states_.saveLatestState(latest);
    } catch (const core::StoreError& e) {
        log_.print(std::string("play screen: cannot update latestState: ") + e.what());
    } catch (const core::RecordError& e) {
        log_.print(std::string("play screen: cannot update latestState: ") + e.what());
    }
}

}  // namespace play

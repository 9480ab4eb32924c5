/*
 * Keeps a persistent visit count and decides from it when to ask for a rating. A visit loads the
 * stored record, adds one, saves it and, at the threshold, resets the count and may raise the
 * alert. The answer arrives later through a callback, and no record is held in the object between
 * calls: the stored file is the one source of state.
 */
#include "game/online/RatingManager.h"

namespace online {
namespace {

constexpr int K_BUTTON_RATE = 0;

}  // namespace

core::Json RatingManager::RatingData::toJson() const {
    // Starts from the keys fromJson set aside, so that a load followed by a save carries them
    // along.
    core::Json out = core::RecordJson::begin(unknown);
    out["visits"] = visits;
    out["rated"] = rated;
    return out;
}

// A field the file lacks takes the fresh record's value.
RatingManager::RatingData RatingManager::RatingData::fromJson(const core::Json& value) {
    core::RecordReader in(value, K_RATING_FILE);
    RatingData data;
    data.visits = in.number("visits").value_or(data.visits);
    data.rated = in.text("rated").value_or(data.rated);
    data.unknown = in.unknownKeys();
    return data;
}

RatingManager::RatingData RatingManager::load() {
    if (!s_.fileUtils.doesFileExist(K_RATING_FILE, core::Directory::Documents)) {
        RatingData fresh;
        save(fresh);
        return fresh;
    }
    return RatingData::fromJson(s_.store.loadTable(K_RATING_FILE));
}

void RatingManager::save(const RatingData& data) { s_.store.saveTable(data.toJson(), K_RATING_FILE); }

void RatingManager::visitCounter() {
    RatingData data = load();
    data.visits += 1;
    save(data);
    if (data.visits != K_VISITS_PER_PROMPT) return;
    // Back to 0 even if no alert follows: the next three visits make 1, 2 and 3, which is due
    // again.
    data.visits = 0;
    save(data);
    if (data.rated == "no") showPrompt();
}

std::string RatingManager::text(const std::string& key) const {
    const std::string language = s_.selection.modeSelected.value_or(s_.localization.currentLanguage());
    return s_.localization.getTextWithLanguage(key, language);
}

void RatingManager::showPrompt() {
    // The confirm button comes first in the list, so its index is the 0 that onAnswer takes as
    // agreement.
    s_.system.showAlert(text("rating.alert.title"), text("rating.alert.description"),
                        {text("rating.alert.button.comfirm"), text("rating.alert.button.cancel")},
                        engine::whileAlive(lifeline_.ref(), [this](int button) { onAnswer(button); }));
}

// Agreeing is stored in the record as it is now, so that visits counted meanwhile are kept.
void RatingManager::onAnswer(int button) {
    if (button != K_BUTTON_RATE) return;
    s_.system.openUrl(s_.storeUrl);
    RatingData data = load();
    data.rated = "yes";
    save(data);
}

}  // namespace online

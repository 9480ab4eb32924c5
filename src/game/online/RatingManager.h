#pragma once
// The rating prompt. Each visit to the home screen is counted in "ratingdata"; the fourth
// visit and every third one after it ask the player, in a native alert, to rate the game, until
// the player agrees. Agreeing opens the game's store page. The count goes on after that, only
// the alert stops.
#include "engine/core/Lifeline.h"
#include "engine/platform/System.h"
#include "game/core/FileUtils.h"
#include "game/core/RecordJson.h"
#include "game/core/loadsave.h"
#include "game/shell/SharedLocalization.h"
#include "game/shell/SharedSelectionMode.h"

#include <optional>
#include <string>

namespace online {

class RatingManager {
public:
    static constexpr const char* K_RATING_FILE = "ratingdata";
    static constexpr core::Number K_VISITS_PER_PROMPT = 3;

    struct Services {
        core::loadsave& store;
        core::FileUtils& fileUtils;
        const shell::SharedLocalization& localization;
        const shell::SharedSelectionMode& selection;
        engine::System& system;
        const std::string& storeUrl;
    };

    // The stored record. A fresh one counts -1 visits, so that the first visit makes 0.
    struct RatingData {
        core::Number visits = -1;
        std::string rated = "no";  // "yes" once the player agreed to rate
        core::Json unknown = core::Json::object();

        core::Json toJson() const;
        static RatingData fromJson(const core::Json& value);
    };

    explicit RatingManager(Services services) : s_(services) {}

    // Counts one visit and shows the prompt when it is due. The home screen calls it on
    // every visit.
    void visitCounter();

private:
    RatingData load();
    void save(const RatingData& data);
    void showPrompt();
    void onAnswer(int button);
    std::string text(const std::string& key) const;

    Services s_;
    engine::Lifeline lifeline_;  // the alert's answer stops with this object
};

}  // namespace online

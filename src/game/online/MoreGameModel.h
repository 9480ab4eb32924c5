#pragma once
// The cached cross-promotion list: when the backend's list last came in, and its records
// exactly as received, in the order received. Plain data; its one JSON form is
// {"lastUpdatedDate": seconds, "moreGame": [...]}.
#include "game/core/RecordJson.h"

#include <cstdint>
#include <memory>

namespace engine {
class Group;
}

namespace online {

class MoreGameViewBuilder;

struct MoreGameModel {
    int64_t lastUpdatedDate = 0;                   // seconds since the epoch; 0 = never
    core::Json moreGame = core::Json::array();     // "MoreGames" records

    static MoreGameModel spawnDefaultMoreGameModel() { return {}; }
    // Both fields from a decoded cache file. A field missing or of the wrong type (a damaged
    // file) keeps its default, which makes the next sync fetch the list again.
    static MoreGameModel createMoreGameModel(const core::Json& decoded);

    core::Json toJson() const;

    // The banner list built from this model; the builder may move the date back and save it.
    std::shared_ptr<engine::Group> getView(MoreGameViewBuilder& builder);
};

}  // namespace online

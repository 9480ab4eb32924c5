/*
 * Keeps a persistent count of home-screen shows. Each call loads the record, raises the count,
 * saves it and compares it with the last visit shown. From the fresh -1 the first call stores 0,
 * so 0, 1, 2 and 3 give four shows.
 */
#include "game/menus/TipsSettingManager.h"

#include "game/core/StoredFile.h"

#include <limits>

namespace menus {

namespace {

core::Json freshRecord() {
    return {{"visits", TipsSettingManager::K_FRESH_VISITS}, {"rated", "no"}};
}

}  // namespace

core::Json TipsSettingManager::load() {
    // A damaged file is set aside by the store; the count starts afresh.
    return store_.loadStored(K_TIPS_FILE, core::TopLevel::Object).value_or(freshRecord());
}

bool TipsSettingManager::shouldDisplayTips() {
    core::Json record = load();
    core::Number visits = K_FRESH_VISITS;
    if (const auto stored = record.find("visits"); stored != record.end()) {
        std::string problem;
        if (const auto number = core::RecordJson::toNumber(*stored, &problem)) {
            visits = *number;
        } else {
            log_.print(std::string(K_TIPS_FILE) + ".visits: " + problem + "; counting afresh");
        }
    }
    // At the type's largest value the count stays put instead of overflowing; it is then still
    // above 3, so the answer remains false.
    if (visits < std::numeric_limits<core::Number>::max()) ++visits;
    record["visits"] = visits;
    if (!record.contains("rated")) record["rated"] = "no";
    store_.saveTable(record, K_TIPS_FILE);
    return visits <= K_LAST_VISIT_SHOWN;
}

}  // namespace menus

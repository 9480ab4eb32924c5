#include "game/menus/TipsSettingManager.h"

#include "game/core/StoreError.h"

#include <limits>

namespace menus {

namespace {

core::Json freshRecord() {
    return {{"visits", TipsSettingManager::K_FRESH_VISITS}, {"rated", "no"}};
}

}  // namespace

core::Json TipsSettingManager::load() {
    if (!fileUtils_.doesFileExist(K_TIPS_FILE, core::Directory::Documents)) return freshRecord();
    try {
        core::Json stored = store_.loadTable(K_TIPS_FILE);
        if (stored.is_object()) return stored;
        log_.print(std::string(K_TIPS_FILE) + ": not a record (" + core::RecordJson::typeName(stored) + "); counting afresh");
    } catch (const core::StoreError& error) {
        log_.print(std::string(K_TIPS_FILE) + ": " + error.what() + "; counting afresh");
    }
    return freshRecord();
}

bool TipsSettingManager::shouldDisplayTips() {
    core::Json record = load();
    core::Number visits = K_FRESH_VISITS;
    if (const auto stored = record.find("visits"); stored != record.end()) {
        try {
            visits = core::RecordJson::toNumber(*stored, std::string(K_TIPS_FILE) + ".visits");
        } catch (const core::RecordError& error) {
            log_.print(std::string(error.what()) + "; counting afresh");
        }
    }
    if (visits < std::numeric_limits<core::Number>::max()) ++visits;
    record["visits"] = visits;
    if (!record.contains("rated")) record["rated"] = "no";
    store_.saveTable(record, K_TIPS_FILE);
    return visits <= K_LAST_VISIT_SHOWN;
}

}  // namespace menus

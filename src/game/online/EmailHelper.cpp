/*
 * Composes a plain-text support message and passes it to the platform's mail form. sendEmail()
 * asks body() for the text, which adds the device details and, if latestState() yields one, the
 * encoded game state on a single entry. Trouble in reading the diagnostics is logged and shortens
 * the message instead of stopping it.
 */
#include "game/online/EmailHelper.h"

#include "game/core/GameStateHelper.h"
#include "game/core/JsonFile.h"

#include <exception>
#include <utility>
#include <vector>

namespace online {

// Loads the record, overlays the separately stored error markers and empties the puzzle part,
// which is swapped for an empty object rather than dropped.
std::optional<core::LatestState> EmailHelper::latestState() const {
    const char* name = core::GameStateHelper::K_FILE_LATEST_STATE;
    // Having no record is an ordinary case and passes without a log line, unlike one that cannot
    // be read.
    if (!s_.fileUtils.doesFileExist(name, core::Directory::Documents)) return std::nullopt;
    core::LatestState state;
    try {
        state = core::LatestState::fromJson(s_.store.loadTable(name), name);
    } catch (const std::exception& e) {
        // A message without the record is still worth sending.
        s_.log.print(std::string("support e-mail: ") + name + " left out: " + e.what());
        return std::nullopt;
    }
    if (s_.fileUtils.doesFileExist(core::ErrorStateTrackingHelper::K_FILE_ERROR_SCENE, core::Directory::Documents)) {
        // This has its own try block so that unreadable markers cost only the markers; the state
        // loaded above is still returned.
        try {
            const core::ErrorStateRecord markers = s_.errors.loadErrorStateScene();
            state.errorScene = markers.errorScene;
            state.errorFunction = markers.errorFunction;
        } catch (const std::exception& e) {
            s_.log.print(std::string("support e-mail: ") + core::ErrorStateTrackingHelper::K_FILE_ERROR_SCENE +
                         " left out: " + e.what());
        }
    }
    // The category's state is the player's puzzle, not a diagnostic.
    if (state.categoryState) state.categoryState = core::Json::object();
    return state;
}

std::string EmailHelper::body() const {
    const auto& texts = s_.localization;
    // The three empty entries leave room for the player's own words above the line of 30 dashes.
    std::vector<std::string> lines = {"", "", "", std::string(30, '-'), texts.getText("home.email.aboveText"), ""};
    // The pairs refer to the device's strings without copying them; the order here is the order in
    // the message.
    const std::pair<const char*, const std::string&> details[] = {
        {"home.email.buildVersion", s_.device.buildVersion},
        {"home.email.platformName", s_.device.platformName},
        {"home.email.platformVersion", s_.device.platformVersion},
        {"home.email.model", s_.device.model},
        {"home.email.architectureInfo", s_.device.architecture},
    };
    for (const auto& [key, value] : details) lines.push_back(texts.getText(key) + ": " + value);
    if (const auto state = latestState()) lines.push_back("Latest State: " + core::JsonFile::encode(state->toJson()));
    // Lines separated by a line feed, and one after the last.
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

void EmailHelper::sendEmail() {
    s_.system.showMailForm({{s_.supportEmail}, s_.localization.getText("home.email.subject"), body()});
}

}  // namespace online

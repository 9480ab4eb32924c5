#pragma once
// The support e-mail: the platform's mail form, addressed to the support address, with a
// message the player writes above a line and, below it, the game's version, the device and the
// last recorded state of the game ("latestState", with the error markers of "errorStateFile").
// Its texts follow the device language. Nothing is read back: the player sends or discards
// the message in the mail form.
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/System.h"
#include "game/core/ErrorStateTrackingHelper.h"
#include "game/core/FileUtils.h"
#include "game/core/LatestState.h"
#include "game/core/loadsave.h"
#include "game/shell/SharedLocalization.h"
#include "game/shell/VRKLog.h"

#include <optional>
#include <string>

namespace online {

class EmailHelper {
public:
    struct Services {
        core::loadsave& store;
        core::FileUtils& fileUtils;
        core::ErrorStateTrackingHelper& errors;
        const shell::SharedLocalization& localization;
        const engine::DeviceInfo& device;
        engine::System& system;
        const std::string& supportEmail;
        shell::VRKLog& log;
    };

    explicit EmailHelper(Services services) : s_(services) {}

    // Builds the message and opens the mail form with it.
    void sendEmail();

private:
    std::string body() const;
    // The latest-state record with the stored error markers, or nothing when there is none
    // or it cannot be read.
    std::optional<core::LatestState> latestState() const;

    Services s_;
};

}  // namespace online

#pragma once
// Signing the player in to the game network, at most once per launch (the home screen sees to
// that), and then sending the achievements that waited for a connection.
#include "engine/core/Lifeline.h"
#include "engine/platform/GameNetwork.h"
#include "engine/platform/System.h"
#include "game/online/AchievementHelper.h"
#include "game/shell/VRKLog.h"

namespace online {

class GameCenterManager {
public:
    static constexpr const char* K_PROVIDER = "google";

    struct Services {
        engine::GameNetwork& network;
        engine::System& system;
        AchievementHelper& achievements;
        shell::VRKLog& log;
    };

    explicit GameCenterManager(Services services) : s_(services) {}

    // Initialises the network and asks at once for a sign-in. Signed in: isLogged, then the
    // waiting achievements are sent. Refused: not isLogged, and an alert shows the network's
    // message; the waiting achievements stay.
    void init();

    // Whether the last sign-in succeeded; the more-games screen reads and sets it too.
    bool isLogged = false;

private:
    void onSignIn(const engine::GameNetworkReply& reply);

    Services s_;
    engine::Lifeline lifeline_;  // the network's answers stop with this object
};

}  // namespace online

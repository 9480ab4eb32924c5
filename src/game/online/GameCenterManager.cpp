/*
 * Starts the network and signs in, with onSignIn() acting on the result.
 */
#include "game/online/GameCenterManager.h"

namespace online {

void GameCenterManager::init() {
    s_.network.init(K_PROVIDER, engine::whileAlive(lifeline_.ref(), [this](const engine::GameNetworkReply& r) {
                        s_.log.info(r.ok ? "game network: ready" : "game network: not ready: " + r.error);
                    }));
    // The sign-in is requested without waiting for the answer to init. A failed init is only
    // logged; the sign-in's own answer sets isLogged.
    s_.network.signIn(engine::whileAlive(lifeline_.ref(), [this](const engine::GameNetworkReply& r) { onSignIn(r); }));
}

void GameCenterManager::onSignIn(const engine::GameNetworkReply& reply) {
    isLogged = reply.ok;
    if (reply.ok) {
        s_.achievements.dispatchAchievementForErrorAchievement();
        return;
    }
    s_.system.showAlert("Failed!", reply.error, {"OK"});
}

}  // namespace online

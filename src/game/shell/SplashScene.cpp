/*
 * On the will phase of a show the scene sets up analytics and stops there. A later phase moves the
 * game on to the home scene, then readies music and effects. Destroying the scene stops the timers
 * filed under its name.
 */
#include "game/shell/SplashScene.h"

#include "game/shell/SceneNames.h"
#include "game/shell/SceneParams.h"

namespace shell {

void SplashScene::show(const engine::SceneEvent& event) {
    if (event.phase == engine::ScenePhase::will) {
        s_.analytics.init(s_.analyticsKey);
        return;
    }
    // The flag keeps a repeated show of the same object from leading home twice.
    if (!handedOver_) handOver();
}

void SplashScene::handOver() {
    s_.scenes.gotoScene(SceneNames::K_HOME,
                        {.params = HomeSceneParams{.sceneName = sceneName(), .displayedSignIn = "no"}});
    startMusic();
    startEffects();
    handedOver_ = true;
}

void SplashScene::startMusic() {
    s_.music.initIfNecessary();
    if (s_.music.isBgSoundPlaying()) s_.music.playBgSound();
}

void SplashScene::startEffects() {
    s_.sound.initIfNecessary();
    s_.sound.init();
    if (!s_.sound.isSoundEnable()) s_.sound.disableSound();
}

void SplashScene::destroy(const engine::SceneEvent&) {
    s_.timers.stopCurrentTimersForScene(SharedTimerManager::K_SCENE_SPLASH);
}

}  // namespace shell

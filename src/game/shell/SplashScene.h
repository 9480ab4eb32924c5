#pragma once
// The first screen. It draws nothing of its own (the theme's background shows), starts the
// analytics service, hands over to the home screen once, then starts the music and the sound
// effects as their switch files say.
//
// This is the model every screen follows: it is made afresh on each entry from a Services
// record of references to what it uses, and nothing else of the game.
#include "engine/platform/Analytics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/SharedTimerManager.h"
#include "game/shell/SoundDispatcher.h"
#include "game/shell/SoundUtils.h"

#include <string>

namespace shell {

class SplashScene : public engine::Scene {
public:
    struct Services {
        engine::SceneManager& scenes;
        engine::Analytics& analytics;
        const std::string& analyticsKey;
        SoundUtils& music;
        SoundDispatcher& sound;
        SharedTimerManager& timers;
    };

    explicit SplashScene(Services services) : s_(services) {}

    void show(const engine::SceneEvent& event) override;
    void destroy(const engine::SceneEvent& event) override;

private:
    void handOver();
    void startMusic();
    void startEffects();

    Services s_;
    bool handedOver_ = false;
};

}  // namespace shell

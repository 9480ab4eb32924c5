#pragma once
// The win overlay, shown by the play screen over itself after every solved word. The word's
// blocks rise into one row, which is photographed ("correctWord.png" in the caches) and shakes
// as one picture; one coin per block flies to the coin counter; a perfect word shows its line
// and its doubled points; a category's 20th, 30th and 50th word earns a medal; a one-time
// cross-promotion entry slides in; Next, live 2000 ms after the show, makes the play screen
// credit the word and slides the overlay away.
//
// When the row's picture cannot be written or read back, the row itself stays on screen in
// its place: the word still shows, only the shake is left out.
//
// Timers go under K_SCENE_GAME_OVER and stop when the overlay has hidden; the shake runs on
// plain engine transitions and a plain timer. Everything is tied to the overlay's lifeline.
#include "engine/animation/Transitions.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Files.h"
#include "engine/platform/System.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Timers.h"
#include "game/core/ChanceManager.h"
#include "game/core/ErrorStateTrackingHelper.h"
#include "game/online/MoreGameViewBuilder.h"
#include "game/play/PlayViewKit.h"
#include "game/play/WinOverlayParams.h"
#include "game/shell/AnimationProvider.h"
#include "game/shell/EventListenerUtils.h"
#include "game/shell/GameConfigHelper.h"
#include "game/shell/SharedTimerManager.h"
#include "game/shell/SharedTransitionManager.h"
#include "game/shell/SoundDispatcher.h"
#include "game/shell/VRKLog.h"

#include <memory>
#include <string>
#include <vector>

namespace play {

class GameOverPopUpScene : public engine::Scene {
public:
    static constexpr const char* K_PICTURE_FILE = "correctWord.png";
    static constexpr const char* K_COIN_PICTURE = "assets/ui/menus2/plonkett-coin.png";
    static constexpr const char* K_MEDAL_PICTURE = "assets/ui/menus2/plonkett-medal-on.png";
    static constexpr const char* K_SCREEN_EVENT = "Screen_Win";
    static constexpr const char* K_ERROR_SCENE = "winning";

    struct Services {
        engine::SceneManager& scenes;
        PlayViewKit kit;
        engine::Files& files;
        shell::GameConfigHelper& config;
        const core::ChanceManager& chances;
        shell::SoundDispatcher& sound;
        shell::AnimationProvider& animations;
        shell::SharedTimerManager& timers;
        shell::SharedTransitionManager& transitions;
        engine::Transitions& plainTransitions;  // the shake, outside the registries
        engine::Timers& plainTimers;
        shell::EventListenerUtils& securedListeners;
        engine::Analytics& analytics;
        core::ErrorStateTrackingHelper& errorState;
        engine::System& system;
        const online::MoreGameViewBuilder& moreGameViews;
        const std::string& promotedObjectId;
        const std::string& promotedStoreUrl;
        shell::VRKLog& log;
    };

    explicit GameOverPopUpScene(Services services) : s_(services) {}

    void create(const engine::SceneEvent& event) override;
    void show(const engine::SceneEvent& event) override;
    void hide(const engine::SceneEvent& event) override;

    // Only a category's 20th, 30th and 50th solved word earns a medal.
    static bool earnsMedal(int wordAchieved);

    // The promoted game's entry as the banner builder reads it.
    static core::Json promotedRecord(const std::string& objectId, const std::string& storeUrl);

private:
    void buildLayers(const WinOverlayParams& params);
    std::shared_ptr<engine::Group> buildTitle();
    std::shared_ptr<engine::Group> buildPoints(const std::string& word);
    std::shared_ptr<engine::Group> buildNextButton();
    std::shared_ptr<engine::Group> buildMedal(int wordAchieved);
    void layOutRow(const core::GameState1& state);
    void keepPointsClearOfRow();
    void riseRow();
    void schedulePerfectLine();

    void savePicture();
    void finale();
    // The row's picture read back from the caches, or null when it cannot be.
    std::shared_ptr<engine::Image> loadPicture();
    void shake(const std::shared_ptr<engine::Image>& picture);
    void swing(const std::weak_ptr<engine::Image>& picture, bool toTheRight, bool first);
    void launchCoin(size_t index);
    void dropMedal();

    void arm();
    void onNext();
    void onEntry();

    std::string text(const std::string& key) const;
    engine::Color color(int key) const { return s_.kit.color(key); }

    Services s_;
    bool shown_ = false;
    std::weak_ptr<engine::Scene> parent_;
    std::shared_ptr<menus::PlayerCreditView> starPoint_;
    int wordAchieved_ = 0;
    core::Number separatorIndex_ = 0;
    std::string separatorType_;

    // The layers, bottom to top.
    std::shared_ptr<engine::Rect> backdrop_;
    std::shared_ptr<engine::Text> separator_;
    std::shared_ptr<engine::Group> title_;
    std::shared_ptr<engine::Text> perfect_;
    std::shared_ptr<engine::Group> points_;
    std::shared_ptr<online::MoreGameBannerView> entry_;
    std::shared_ptr<engine::Group> next_;
    std::vector<std::shared_ptr<engine::Image>> coins_;
    std::shared_ptr<engine::Group> medal_;
    std::shared_ptr<engine::Group> row_;

    // The row's blocks and where each stands in the row.
    std::vector<std::shared_ptr<engine::Group>> blocks_;
    std::vector<engine::Point> places_;
    bool pictureSaved_ = false;
    bool shaking_ = false;
    engine::TweenHandle swing_;
};

}  // namespace play

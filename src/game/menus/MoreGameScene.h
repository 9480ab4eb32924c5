#pragma once
// The more-games screen: the cross-promotion banners in a scrolling column, brought in one
// after the other; the settings button; the game network's achievements and leaderboards; and
// the back arrow to the home screen. It draws from the cached list only and starts the backend
// sync when shown; when the sync's pictures arrive and the first banner was empty, the list is
// built again.
//
// A banner tap opens the entry's store page, but only a web address (http or https): the list
// comes from the backend, and anything else it names is logged and left alone.
#include "engine/display/Display.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/GameNetwork.h"
#include "engine/platform/System.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/ErrorStateTrackingHelper.h"
#include "game/menus/MenuParts.h"
#include "game/menus/MoreGameAnimation.h"
#include "game/online/GameCenterManager.h"
#include "game/online/MoreGameServices.h"
#include "game/shell/AnimationProvider.h"
#include "game/shell/BackNavigationUtils.h"
#include "game/shell/EventListenerModel.h"
#include "game/shell/EventListenerUtils.h"
#include "game/shell/SharedLocalization.h"
#include "game/shell/SharedSelectionMode.h"
#include "game/shell/SharedTimerManager.h"
#include "game/shell/SharedTransitionManager.h"
#include "game/shell/SoundDispatcher.h"
#include "game/shell/ThemeManager.h"
#include "game/shell/VRKLog.h"

#include <functional>
#include <memory>

namespace menus {

class MoreGameScene : public engine::Scene {
public:
    struct Services {
        engine::SceneManager& scenes;
        const engine::Display& display;
        const shell::ThemeManager& theme;
        const shell::SharedLocalization& localization;
        const shell::SharedSelectionMode& selection;
        online::MoreGameServices& moreGames;
        online::GameCenterManager& gameCenter;
        engine::GameNetwork& gameNetwork;
        engine::System& system;
        shell::SoundDispatcher& sound;
        shell::AnimationProvider& animations;
        shell::SharedTimerManager& timers;
        shell::SharedTransitionManager& transitions;
        shell::EventListenerModel& listeners;
        shell::EventListenerUtils& securedListeners;
        shell::BackNavigationUtils& backNavigation;
        engine::Analytics& analytics;
        core::ErrorStateTrackingHelper& errorState;
        shell::VRKLog& log;
    };

    static constexpr const char* K_SETTINGS_BUTTON = "moreGameSettings";
    static constexpr const char* K_ACHIEVEMENTS = "moreGameAchievements";  // the icons' touch areas
    static constexpr const char* K_LEADERBOARDS = "moreGameLeaderboards";
    static constexpr const char* K_BANNER = "moreGameBanner";

    explicit MoreGameScene(Services services) : s_(services), animation_({services.timers, services.animations}) {}

    void create(const engine::SceneEvent& event) override;
    void show(const engine::SceneEvent& event) override;
    void destroy(const engine::SceneEvent& event) override;

    // The game network's own screens, after a sign-in when the player is not signed in yet.
    void showAchievement();
    void showLeaderboard();

    // The banner list on screen (the scroll view's one group of banners).
    const std::shared_ptr<engine::Group>& list() const { return list_; }

private:
    struct Icon {
        std::shared_ptr<engine::Image> image;
        std::shared_ptr<engine::Rect> area;
    };

    // The cached list in a new scroll view, its banners below the screen and armed.
    void buildList();
    void makeSettingsButton(engine::Group& page);
    Icon makeIcon(engine::Group& page, const char* file, double width, double height, double x, const char* name);
    void enter();
    void arm();
    // Sound, the bubble of the object for time ms and its unlock when it ends.
    void press(const std::shared_ptr<engine::DisplayObject>& bubbled,
               const std::shared_ptr<engine::DisplayObject>& locked, int64_t time);
    void onBanner(const std::shared_ptr<engine::Group>& banner);
    void onBack();
    void onLoadMoreGame();
    // Signs in when not signed in, then opens the network's screen.
    void whenSignedIn(std::function<void(engine::GameNetwork&)> open);

    Services s_;
    MoreGameAnimation animation_;
    std::shared_ptr<engine::Group> page_;
    std::shared_ptr<engine::ScrollView> scroll_;
    std::shared_ptr<engine::Group> list_;
    BackButton back_{};
    std::shared_ptr<engine::Group> settings_;
    Icon achievements_{}, leaderboards_{};
    bool entered_ = false;
};

}  // namespace menus

#pragma once
// The home screen: the first screen after the splash, and the one the category list, the
// more-games screen and the settings screen come back to. The title's tiles hop in; the play
// block is dragged (or just released) and flies onto its dot, which leads to the category list;
// the help text opens the support e-mail; the language label and its arrow open the language
// list; the "+" button leads to the more-games screen when the cross-promotion list has a
// picture to show, else to the settings screen; the backend may switch on one banner. After the
// title come the once-only prompts (the reminder question, the game network's sign-in, the
// rating prompt), and on the first four shows a hand points at the "+" button.
//
// The first Play also settles the starting points of both languages; that work, like the
// sign-in, uses only the game's own services and runs to its end when the player has left.
//
// The banner switch decides the layout: on, the controls move up to make room for the banner
// (and, on screens 480 high, the play block and the help text a little more, to stay clear of
// each other).
// A switched-on banner whose list has no cached picture (no entry, or none downloaded yet)
// leaves the banner's room empty, so the layout never jumps with the state of a download.
#include "engine/display/Display.h"
#include "engine/input/Runtime.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/System.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/ErrorStateTrackingHelper.h"
#include "game/core/FileUtils.h"
#include "game/core/GameStateHelper.h"
#include "game/core/LanguageState.h"
#include "game/core/RandomSource.h"
#include "game/core/loadsave.h"
#include "game/menus/HomeSceneAnimation.h"
#include "game/menus/LetterBlockViewBuilder.h"
#include "game/menus/PopUpMenu.h"
#include "game/menus/TipsSettingManager.h"
#include "game/online/EmailHelper.h"
#include "game/online/GameCenterManager.h"
#include "game/online/InternetConnectionUtils.h"
#include "game/online/MoreGameHelper.h"
#include "game/online/MoreGameServices.h"
#include "game/online/NotificationHelper.h"
#include "game/online/NotificationSchedulerHelper.h"
#include "game/online/RatingManager.h"
#include "game/shell/AnimationProvider.h"
#include "game/shell/BackNavigationUtils.h"
#include "game/shell/BlockColorHelper.h"
#include "game/shell/Device.h"
#include "game/shell/EventListenerUtils.h"
#include "game/shell/GameConfigHelper.h"
#include "game/shell/SceneParams.h"
#include "game/shell/SharedLocalization.h"
#include "game/shell/SharedSelectionMode.h"
#include "game/shell/SharedTimerManager.h"
#include "game/shell/SharedTransitionManager.h"
#include "game/shell/SoundDispatcher.h"
#include "game/shell/ThemeManager.h"
#include "game/shell/VRKLog.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace menus {

class HomeScene : public engine::Scene, public shell::LanguageOverlayParent {
public:
    static constexpr const char* K_SCREEN_EVENT = "Screen_Home";
    static constexpr const char* K_ERROR_SCENE = "home";
    // Written once the game network's sign-in has been started; start-up deletes it, so the
    // sign-in is tried once per launch.
    static constexpr const char* K_GAMECENTER_FILE = "gamecenterFile";
    static constexpr const char* K_SIGN_IN_STARTED = "showSignIn";
    static constexpr const char* K_DOT_PICTURE = "assets/ui/menus2/plonkett-dot.png";
    static constexpr const char* K_ARROW_PICTURE = "assets/ui/menus2/plonkett-back.png";
    static constexpr const char* K_HAND_PICTURE = "assets/ui/menus2/icon-hand.png";

    static constexpr int64_t K_TITLE_WAIT_FROM_SPLASH = 1000;
    static constexpr int64_t K_TITLE_WAIT = 500;
    static constexpr int64_t K_PROMPTS_DELAY = 2200;  // after the title's last hop
    static constexpr int64_t K_TAP_DELAY = 500;       // help text and language controls
    static constexpr int64_t K_PLUS_DELAY = 300;
    static constexpr int64_t K_FLIGHT_TIME = 500;
    static constexpr int64_t K_LANGUAGE_FADE = 300;
    static constexpr int64_t K_LEAVE_FADE = 400;
    static constexpr int64_t K_BANNER_BUBBLE = 1000;
    static constexpr int64_t K_HAND_DELAY = 2000;
    static constexpr int64_t K_HAND_PAUSE = 3000;
    static constexpr int64_t K_HAND_FADE = 300;
    static constexpr int64_t K_HAND_BOUNCE_STEP = 250;
    static constexpr int K_HAND_BOUNCES = 4;

    struct Services {
        // The engine and the platform.
        engine::SceneManager& scenes;
        const engine::Display& display;
        engine::System& system;
        engine::Analytics& analytics;
        // Looks, texts and the language.
        const shell::ThemeManager& theme;
        const shell::BlockColorHelper& blockColors;
        const shell::SharedLocalization& localization;
        shell::SharedSelectionMode& selection;
        const shell::Device& device;
        // Feedback, bookkeeping by scene key, controls and the back key.
        shell::SoundDispatcher& sound;
        shell::AnimationProvider& animations;
        shell::SharedTimerManager& timers;
        shell::SharedTransitionManager& transitions;
        shell::EventListenerUtils& securedListeners;
        shell::BackNavigationUtils& backNavigation;
        // Stored state.
        core::loadsave& store;
        core::FileUtils& fileUtils;
        core::GameStateHelper& gameStates;
        core::LanguageState& languages;
        core::ErrorStateTrackingHelper& errorState;
        shell::GameConfigHelper& config;
        TipsSettingManager& tips;
        core::RandomSource& random;
        shell::VRKLog& log;
        // Pop-ups and the online services.
        PopUpMenu& popUps;
        online::InternetConnectionUtils& internet;
        online::EmailHelper& email;
        online::RatingManager& rating;
        online::GameCenterManager& gameCenter;
        online::NotificationSchedulerHelper& notificationScheduler;
        online::NotificationHelper& notificationHelper;
        online::MoreGameServices& moreGames;
        online::MoreGameHelper& moreGameHelper;
    };

    explicit HomeScene(Services services);

    void create(const engine::SceneEvent& event) override;
    void show(const engine::SceneEvent& event) override;
    void destroy(const engine::SceneEvent& event) override;

    // What the language list asks after a pick.
    void reloadLanguage(const std::optional<std::string>& text) override;
    void reloadPlayButton() override;
    void reloadHelp() override;

    // Whether the backend's banner switch was on when the screen was made.
    bool isBannerOn() const { return bannerOn_; }

    // The hook that records an unhandled error in "latestState" (its message, its stack and the
    // screen in use), installed once for the run; the engine's own handling goes on.
    static engine::ListenerId installErrorHandler(engine::Runtime& runtime, core::GameStateHelper& states,
                                                  const core::ErrorStateTrackingHelper& errors, shell::VRKLog& log);

private:
    struct Layout;

    static Layout layoutFor(const engine::Display& display, bool bannerOn);
    bool readBannerSwitch();
    void buildTitle(double line);
    void buildPlayBlock(double y);
    void fitPlayBlock();
    void clearColumn();
    void buildPlusButton();
    void buildBanner(double y);
    std::shared_ptr<engine::Image> picture(const char* path, double size, std::optional<int> colorKey) const;
    std::string text(const std::string& key) const;

    void firstShow(const engine::SceneEvent& event);
    void startTitle();
    void armControls();
    void startTipHand(bool again);
    void bounceHand(int left, bool again);
    // A timer of the home key, tied to this screen.
    void after(int64_t delay, std::function<void()> action);
    void bounce(const std::shared_ptr<engine::DisplayObject>& object, std::function<void()> then = {},
                std::optional<int64_t> stepTime = std::nullopt);
    void focus(const std::shared_ptr<engine::DisplayObject>& object);
    void setIndicator(bool on);

    void onPlayTouch(const engine::TouchEvent& event);
    void play();
    void onHelpTap();
    void onLanguageTap(const std::shared_ptr<engine::DisplayObject>& control, bool silencedByPlay);
    void onPlusTap();
    void onBannerTap(const std::shared_ptr<engine::DisplayObject>& banner);
    void onBack();
    void promptsStep();

    // The steps that go on when the player has left: they hold the game's services, not the screen.
    static bool holdsMarker(const Services& services, const char* name, bool (*isKind)(const core::Json&));
    static void signInStep(const Services& services);
    static void setUpStartingPoints(const Services& services);

    Services s_;
    LetterBlockViewBuilder blocks_;
    HomeSceneAnimation title_;

    bool bannerOn_ = false;
    bool entered_ = false;
    bool playStarted_ = false;
    bool held_ = false;
    bool showsIndicator_ = false;
    engine::Point lastTouch_{};

    std::shared_ptr<engine::Group> home_;
    std::array<std::shared_ptr<LetterBlockView>, 4> tiles_;
    std::shared_ptr<engine::Image> dot_, arrow_, hand_;
    std::shared_ptr<engine::Group> playBlock_;
    std::shared_ptr<engine::Rect> playBody_, playTop_, playBottom_;
    std::shared_ptr<engine::Text> playText_, help_, label_;
    std::shared_ptr<engine::Group> plus_;
    std::shared_ptr<engine::Text> plusText_;
    double plusHeight_ = 0;
};

}  // namespace menus

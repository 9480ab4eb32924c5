#pragma once
// The play screen: the player solves the words of one category, one at a time. Entered from
// the category list with PlaySceneParams; made afresh on every entry.
//
// It reads the language state and the category state when it is created and keeps both in
// memory. Every touch on a block and every joker becomes a move (core::PlayMoves) applied to
// the category state; the screen then shows the difference. Files are written only when the
// player leaves, when the category is complete and when the game goes to the background or
// closes (and the solved-word list after each credited word), each save also copying the
// points and chances into the other language's file.
//
// A word whose blocks spell it locks the blocks and shows the win overlay a second later; the
// overlay's Next calls isGameOverSceneHidden, which credits the word and sets up the next one
// or, after the category's last word, opens the congratulation pop-up.
#include "engine/core/ListenerList.h"
#include "engine/input/Runtime.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/ChanceManager.h"
#include "game/core/ErrorStateTrackingHelper.h"
#include "game/core/GameStateHelper.h"
#include "game/core/PlayGroundServices.h"
#include "game/core/PlayMoves.h"
#include "game/core/ScoringManager1.h"
#include "game/core/WordBlockGameLogic.h"
#include "game/core/WordToGuessHelper.h"
#include "game/menus/PopUpMenu.h"
#include "game/online/AchievementHelper.h"
#include "game/online/NotificationSchedulerHelper.h"
#include "game/play/ButtonJokersViewBuilder.h"
#include "game/play/HintViewBuilder.h"
#include "game/play/PlayGroundSceneAnimation.h"
#include "game/play/PlayGroundViews.h"
#include "game/play/PlayStateFiles.h"
#include "game/play/PlayViewKit.h"
#include "game/play/SharedPlayGroundMessageManager.h"
#include "game/play/ShortScreenControls.h"
#include "game/play/WinOverlayParams.h"
#include "game/shell/AnimationProvider.h"
#include "game/shell/BackNavigationUtils.h"
#include "game/shell/EventListenerUtils.h"
#include "game/shell/GameConfigHelper.h"
#include "game/shell/SharedTimerManager.h"
#include "game/shell/SharedTransitionManager.h"
#include "game/shell/SoundDispatcher.h"
#include "game/shell/VRKLog.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace play {

class PlayGroundScene2 : public engine::Scene, public WinOverlayHost {
public:
    struct Services {
        engine::SceneManager& scenes;
        engine::Runtime& runtime;
        engine::Timers& engineTimers;
        engine::Transitions& engineTransitions;
        engine::Analytics& analytics;
        PlayViewKit views;
        core::GameStateHelper& gameStates;
        core::WordBlockGameLogic& wordLogic;
        core::WordToGuessHelper& words;
        core::ScoringManager1& scoring;  // the points mirror
        core::ChanceManager& chances;    // the chance mirror and the perfect flag
        core::ErrorStateTrackingHelper& errorState;
        online::AchievementHelper& achievements;
        online::NotificationSchedulerHelper& reminders;
        shell::GameConfigHelper& config;
        shell::SharedTimerManager& timers;
        shell::SharedTransitionManager& transitions;
        shell::EventListenerUtils& securedListeners;
        shell::BackNavigationUtils& backNavigation;
        shell::AnimationProvider& animations;
        shell::SoundDispatcher& sound;
        menus::PopUpMenu& popUps;
        SharedPlayGroundMessageManager& jokerGate;
        shell::VRKLog& log;
    };

    // Names of the objects tests and the win overlay look up.
    static constexpr const char* K_BACK_AREA = "buttonBack";
    static constexpr const char* K_BANNER = "categoryBanner";
    static constexpr std::array<const char*, 4> K_JOKER_NAMES = {"buttonHint", "buttonRemove", "buttonShow",
                                                                 "buttonSkip"};
    static constexpr const char* K_BACK_PICTURE = "assets/ui/menus2/plonkett-back.png";

    explicit PlayGroundScene2(Services services);

    void create(const engine::SceneEvent& event) override;
    void show(const engine::SceneEvent& event) override;
    void destroy(const engine::SceneEvent& event) override;

    // The win overlay's Next: credits the solved word, then the next word or the end.
    void isGameOverSceneHidden() override;
    // New points: into the language state and the mirror, and a fresh coin counter.
    void updatePlayerCreditValue(core::Number credits);
    // The chance count into the language state's currentGlobalMove, and the mirror into its
    // currentTotalChances.
    void updateTotalChances(core::Number chances);

    // What the screen holds, for tests.
    const core::GameState1& gameState() const { return records_.category; }
    const core::GameStates& gameStates() const { return records_.language; }
    bool inputEnabled() const { return inputEnabled_; }
    const std::vector<std::shared_ptr<TrayBlockView>>& blocks() const { return blocks_; }
    const std::vector<std::shared_ptr<DockView>>& docks() const { return docks_; }
    const std::vector<std::shared_ptr<engine::Group>>& hints() const { return hints_; }
    const std::shared_ptr<ButtonUpView>& toggle() const { return toggle_; }
    const std::shared_ptr<engine::Group>& jokerGroup() const { return jokerGroup_; }
    const std::vector<engine::Point>& homePositions() const { return homePositions_; }

private:
    // Entry, building and saving (PlayGroundScene2.cpp).
    bool loadPlayStates();
    void reportProgressToGameNetwork();
    void updateReminderFields();
    void rebuildServices();
    void buildViews();
    void initPlayerCredits();
    void initCategory();
    void initDocks();
    void initHints();
    void initTotalWordAndLevel();
    void initButtonBack();
    void initGroupButtonJoker();
    void initLettersBlocks();
    void initButtonUp();
    void startUp();
    void setUpTutorial();
    void loadBlockToCorrectPosition();
    void armBlocks();
    void armControls();
    // A secured tap listener that runs the handler; the handler re-arms it.
    void armTap(const std::shared_ptr<engine::DisplayObject>& object, void (PlayGroundScene2::*handler)());
    void holdInput();
    void releaseInput();
    void syncPlayState();
    void saveAllStates();
    void goBackToCategoryList();
    void onSystemEvent(const engine::SystemEvent& event);
    void onBackKey();
    ShortScreenControls::Controls controls();
    void onToggleTapped();

    // Moves, jokers and the word's end (PlayGroundScene2Moves.cpp).
    void onBlockTouch(const std::shared_ptr<TrayBlockView>& block, const engine::TouchEvent& event);
    void endBlockTouch(const std::shared_ptr<TrayBlockView>& block, bool dropped);
    void putBack(const std::shared_ptr<TrayBlockView>& block);
    std::optional<size_t> indexOf(const TrayBlockView& block) const;
    // Applies the move to the category state and shows what changed; false when refused.
    bool play(const core::PlayMove& move);
    void showChanges(const core::MoveResult& result);
    // The button's sound and bubble; then runs when the bubble ends.
    void pressButton(const std::shared_ptr<engine::DisplayObject>& button, int64_t time, std::function<void()> then);
    void onHintTapped();
    void showNextHint();
    void onRemoveTapped();
    void removeDecoyBlocks();
    void onShowTapped();
    void placeShowBlock();
    void onSkipTapped();
    void skipWord();
    void onPlayerCreditsTapped();
    void checkWord();
    void onWordCompleted();
    void creditSolvedWord();
    void dispatchGuarded(const char* call, bool present, const std::function<void()>& dispatch);
    void reloadWord();
    void completeCategory();
    void updateHeaderCount();
    // New slots, hints and tray for the word just set up, in place of the old ones.
    void rebuildWordViews();

    Services s_;
    PlayGroundViews views_;
    HintViewBuilder hintViews_;
    ButtonJokersViewBuilder jokerViews_;
    PlayStateFiles files_;
    PlayGroundSceneAnimation animation_;
    ShortScreenControls shortScreen_;

    // The entry's category and the records it plays.
    std::string categoryName_, categoryIndex_, language_;
    PlayStateFiles::Records records_;
    bool loaded_ = false;
    std::optional<core::PlayGroundServices> services_;

    // The views.
    std::shared_ptr<menus::PlayerCreditView> coins_;
    std::shared_ptr<engine::Group> banner_, header_, hintGroup_, dockGroup_, trayGroup_, jokerGroup_;
    std::shared_ptr<engine::Image> backImage_;
    std::shared_ptr<engine::Rect> backArea_;
    std::array<std::shared_ptr<engine::Group>, 4> jokers_{};  // hint, remove, show, skip
    std::shared_ptr<ButtonUpView> toggle_;
    std::vector<std::shared_ptr<DockView>> docks_;
    std::shared_ptr<engine::Text> separator_;
    std::vector<std::shared_ptr<engine::Group>> hints_;
    std::vector<std::shared_ptr<TrayBlockView>> blocks_;
    std::vector<engine::Point> homePositions_;

    // Play.
    bool inputEnabled_ = true;
    bool firstShowDone_ = false;
    bool wordChanging_ = false;  // from a skip until its new tray has landed
    bool categoryComplete_ = false;  // the last word is credited
    engine::Point touchPoint_{};
    std::optional<engine::ListenerId> saveHook_;
};

}  // namespace play

/*
 * Runs the play screen for one word of a category. create loads the stored records, builds the
 * services on top of them and then the views, mostly invisible; the first completed show holds
 * input, starts the entry animations, puts placed blocks back in their slots and arms the
 * controls. The live credits, chances and perfect bonus sit in shared services, are filled from
 * the records at load and copied back by syncPlayState. Saving happens on suspend, on exit and on
 * the way back to the category list, while destroy stops the timers and transitions but does not
 * save.
 */
#include "game/play/PlayGroundScene2.h"

#include "game/core/BlockType.h"
#include "game/core/LanguageState.h"
#include "game/play/TutorialOverlayParams.h"
#include "game/shell/PictureUtils.h"
#include "game/shell/SceneNames.h"
#include "game/shell/SceneParams.h"

namespace play {

namespace {

using shell::SharedTimerManager;
using shell::SharedTransitionManager;
using shell::ThemeManager;

constexpr double K_BANNER_Y = 105;
constexpr double K_HEADER_Y = 40;
constexpr double K_BACK_SIZE = 18;
constexpr double K_BACK_PLACE = 15;  // the arrow's centre, from the top-left corner
constexpr int64_t K_TUTORIAL_DELAY_MS = 300;
constexpr int64_t K_ENTRY_CHECK_DELAY_MS = 1000;
constexpr int64_t K_BACK_BUBBLE_MS = 500;
constexpr int64_t K_BACK_GO_DELAY_MS = 400;
constexpr int64_t K_POP_UP_CLOSE_MS = 300;

}  // namespace

// Members are initialized in the order the class declares them, not the order written here, so s_
// must be declared ahead of the members that read from it.
PlayGroundScene2::PlayGroundScene2(Services services)
    : s_(services),
      views_(s_.views),
      hintViews_(s_.views),
      jokerViews_(s_.views),
      files_(s_.gameStates, s_.log),
      animation_({s_.timers, s_.transitions, s_.engineTimers, s_.engineTransitions, s_.animations, s_.sound,
                  s_.views.display.contentHeight(), lifeline()}),
      shortScreen_({s_.views.device, s_.views.display, s_.transitions, animation_, lifeline()}) {}

// ---- Entry ----

void PlayGroundScene2::create(const engine::SceneEvent& event) {
    // The listener is in place before anything is loaded, which is why saveAllStates checks
    // loaded_ first. The handle is kept so that destroy can remove it.
    saveHook_ = s_.runtime.addSystemListener(
        engine::whileAlive(lifeline(), [this](const engine::SystemEvent& e) { onSystemEvent(e); }));
    language_ = s_.views.language();
    if (const auto* params = event.paramsAs<shell::PlaySceneParams>()) {
        categoryName_ = params->categoryName;
        categoryIndex_ = params->categoryIndex;
    }
    // After a failed load no view exists; show sees loaded_ still false and leaves the screen
    // instead of starting it.
    if (!loadPlayStates()) return;
    rebuildServices();
    buildViews();
}

bool PlayGroundScene2::loadPlayStates() {
    // An empty category index counts as a failed load without asking the files.
    auto records = categoryIndex_.empty() ? std::nullopt : files_.loadPlayStates(language_, categoryIndex_);
    if (!records) {
        s_.log.print("play screen: cannot play category '" + categoryIndex_ + "'; back to the category list");
        return false;
    }
    records_ = std::move(*records);
    loaded_ = true;
    // The shared services take over this language's and category's values here, with 0 credits, 0
    // chances and an intact perfect bonus when the record has none.
    s_.scoring.currentTotalCredits = records_.language.currentTotalCredits.value_or(0);
    s_.chances.currentTotalChances = records_.language.currentTotalChances.value_or(0);
    s_.chances.perfectBonus = records_.category.perfectBonus.value_or(true);
    // Must follow the lines above, since it reads the credits from the scoring service and not
    // from the record.
    reportProgressToGameNetwork();
    s_.reminders.loadCursor();
    updateReminderFields();
    return true;
}

void PlayGroundScene2::reportProgressToGameNetwork() {
    const core::Number words = records_.language.totalWordGuessed.value_or(0);
    const core::Number points = s_.scoring.currentTotalCredits;
    s_.achievements.pushRankingToLeaderboard(words, points);
    s_.achievements.dispatchAchievementWithCoins(points);
    // Zero solved words is sent as -1, any other count as it is; syncPlayState does the same.
    s_.achievements.dispatchRankingAchievementIfNecessary(words == 0 ? words - 1 : words);
}

void PlayGroundScene2::updateReminderFields() {
    s_.reminders.currentWord = records_.category.wordToGuess ? records_.category.wordToGuess->word : std::nullopt;
    s_.reminders.currentCategory = categoryName_;
}

void PlayGroundScene2::rebuildServices() {
    // The services get the addresses of the records, so records_ must outlive them. emplace
    // destroys the previous object, so a reference into it must not be kept across this call.
    services_.emplace(&records_.category, &records_.language, categoryName_, s_.views.texts, language_);
}

// ---- Building ----

void PlayGroundScene2::buildViews() {
    // The calls below depend on each other: the hints are placed by the docks, and the toggle is
    // built from the home positions that the tray records. Their order also sets which layer lies
    // above which.
    hintGroup_ = view().insert(engine::Group::create());  // behind everything else
    initPlayerCredits();
    initCategory();
    dockGroup_ = view().insert(engine::Group::create());
    initDocks();
    initHints();
    initTotalWordAndLevel();
    initButtonBack();
    initGroupButtonJoker();
    trayGroup_ = view().insert(engine::Group::create());
    initLettersBlocks();
    initButtonUp();
}

// Serves both the first build and each later change of the credits.
void PlayGroundScene2::initPlayerCredits() {
    auto fresh = views_.getPlayerCreditView(*services_);
    fresh->name = "playerCredit";
    if (coins_ && coins_->parent()) {
        // The index is read while the old view is still in the group, so the new one takes over
        // the same layer instead of landing on top of everything.
        const size_t at = view().indexOf(*coins_);
        coins_->destroy();
        view().insert(at, fresh);
    } else {
        view().insert(fresh);
    }
    coins_ = fresh;
}

void PlayGroundScene2::initCategory() {
    banner_ = view().insert(views_.getCategoryView(*services_));
    banner_->name = K_BANNER;
    banner_->x = s_.views.display.contentCenterX();
    banner_->y = K_BANNER_Y;
    banner_->alpha = 0;
}

void PlayGroundScene2::initDocks() {
    auto built = views_.getDocksView(*services_);
    docks_ = std::move(built.docks);
    separator_ = built.separator;
    for (auto& dock : docks_) {
        dock->name = "dock" + std::to_string(dock->index);
        dockGroup_->insert(dock);
    }
    // Not every word has a separator, so it may be null.
    if (separator_) dockGroup_->insert(separator_);
}

void PlayGroundScene2::initHints() {
    hints_ = hintViews_.buildView(records_.category, docks_);
    for (size_t i = 0; i < hints_.size(); ++i) {
        hints_[i]->name = "hint" + std::to_string(i + 1);
        // Overrides the visibility the builder derived from hintViewed; animateHints receives that
        // count in startUp.
        hints_[i]->alpha = 0;
        hintGroup_->insert(hints_[i]);
    }
}

void PlayGroundScene2::initTotalWordAndLevel() {
    header_ = view().insert(views_.getTotalWordAndLevelView(*services_));
    header_->name = "wordsAndRank";
    header_->x = s_.views.display.contentCenterX();
    header_->y = K_HEADER_Y;
    header_->alpha = 0;
}

void PlayGroundScene2::initButtonBack() {
    backImage_ = shell::PictureUtils::newPicture(s_.views.display, K_BACK_PICTURE, K_BACK_SIZE, K_BACK_SIZE);
    backImage_->x = backImage_->y = K_BACK_PLACE;
    backImage_->fill = s_.views.color(ThemeManager::K_GAME_PLAYGROUN_BUTTON_BACK);
    backImage_->alpha = 0;
    // The tap is armed on this area and not on the arrow, so the arrow must have its size and
    // place before the area is made from it.
    backArea_ = shell::EventListenerUtils::getTouchableArea(s_.views.theme.currentTheme()->at(ThemeManager::K_BG),
                                                           *backImage_);
    backArea_->name = K_BACK_AREA;
    view().insert(backArea_);
    view().insert(backImage_);
}

void PlayGroundScene2::initGroupButtonJoker() {
    jokerGroup_ = view().insert(engine::Group::create());
    // armControls and K_JOKER_NAMES address the jokers by position: 0 hint, 1 remove, 2 show, 3
    // skip. A change of order here must be made there too.
    jokers_ = {jokerViews_.initButtonHint(), jokerViews_.initButtonRemoveBlock(), jokerViews_.initButtonShowBlock(),
               jokerViews_.initButtonSkip()};
    for (size_t i = 0; i < jokers_.size(); ++i) {
        jokers_[i]->name = K_JOKER_NAMES[i];
        jokerGroup_->insert(jokers_[i]);
    }
    jokerGroup_->y = shortScreen_.jokerShift();
}

void PlayGroundScene2::initLettersBlocks() {
    // On the first build toggle_ is still null, because initButtonUp runs after this.
    const double shift = shortScreen_.trayShift(toggle_.get());
    blocks_ = views_.getLettersBlocksView(*services_);
    homePositions_.clear();
    for (auto& block : blocks_) {
        block->name = "block" + std::to_string(block->dockIndex);
        block->y += shift;
        block->alpha = 0;
        // The home position includes the shift and is taken before loadBlockToCorrectPosition
        // moves any block into a slot. Entry i belongs to blocks_[i], so both lists are refilled
        // together.
        homePositions_.push_back({block->x, block->y});
        trayGroup_->insert(block);
    }
}

void PlayGroundScene2::initButtonUp() {
    toggle_ = view().insert(shortScreen_.initButtonUp(homePositions_));
}

// ---- Showing ----

void PlayGroundScene2::show(const engine::SceneEvent& event) {
    s_.analytics.logEvent("Screen_Playground");
    s_.errorState.currentErrorScene = "playground";
    // Start-up waits until the screen is fully shown and runs once, so a repeated show neither
    // replays the animations nor arms the blocks again. destroy clears the flag.
    if (event.phase != engine::ScenePhase::did || firstShowDone_) return;
    firstShowDone_ = true;
    if (!loaded_) {
        // Nothing to play: back to a fresh category list, which removes this screen.
        const std::string previous = s_.scenes.getSceneName(engine::SceneSlot::previous);
        // The check against its own name keeps the screen from removing itself.
        if (!previous.empty() && previous != sceneName()) s_.scenes.removeScene(previous);
        s_.scenes.gotoScene(shell::SceneNames::K_CATEGORY_LIST);
        return;
    }
    startUp();
}

void PlayGroundScene2::startUp() {
    setUpTutorial();
    const std::string previous = s_.scenes.getSceneName(engine::SceneSlot::previous);
    if (!previous.empty() && previous != sceneName()) s_.scenes.removeScene(previous);
    // Touches stay held from here until the docks' animation calls releaseInput. If that callback
    // did not come, the screen would stay deaf to touch.
    holdInput();
    animation_.animateButtonJokers(jokers_);
    animation_.animateBlockLetters(blocks_, homePositions_);
    animation_.animateButtonUpAndBasket(toggle_);
    animation_.animateCategoryScoreWordGuessedFadeIn(backImage_, coins_, header_, banner_);
    animation_.animateDocks(docks_, [this] { releaseInput(); });
    animation_.animateHints(records_.category.hintViewed.value_or(0), hints_);
    // Comes before armBlocks, so the saved slots are restored before the player can move a block.
    loadBlockToCorrectPosition();
    armBlocks();
    armControls();
    s_.backNavigation.detectKeyBackPress(engine::whileAlive(lifeline(), [this] { onBackKey(); }));
}

void PlayGroundScene2::setUpTutorial() {
    // Read once per entry; the tutorial writes 0 when it ends.
    const auto tutorial = s_.config.doGetProp(shell::GameConfigHelper::K_PROPERTY_TUTORIAL);
    // Any value other than 0 shows the tutorial.
    if (tutorial == 0) return;
    // Runs once, and is registered under the game scene so that destroy cancels it if the player
    // leaves within the 300 ms.
    s_.timers.performWithDelay(
        SharedTimerManager::K_SCENE_GAME, K_TUTORIAL_DELAY_MS,
        [this](const engine::TimerEvent&) {
            s_.scenes.showOverlay(shell::SceneNames::K_TUTORIAL,
                                  {.isModal = true,
                                   .effect = engine::SceneEffect::fade,
                                   .params = TutorialOverlayParams{records_.category, records_.language, *services_,
                                                                   categoryName_}});
        },
        1, lifeline());
}

void PlayGroundScene2::loadBlockToCorrectPosition() {
    // The gate is shared and may hold the previous word's value, so it is cleared first and set
    // again only if a block of this word was taken away by the remove joker.
    s_.jokerGate.isAcitivateRemove = false;
    size_t placed = 0;
    for (const auto& block : blocks_) {
        // areaIndex 0 means the block is in the tray and keeps its home place.
        if (block->areaIndex != 0) {
            for (const auto& dock : docks_) {
                if (dock->index != block->areaIndex) continue;
                block->x = dock->x;
                block->y = dock->y;
                // Marks the slot as taken.
                dock->isIdle = false;
            }
            block->lowerEdge()->alpha = 0;
            ++placed;
        }
        if (block->blockType == core::BlockType::K_TYPE_BLOCK_JOKER_REMOVE) {
            s_.jokerGate.isAcitivateRemove = true;
            // Parks the removed block below the screen: with a height of 480 and a block 40 high,
            // y becomes 520.
            block->y = s_.views.display.contentHeight() + block->contentHeight();
        }
    }
    // As many placed blocks as slots means the word was left complete, so it is checked again
    // after a second. With 4 slots and 3 placed blocks nothing is scheduled.
    if (placed == docks_.size()) {
        s_.timers.performWithDelay(
            SharedTimerManager::K_SCENE_GAME, K_ENTRY_CHECK_DELAY_MS, [this](const engine::TimerEvent&) { checkWord(); },
            1, lifeline());
    }
}

void PlayGroundScene2::armBlocks() {
    for (const auto& block : blocks_) {
        // The block owns its listener, so a strong pointer captured in it would keep the block
        // alive through itself. The weak one is locked for each touch and the touch is dropped
        // when the block is gone.
        std::weak_ptr<TrayBlockView> weak = block;
        s_.securedListeners.applySecuredListener(
            block, "touch", false, shell::EventListenerUtils::TouchHandler([this, weak](const engine::TouchEvent& e) {
                if (auto touched = weak.lock()) onBlockTouch(touched, e);
            }));
    }
}

// Takes a member function, so each control is tied to its handler in one line and the tap event
// itself is discarded.
void PlayGroundScene2::armTap(const std::shared_ptr<engine::DisplayObject>& object, void (PlayGroundScene2::*handler)()) {
    s_.securedListeners.applySecuredListener(
        object, "tap", false,
        shell::EventListenerUtils::TapHandler([this, handler](const engine::TapEvent&) { (this->*handler)(); }));
}

void PlayGroundScene2::armControls() {
    armTap(backArea_, &PlayGroundScene2::goBackToCategoryList);
    armTap(jokers_[0], &PlayGroundScene2::onHintTapped);
    armTap(jokers_[1], &PlayGroundScene2::onRemoveTapped);
    armTap(jokers_[2], &PlayGroundScene2::onShowTapped);
    armTap(jokers_[3], &PlayGroundScene2::onSkipTapped);
    armTap(toggle_, &PlayGroundScene2::onToggleTapped);
    // This tap sits on the current counter's picture and is lost with it, so
    // updatePlayerCreditValue arms it again after replacing the counter.
    armTap(coins_->scoreImage, &PlayGroundScene2::onPlayerCreditsTapped);
}

// While the banner has the stage's focus, touches go to it and do not reach the blocks or buttons.
// Pair each call with releaseInput.
void PlayGroundScene2::holdInput() { s_.views.display.stage().setFocus(banner_.get()); }

void PlayGroundScene2::releaseInput() {
    // A block being dragged keeps its touch: only the hold of the whole screen is released.
    const auto focus = s_.views.display.stage().focus();
    // The cast gives null both for no focus and for an object that is not a tray block; either way
    // the focus is cleared. A focused block keeps it only while its isFocus is set.
    const auto* dragged = dynamic_cast<const TrayBlockView*>(focus.get());
    if (!dragged || !dragged->isFocus) s_.views.display.stage().setFocus(nullptr);
}

// ---- State sync and saving ----

void PlayGroundScene2::syncPlayState() {
    // Without blocks there is no word in play, so the services' values are not written over the
    // records or reported. The word check and the reminder fields below run in both cases.
    if (!blocks_.empty()) {
        records_.language.currentTotalCredits = s_.scoring.currentTotalCredits;
        records_.language.currentTotalChances = s_.chances.currentTotalChances;
        records_.category.perfectBonus = s_.chances.perfectBonus;
        const core::Number points = s_.scoring.currentTotalCredits;
        const core::Number words = records_.language.totalWordGuessed.value_or(0);
        s_.achievements.dispatchAchievementWithCoins(points);
        s_.achievements.pushRankingToLeaderboard(words, points);
        s_.achievements.dispatchRankingAchievementIfNecessary(words == 0 ? words - 1 : words);
    }
    checkWord();
    updateReminderFields();
}

void PlayGroundScene2::saveAllStates() {
    // After a failed load the records hold nothing from the files, and saving them would overwrite
    // stored progress with blanks.
    if (!loaded_) return;
    files_.saveAllStates(language_, categoryIndex_, records_);
    updateReminderFields();
}

void PlayGroundScene2::onSystemEvent(const engine::SystemEvent& event) {
    // A mobile system may end a suspended app without a further event, so suspend has to save as
    // well as exit.
    if (event.type == engine::SystemEventType::applicationSuspend ||
        event.type == engine::SystemEventType::applicationExit)
        saveAllStates();
}

// The order matters: the credits go into the record and the scoring service first, then the
// services are rebuilt, and only then is the counter view made from them.
void PlayGroundScene2::updatePlayerCreditValue(core::Number credits) {
    records_.language.currentTotalCredits = credits;
    s_.scoring.currentTotalCredits = credits;
    rebuildServices();
    initPlayerCredits();
    armTap(coins_->scoreImage, &PlayGroundScene2::onPlayerCreditsTapped);
}

void PlayGroundScene2::updateTotalChances(core::Number chances) {
    // The argument goes into currentGlobalMove, while currentTotalChances is taken from the chance
    // manager as it stands at this call. No view is redrawn here.
    records_.language.currentGlobalMove = chances;
    records_.language.currentTotalChances = s_.chances.currentTotalChances;
    rebuildServices();
}

// ---- Leaving ----

void PlayGroundScene2::goBackToCategoryList() {
    s_.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_TOUCHING_BUTTON);
    // Keeps a second tap or a block drag from starting while the screen is on its way out.
    holdInput();
    s_.animations.performAnimation(shell::AnimationProvider::K_BUBBLES,
                                   {.displayObject = backImage_, .time = K_BACK_BUBBLE_MS, .lifeline = lifeline()},
                                   [this] {
                                       releaseInput();
                                       s_.securedListeners.unlockManually(backArea_);
                                   });
    // The bubble is given 500 ms but the change is due after 400, so it does not wait for the
    // callback above.
    s_.timers.performWithDelay(
        SharedTimerManager::K_SCENE_GAME, K_BACK_GO_DELAY_MS,
        [this](const engine::TimerEvent&) {
            // Saving has to come before the scene change, because destroy does not save.
            saveAllStates();
            s_.scenes.gotoScene(shell::SceneNames::K_CATEGORY_LIST);
        },
        1, lifeline());
}

void PlayGroundScene2::onBackKey() {
    // An open overlay takes the back key: it is slid away and the play screen stays. Only without
    // one does the key leave the screen.
    if (!s_.popUps.isOverlay) {
        goBackToCategoryList();
        return;
    }
    s_.scenes.hideOverlay({.effect = engine::SceneEffect::slideUp, .time = K_POP_UP_CLOSE_MS});
}

void PlayGroundScene2::destroy(const engine::SceneEvent&) {
    auto& stage = s_.views.display.stage();
    const auto focus = stage.focus();
    // The stage outlives this screen. Focus left on the banner or on a dragged block would keep
    // touches from the next screen, but focus held by any other object is not touched.
    if (focus && (focus == banner_ || dynamic_cast<const TrayBlockView*>(focus.get()))) stage.setFocus(nullptr);
    services_.reset();
    dockGroup_.reset();
    trayGroup_.reset();
    // The transition and timer registries are shared between screens, so entries left under the
    // game scene would outlast this one.
    s_.transitions.stopCurrentTransitionsForScene(SharedTransitionManager::K_SCENE_GAME);
    s_.timers.stopCurrentTimersForScene(SharedTimerManager::K_SCENE_GAME);
    // Lets start-up run again if the scene is created and shown anew.
    firstShowDone_ = false;
    if (saveHook_) s_.runtime.removeSystemListener(*saveHook_);
    saveHook_.reset();
}

// ---- The short screens' toggle ----

ShortScreenControls::Controls PlayGroundScene2::controls() {
    // Gathered at each tap, so the toggle works on the blocks, hints and record as they are at
    // that moment.
    return {blocks_, homePositions_, toggle_, jokerGroup_, hints_, records_.category};
}

void PlayGroundScene2::onToggleTapped() {
    s_.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_TOUCHING_BUTTON);
    // Passed on as the completion callback: the toggle's tap is unlocked there and not in this
    // method, so a second tap cannot reverse the controls halfway.
    auto rearm = [this] { s_.securedListeners.unlockManually(toggle_); };
    // "up" raises the controls; any other direction lowers them.
    if (toggle_->direction == "up") shortScreen_.raiseControls(controls(), rearm);
    else shortScreen_.lowerControls(controls(), rearm);
}

}  // namespace play

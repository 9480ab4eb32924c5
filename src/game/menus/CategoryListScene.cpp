/*
 * Runs the category list screen from its creation to the ways out of it. create clears away the
 * previous scene, opens the categories and builds the list and top bar; show then starts the
 * entrance and arms the rows, the back arrow and the back key. A tapped row goes through its
 * bubble to afterRowBubble, which makes sure of the category's saved state and either enters the
 * category or shows the completion pop-up. busy_ holds this path to one row at a time. Timers and
 * animations carry the scene's lifeline because their callbacks capture this.
 */
#include "game/menus/CategoryListScene.h"

#include "game/core/GameState1.h"
#include "game/core/LanguageState.h"
#include "game/shell/SceneNames.h"
#include "game/shell/SceneParams.h"

namespace menus {

using shell::AnimationProvider;
using shell::SharedTimerManager;
using shell::ThemeManager;

namespace {

constexpr int64_t kBackFadeTime = 100;
constexpr int64_t kSlideInDelay = 200;
// Counted from show, so the arrow takes no tap for the first 800 ms, while the back key is handled
// from the start.
constexpr int64_t kBackArmDelay = 800;
constexpr int64_t kRowBubbleTime = 800;
constexpr int64_t kFocusReleaseDelay = 200;
constexpr int64_t kBackBubbleTime = 1000;
// Runs alongside the bubble, not after it: the change of scene is due at 400 ms although the
// bubble is given 1000.
constexpr int64_t kBackGoDelay = 400;
constexpr int64_t kPopUpCloseTime = 300;

}  // namespace

// Falls back to MODE_EN when no mode is selected, the same rule the row builder uses for its
// texts, so file paths, entries and labels agree on one language.
std::string CategoryListScene::language() const {
    return s_.views.selection.modeSelected.value_or(shell::SharedSelectionMode::MODE_EN);
}

void CategoryListScene::create(const engine::SceneEvent&) {
    // The screen left stops its timers in its destroy, which must run before this one files any.
    previousScene_ = s_.scenes.getSceneName(engine::SceneSlot::previous);
    if (!previousScene_.empty()) s_.scenes.removeScene(previousScene_);
    // Has to come before buildList, which loads the entries from the stored state that this call
    // updates.
    s_.categoryLists.openEveryCategory(language());
    buildList();
    buildTopBar();
}

void CategoryListScene::buildList() {
    const auto& display = s_.views.display;
    // The model inside list_ keeps a reference to s_.views and no copy. s_ is declared before
    // list_, so it is destroyed after it; keep that order.
    list_.emplace(s_.categoryLists, language(), s_.views);
    rows_ = list_->getCategoryListview();
    auto column = display.newGroup();
    column->name = "categoryRows";
    for (const auto& row : rows_) column->insert(row);
    scrollView_ = display.newScrollView({.left = 0,
                                         .top = K_TOP_BAND,
                                         .width = display.contentWidth(),
                                         .height = display.contentHeight() - K_TOP_BAND,
                                         .horizontalScrollDisabled = true});
    scrollView_->name = "categoryList";
    scrollView_->insert(column);
    // Hidden until slideIn, so the list is not seen standing in place before its entrance.
    scrollView_->alpha = 0;
    view().insert(scrollView_);
}

// The arrow and the counter are both optional: without the back picture there is neither arrow nor
// touch area, and without a stored language state there is no counter. That is why later methods
// test back_, backArea_ and points_ before using them.
void CategoryListScene::buildTopBar() {
    const auto& display = s_.views.display;
    const auto& theme = s_.views.theme;
    auto band = view().insert(display.newRect(display.contentWidth(), K_TOP_BAND));
    band->name = "topBand";
    band->anchorX = 0;
    band->anchorY = 0;
    band->fill = engine::Color::white();

    back_ = display.newImage("assets/ui/menus2/plonkett-back.png", 18, 18);
    if (back_) {
        back_->name = "back";
        back_->x = K_TOP_BAND / 2;
        back_->y = K_TOP_BAND / 2;
        back_->fill = theme.getColor(ThemeManager::K_GAME_PLAYGROUN_BUTTON_BACK);
        back_->alpha = 0;
        backArea_ = shell::EventListenerUtils::getTouchableArea(theme.currentTheme()->at(ThemeManager::K_BG), *back_);
        backArea_->name = "backArea";
        backArea_->fill = theme.getColor(ThemeManager::K_GAME_PLAYGROUN_BLACK);
        // Almost transparent: this area takes the taps on the arrow's behalf, since show attaches
        // the listener to it and not to the picture.
        backArea_->alpha = 0.01;
        view().insert(backArea_);
        view().insert(back_);
    }

    if (const auto state = s_.gameStates.loadGameStateAs<core::GameStates>(core::LanguageState::path(language()))) {
        // models is given a pointer to the loaded state, and both live only for this block, so the
        // counter has to be built inside it.
        const core::PlayGroundServices models(nullptr, &*state, std::nullopt, s_.views.localization, language());
        points_ = view().insert(PlayerCreditViewBuilder(display, theme).buildView(*models.PlayerCredit));
        points_->name = "pointsCounter";
    }
}

void CategoryListScene::show(const engine::SceneEvent& event) {
    // Only the first did phase gets through until destroy clears entered_; a second pass would
    // file the timers and attach the listeners again.
    if (event.phase != engine::ScenePhase::did || entered_) return;
    entered_ = true;
    s_.errorState.currentErrorScene = "category";
    if (back_) {
        s_.transitions.fadeIn(shell::TransitionKey::K_SCENE_CATEGORY_LIST, back_,
                              {.time = kBackFadeTime, .lifeline = lifeline()});
    }
    s_.timers.performWithDelay(
        SharedTimerManager::K_SCENE_HOME, kSlideInDelay, [this](const engine::TimerEvent&) { slideIn(); }, 1, lifeline());
    armRows();
    if (backArea_) {
        s_.timers.performWithDelay(
            SharedTimerManager::K_SCENE_HOME, kBackArmDelay,
            [this](const engine::TimerEvent&) {
                s_.securedListeners.applySecuredListener(
                    backArea_, "tap", false, shell::EventListenerUtils::TapHandler([this](const engine::TapEvent&) {
                        backAction();
                    }));
            },
            1, lifeline());
    }
    // Wrapped in whileAlive because the handler captures this and is handed to a service that
    // lives outside the scene.
    s_.backNavigation.detectKeyBackPress(engine::whileAlive(lifeline(), [this] { onBackKey(); }));
}

void CategoryListScene::slideIn() {
    if (!scrollView_) return;  // the list could not be built; the unhandled-error path has said why
    scrollView_->alpha = 1;
    // The direction depends on where the player came from: the play screen gives one slide, and
    // any other scene, or none, gives the other. previousScene_ was noted in create, before that
    // scene was removed.
    const int kind = previousScene_ == shell::SceneNames::K_PLAYGROUND ? AnimationProvider::K_SLIDE_RIGHT_OUTBACK
                                                                      : AnimationProvider::K_SLIDE_DOWN_OUTBACK;
    s_.animations.performAnimation(kind, {.displayObject = scrollView_, .lifeline = lifeline()});
}

void CategoryListScene::armRows() {
    for (const auto& row : rows_) {
        // Held weakly so that a row's listener does not keep the row itself alive.
        std::weak_ptr<CategoryRow> weak = row;
        s_.securedListeners.applySecuredListener(row, "tap", false,
                                                 shell::EventListenerUtils::TapHandler([this, weak](const engine::TapEvent&) {
                                                     if (auto tapped = weak.lock()) onRowTap(tapped);
                                                 }));
    }
}

void CategoryListScene::onRowTap(const std::shared_ptr<CategoryRow>& row) {
    // One row at a time: a second row tapped during the first one's bubble is let go again.
    if (busy_) {
        s_.securedListeners.unlockManually(row);
        return;
    }
    // While the row is handled, a drag of the list goes to the counter, which does nothing.
    if (points_) s_.views.display.stage().setFocus(points_.get());
    // Cleared again in afterRowBubble, once the bubble's callback has found the row still there.
    busy_ = true;
    s_.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_TOUCHING_BUTTON);
    std::weak_ptr<CategoryRow> weak = row;
    s_.animations.performAnimation(AnimationProvider::K_BUBBLES,
                                   {.displayObject = row, .time = kRowBubbleTime, .lifeline = lifeline()}, [this, weak] {
                                       if (auto tapped = weak.lock()) afterRowBubble(tapped);
                                   });
}

void CategoryListScene::afterRowBubble(const std::shared_ptr<CategoryRow>& row) {
    // Going to the play screen removes this screen before the call returns.
    const auto keepAlive = shared_from_this();
    busy_ = false;
    s_.securedListeners.unlockManually(row);
    // Gives back the focus that onRowTap set on the counter, a little after the row has been
    // released.
    s_.timers.performWithDelay(
        SharedTimerManager::K_SCENE_HOME, kFocusReleaseDelay,
        [this](const engine::TimerEvent&) { s_.views.display.stage().setFocus(nullptr); }, 1, lifeline());
    // A reference into the row, not a copy. The bubble's callback holds the row for the length of
    // this call, so the entry stays valid even while the scene is being left.
    const core::CategoryListEntry& entry = row->data;
    const bool hasState = ensureCategoryState(entry.categoryIndex);
    // The saved state is prepared even for a complete category. One that has no word left to set
    // up is treated as complete, whatever its counts say.
    if (entry.isComplete() || !hasState) {
        showComplete();
    } else {
        enterCategory(entry);
    }
}

bool CategoryListScene::ensureCategoryState(const std::string& code) {
    const std::string lang = language();
    s_.directories.createDirectory(core::categoryFolder(lang, code), core::DirectoryHelper::K_DOCUMENT_DIRECTORY);
    const std::string file = core::categoryStatePath(lang, code);
    // An existing state file is left as it is, so a game in progress survives every later tap on
    // its row.
    if (s_.fileUtils.doesFileExist(file, core::DirectoryHelper::K_DOCUMENT_DIRECTORY)) return true;
    // The new state stays in memory until the save below, so when no word is left no file appears
    // and the next tap tries again.
    core::GameState1 state = core::spawnDefaultGameState1();
    try {
        s_.wordLogic.initStateBlockListForEachCategory(state, code, lang);
    } catch (const core::NoWordLeftError&) {
        // Every word is on the solved list although the counts say otherwise: there is no
        // puzzle to play, and a state without a word is not written.
        return false;
    }
    s_.gameStates.saveGameState(state, file);
    return true;
}

// Takes the category's new-challenge mark away before opening it, so the next list shows no ribbon
// for it. The state is written only when the mark was set; if the state, its list or the record is
// missing, this step is skipped and the play screen opens all the same.
void CategoryListScene::enterCategory(const core::CategoryListEntry& entry) {
    const std::string file = core::LanguageState::path(language());
    if (auto state = s_.gameStates.loadGameStateAs<core::GameStates>(file); state && state->categoryList) {
        const auto record = state->categoryList->find(entry.categoryIndex);
        if (record != state->categoryList->end() && record->second.newChallenge == true) {
            record->second.newChallenge = false;
            s_.gameStates.saveGameState(*state, file);
        }
    }
    s_.scenes.gotoScene(shell::SceneNames::K_PLAYGROUND,
                        {.params = shell::PlaySceneParams{.categoryName = entry.categoryName,
                                                          .categoryIndex = entry.categoryIndex}});
}

void CategoryListScene::showComplete() {
    const auto& texts = s_.views.localization;
    s_.popUps.showPopUp(PopUpMenu::K_CONFIRM, texts.getTextWithLanguage("message.confirm", language()),
                        texts.getTextWithLanguage("message.complete", language()));
}

// Shared by the arrow and the back key. The timer is filed outside the test for back_, so the way
// home works even when the arrow's picture is missing.
void CategoryListScene::backAction() {
    s_.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_TOUCHING_BUTTON);
    if (back_) {
        s_.animations.performAnimation(AnimationProvider::K_BUBBLES,
                                       {.displayObject = back_, .time = kBackBubbleTime, .lifeline = lifeline()},
                                       [this] { s_.securedListeners.unlockManually(backArea_); });
    }
    s_.timers.performWithDelay(
        SharedTimerManager::K_SCENE_GAME, kBackGoDelay,
        [this](const engine::TimerEvent&) {
            s_.scenes.gotoScene(shell::SceneNames::K_HOME, {.params = shell::HomeSceneParams{.from = "GameScene"}});
        },
        1, lifeline());
}

// While a pop-up shows, the key closes just that and the player stays on the list; otherwise it
// acts like the arrow.
void CategoryListScene::onBackKey() {
    if (!s_.popUps.isOverlay) {
        backAction();
        return;
    }
    s_.scenes.hideOverlay({.effect = engine::SceneEffect::slideUp, .time = kPopUpCloseTime});
}

void CategoryListScene::destroy(const engine::SceneEvent&) {
    // Stops timers by key, whichever screen filed them, so a screen that shares this key must file
    // its own only after this has run.
    s_.timers.stopCurrentTimersForScene(SharedTimerManager::K_SCENE_HOME);
    entered_ = false;
}

}  // namespace menus

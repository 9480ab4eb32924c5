/*
 * Runs the settings screen: it builds four switch rows and a credits row, lets them rise into
 * place and answers their taps. The stored properties are the only record of a switch's state,
 * read when the rows are built and again at each tap. Entry work is split by time: rows rise on
 * staggered timers, and the tap listeners are added only after the last one has started. Delayed
 * callbacks use the scene itself, so they are registered with its lifeline.
 */
#include "game/menus/SettingScene.h"

#include "game/shell/SceneNames.h"
#include "game/shell/SceneParams.h"

namespace menus {

namespace {

using shell::AnimationProvider;
using shell::GameConfigHelper;
using shell::SharedTimerManager;
using shell::ThemeManager;

// Row i starts rising at 500 + 200 * i ms, so the five rows start at 500, 700, 900, 1100 and 1300.
constexpr int64_t kFirstRise = 500;
constexpr int64_t kRiseStep = 200;
// Row i comes to rest at y = 100 + 50 * i, from 100 for the sound row to 300 for the credits.
constexpr double kFirstArrival = 100;
constexpr double kArrivalStep = 50;
// Has to stay later than the last row's start at 1300 ms; adding a row or lengthening the step
// moves that start.
constexpr int64_t kArmDelay = 1700;
constexpr int64_t kScaleReset = 1000;
constexpr int64_t kCreditsDelay = 500;
constexpr int64_t kBackBubble = 1000;
constexpr int64_t kBackDelay = 500;
constexpr double kStartBelow = 50;
constexpr double kRowGap = 5;

}  // namespace

// The order here is the order on screen, and an entry's index is also its index in toggles_.
// Adding a switch means changing both array sizes, rowViews and the two switch statements as well.
const std::array<SettingScene::SwitchRow, 4> SettingScene::K_SWITCHES = {{
    {Switch::sound, "settingSound", "setting.soundMenu", "setting.soundMute", "setting.sound.on", "setting.sound.off",
     GameConfigHelper::K_PROPERTY_SOUND},
    {Switch::music, "settingMusic", "setting.musicMenu", "setting.musicMute", "setting.music.on", "setting.music.off",
     GameConfigHelper::K_PROPERTY_MUSIC},
    {Switch::reminders, "settingNotification", "setting.notification", "setting.notificationStatus",
     "setting.notification.on", "setting.notification.off", GameConfigHelper::K_PROPERTY_NOTIF},
    {Switch::tutorial, "settingTutorial", "setting.tutorial", "setting.tutorialStatus", "setting.tutorial.on",
     "setting.tutorial.off", GameConfigHelper::K_PROPERTY_TUTORIAL},
}};

void SettingScene::create(const engine::SceneEvent&) {
    auto page = view().insert(s_.display.newGroup());
    back_ = MenuParts::backButton(s_.display, s_.theme);
    page->insert(back_.group);
    for (size_t i = 0; i < K_SWITCHES.size(); ++i) {
        const SwitchRow& row = K_SWITCHES[i];
        // Any stored value but 0 is on (a 2 as well); so is a key that the file lacks.
        const auto stored = s_.config.doGetProp(row.property);
        const bool on = !stored || *stored != 0;
        auto view = page->insert(rows_.getSoundView(row.titleKey, row.subtitleKey, on ? row.onKey : row.offKey));
        view->name = row.name;
        // The builder paints the state text in its own colour, so only a row that is on needs
        // repainting.
        if (on)
            view->childAs<engine::Text>(SettingViewBuilder::K_STATE_TEXT)->fill =
                s_.theme.getColor(ThemeManager::K_GAME_PLAYGROUN_GREEN);
        toggles_[i] = {&row, view};
    }
    credits_ = page->insert(rows_.getView("setting.credits", "setting.gameAdvertise"));
    credits_->name = K_CREDITS_ROW;
    // Below the screen, one under the other, until they rise.
    const double step = toggles_[0].view->contentHeight() + kRowGap;
    // The first row's height sets the step for all five. With a height of 45 the step is 50, and
    // the rows wait 50, 100, 150, 200 and 250 below the bottom edge.
    double y = s_.display.contentHeight() + kStartBelow;
    for (const auto& view : rowViews()) {
        view->x = s_.display.contentCenterX();
        view->y = y;
        y += step;
    }
}

// Both the starting positions and the rise follow this order, so the credits row comes last in
// each.
std::array<std::shared_ptr<engine::Group>, 5> SettingScene::rowViews() const {
    return {toggles_[0].view, toggles_[1].view, toggles_[2].view, toggles_[3].view, credits_};
}

// The lines before the phase test run at every call, so coming back from the credits sets the
// error scene and background and logs the event again. Only enter is held to one run, by entered_.
void SettingScene::show(const engine::SceneEvent& event) {
    s_.errorState.currentErrorScene = "setting";
    s_.analytics.logEvent("Screen_Setting");
    const engine::Color background = s_.theme.getColor(ThemeManager::K_BG);
    s_.display.setBackgroundColor(background.r, background.g, background.b);
    if (event.phase == engine::ScenePhase::did && !entered_) enter();
}

void SettingScene::enter() {
    const std::string previous = s_.scenes.getSceneName(engine::SceneSlot::previous);
    // The name is empty when no screen came before, and then there is nothing to remove.
    if (!previous.empty()) s_.scenes.removeScene(previous);
    int i = 0;
    for (const auto& view : rowViews()) {
        const double arrival = kFirstArrival + kArrivalStep * i;
        // The timer holds the row weakly, so a waiting rise does not keep it alive; lock gives
        // null once the row is gone.
        std::weak_ptr<engine::Group> rising = view;
        s_.timers.performWithDelay(
            SharedTimerManager::K_SCENE_SETTING, kFirstRise + kRiseStep * i,
            [this, rising, arrival](const engine::TimerEvent&) {
                s_.animations.performAnimation(
                    AnimationProvider::K_APPEARS_FROM_TOP,
                    {.displayObject = rising.lock(), .yArrival = arrival, .lifeline = lifeline()});
            },
            1, lifeline());
        ++i;
    }
    s_.timers.performWithDelay(
        SharedTimerManager::K_SCENE_SETTING, kArmDelay, [this](const engine::TimerEvent&) { arm(); }, 1, lifeline());
    // The back key works at once, before the arrow is armed, and on the credits screen too.
    s_.backNavigation.detectKeyBackPress(engine::whileAlive(lifeline(), [this] { onBack(); }));
    entered_ = true;
}

void SettingScene::arm() {
    s_.securedListeners.applySecuredListener(back_.hitArea, "tap", false,
                                             [this](const engine::TapEvent&) { onBack(); });
    // Each listener keeps a reference to its element of toggles_. That holds because the array is
    // a member of fixed size, whose elements do not move while the scene exists.
    for (auto& toggle : toggles_) {
        s_.securedListeners.applySecuredListener(toggle.view, "tap", false,
                                                 [this, &toggle](const engine::TapEvent&) { onToggle(toggle); });
    }
    s_.securedListeners.applySecuredListener(credits_, "tap", false, [this](const engine::TapEvent&) { onCredits(); });
}

void SettingScene::bounce(const std::shared_ptr<engine::Group>& view) {
    s_.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_TOUCHING_BUTTON);
    s_.animations.performAnimation(AnimationProvider::K_BOUNCING, {.displayObject = view, .lifeline = lifeline()});
    // The row may be gone when the reset fires a second later; lock then fails and nothing is
    // scaled.
    std::weak_ptr<engine::Group> bounced = view;
    s_.frameTimers.performWithDelay(
        kScaleReset,
        [bounced](const engine::TimerEvent&) {
            if (auto v = bounced.lock()) v->xScale = v->yScale = 1;
        },
        1, lifeline());
}

void SettingScene::onToggle(Toggle& toggle) {
    // The tap sound is dispatched before the switch changes, so turning the sound effects off
    // still asks for it while they are enabled.
    bounce(toggle.view);
    const auto stored = s_.config.doGetProp(toggle.row->property);
    // Uses the same rule as create, so the tap reverses what the row shows. A stored 2 or a
    // missing key counts as on: the first tap stores 0, and the next one stores 1, not the old 2.
    const bool turningOff = !stored || *stored != 0;
    auto state = toggle.view->childAs<engine::Text>(SettingViewBuilder::K_STATE_TEXT);
    state->setText(s_.localization.getText(turningOff ? toggle.row->offKey : toggle.row->onKey));
    state->fill =
        s_.theme.getColor(turningOff ? ThemeManager::K_SETTING_THEME_NAME_COLOR : ThemeManager::K_GAME_PLAYGROUN_GREEN);
    if (turningOff) {
        turnOff(toggle.row->which);
    } else {
        turnOn(toggle.row->which);
    }
    s_.securedListeners.unlockManually(toggle.view);
}

void SettingScene::turnOn(Switch which) {
    switch (which) {
        case Switch::sound:
            s_.config.doSetProp(GameConfigHelper::K_PROPERTY_SOUND, 1);
            s_.sound.enableSound();
            return;
        case Switch::music:
            s_.config.doSetProp(GameConfigHelper::K_PROPERTY_MUSIC, 1);
            // Music that is already loaded is resumed; otherwise it has to be started through
            // playBgSound.
            if (s_.music.isLoaded) {
                s_.music.resumeBgSound();
            } else {
                s_.music.playBgSound();
            }
            return;
        case Switch::reminders:
            s_.config.doSetProp(GameConfigHelper::K_PROPERTY_NOTIF, 1);
            s_.reminders.fireNotificationsIfNecessary();
            return;
        case Switch::tutorial:
            // The play screen opens the tutorial at its next show.
            s_.config.doSetProp(GameConfigHelper::K_PROPERTY_TUTORIAL, 1);
            return;
    }
}

void SettingScene::turnOff(Switch which) {
    switch (which) {
        case Switch::sound:
            s_.config.doSetProp(GameConfigHelper::K_PROPERTY_SOUND, 0);
            s_.sound.disableSound();
            return;
        case Switch::music:
            s_.music.stopBgSound();
            s_.config.doSetProp(GameConfigHelper::K_PROPERTY_MUSIC, 0);
            return;
        case Switch::reminders:
            s_.config.doSetProp(GameConfigHelper::K_PROPERTY_NOTIF, 0);
            s_.reminders.cancelNotificationsFired();
            return;
        case Switch::tutorial:
            // Nothing running has to be stopped for the tutorial, so storing the value is enough.
            s_.config.doSetProp(GameConfigHelper::K_PROPERTY_TUTORIAL, 0);
            return;
    }
}

void SettingScene::onCredits() {
    bounce(credits_);
    // The half-second wait leaves time for the bounce to be seen before the screen changes. The
    // scale reset comes later, at 1000 ms, when the credits may already be showing.
    s_.timers.performWithDelay(
        SharedTimerManager::K_SCENE_SETTING, kCreditsDelay,
        [this](const engine::TimerEvent&) { s_.scenes.gotoScene(shell::SceneNames::K_CREDITS); }, 1, lifeline());
    s_.securedListeners.unlockManually(credits_);
}

// Reached from both the arrow and the device's back key, so the two give the same sound, animation
// and delay.
void SettingScene::onBack() {
    s_.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_TOUCHING_BUTTON);
    s_.animations.performAnimation(AnimationProvider::K_BUBBLES,
                                   {.displayObject = back_.image, .time = kBackBubble, .lifeline = lifeline()});
    s_.securedListeners.unlockManually(back_.hitArea);
    s_.timers.performWithDelay(
        SharedTimerManager::K_SCENE_MORE_GAME, kBackDelay,
        [this](const engine::TimerEvent&) {
            // A list built only to ask whether the more-games screen would have something to show.
            const bool moreGames = MenuParts::firstBannerHasContent(*s_.moreGames.getAllMoreGame());
            // Either destination receives K_SETTING as the screen the player came from.
            s_.scenes.gotoScene(moreGames ? shell::SceneNames::K_MORE_GAME : shell::SceneNames::K_HOME,
                                {.params = shell::HomeSceneParams{.sceneName = shell::SceneNames::K_SETTING}});
        },
        1, lifeline());
}

void SettingScene::destroy(const engine::SceneEvent&) {
    s_.timers.stopCurrentTimersForScene(SharedTimerManager::K_SCENE_SETTING);
    // Cleared so that a later show would go through enter again and set up its timers, listeners
    // and back-key handler.
    entered_ = false;
}

}  // namespace menus

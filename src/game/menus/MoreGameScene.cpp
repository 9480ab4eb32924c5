/*
 * Runs a screen of banners and buttons in two stages: create builds the objects from cached data,
 * and the first completed show starts the animations, listeners and backend sync. Taps on the
 * buttons and banners go through one press routine, which plays the sound, bubbles the object and
 * unlocks the tapped one at the end. Scene changes follow after a delay, on timers tied to the
 * scene's lifeline. When the sync reports back, the banner list may be replaced while the buttons
 * around it stay as they are.
 */
#include "game/menus/MoreGameScene.h"

#include "engine/platform/WebAddress.h"
#include "game/online/MoreGameBannerView.h"
#include "game/shell/FontUtils.h"
#include "game/shell/SceneNames.h"
#include "game/shell/SceneParams.h"

namespace menus {

namespace {

using shell::AnimationProvider;
using shell::SharedTimerManager;
using shell::ThemeManager;

constexpr double kListShare = 0.91;  // of the screen's height, for the scroll view
constexpr double kExtentHeight = 120;
constexpr double kIconY = 0.92;
constexpr int64_t kBannerBubble = 1000;
constexpr int64_t kSettingsBubble = 1000;
// Shorter than the button's bubble, so the change to the settings screen is asked for while the
// button still moves.
constexpr int64_t kSettingsDelay = 500;
constexpr int64_t kIconBubble = 300;
constexpr int64_t kBackBubble = 1000;
// As long as the arrow's bubble, so the arrow has its full time before the scene changes.
constexpr int64_t kBackDelay = 1000;
constexpr int64_t kSettingsFadeIn = 500;

}  // namespace

void MoreGameScene::create(const engine::SceneEvent&) {
    // The page must exist before buildList, which inserts the scroll view into it.
    page_ = view().insert(s_.display.newGroup());
    buildList();
    back_ = MenuParts::backButton(s_.display, s_.theme);
    page_->insert(back_.group);
    makeSettingsButton(*page_);
    const double w = s_.display.contentWidth();
    achievements_ = makeIcon(*page_, "assets/ui/menus2/kavvu-achievements.png", 29, 46, 0.1 * w, K_ACHIEVEMENTS);
    leaderboards_ = makeIcon(*page_, "assets/ui/menus2/kavvu-leaderboard.png", 41, 33, 0.9 * w, K_LEADERBOARDS);
}

void MoreGameScene::buildList() {
    const double w = s_.display.contentWidth(), h = s_.display.contentHeight();
    list_ = s_.moreGames.getAllMoreGame();
    scroll_ = s_.display.newScrollView(
        {.left = 0, .top = 0, .width = w, .height = kListShare * h, .horizontalScrollDisabled = true});
    scroll_->insert(list_);
    // The banners start below the screen, and the arrival animation brings them up. With a screen
    // height of 480 and banners 100 high, they start at 580 and 680.
    double y = h;
    for (const auto& child : list_->children()) {
        auto banner = std::dynamic_pointer_cast<engine::Group>(child);
        banner->name = K_BANNER;
        y += banner->contentHeight();
        banner->x = w / 2;
        banner->y = y;
        // Banners are armed here and not in arm(), so a list that is built again gets its
        // listeners without arming the buttons twice.
        s_.securedListeners.applySecuredListener(banner, "tap", false,
                                                 [this, banner](const engine::TapEvent&) { onBanner(banner); });
    }
    // Room below the last banner, so that the column scrolls clear of the buttons.
    auto extent = scroll_->insert(s_.display.newRect(1, kExtentHeight));
    extent->x = w / 2;
    extent->y = h;
    extent->isVisible = false;
    // Index 0 keeps the list behind the buttons, also when it is rebuilt after they were inserted.
    page_->insert(0, scroll_);
}

void MoreGameScene::makeSettingsButton(engine::Group& page) {
    const engine::Display& d = s_.display;
    settings_ = page.insert(d.newGroup());
    settings_->name = K_SETTINGS_BUTTON;
    // With no language chosen yet, the label is in English.
    auto label = d.newText({.text = s_.localization.getTextWithLanguage(
                                "settings", s_.selection.modeSelected.value_or(shell::SharedSelectionMode::MODE_EN)),
                            .font = shell::FontUtils::gameFont_light,
                            .fontSize = 12,
                            .width = 80,
                            .height = 20,
                            .align = engine::TextAlign::center});
    label->fill = s_.theme.getColor(ThemeManager::K_GAME_PLAYGROUN_BLACK);
    // The body follows the label's measured size: a label of 80 by 20 gives a body of 86 by 24.
    const double width = label->contentWidth() + 2 * 3, height = label->contentHeight() + 2 * 2;
    auto body = settings_->insert(d.newRect(width, height));
    body->fill = s_.theme.getColor(ThemeManager::K_GAME_PLAYGROUN_WHITE);
    auto top = settings_->insert(d.newRect(width, 2));
    top->y = -height / 2;
    top->fill = s_.theme.getColor(ThemeManager::K_GAME_PLAYGROUN_WHITE_BORDER).withAlpha(0.7f);
    auto bottom = settings_->insert(d.newRect(width, 1));
    bottom->y = height / 2;
    bottom->fill = s_.theme.getColor(ThemeManager::K_GAME_PLAYGROUN_LOWER_BORDER).withAlpha(0.1f);
    settings_->insert(label);
    settings_->x = d.contentCenterX();
    // The group's height counts only once its parts are all inserted. For that 86 by 24 body the
    // edges bring it to 25.5, so the centre sits 17 above the bottom of the screen.
    settings_->y = d.contentHeight() - settings_->contentHeight() * 2 / 3;
    settings_->alpha = 0;  // it fades in once the screen shows
}

MoreGameScene::Icon MoreGameScene::makeIcon(engine::Group& page, const char* file, double width, double height,
                                            double x, const char* name) {
    Icon icon;
    icon.image = MenuParts::picture(s_.display, file, width, height);
    icon.image->x = x;
    icon.image->y = kIconY * s_.display.contentHeight();
    icon.image->fill = s_.theme.getColor(ThemeManager::K_BG_ACHIEVEMENT);
    // The touch area is derived from the icon, so the icon gets its position first. The area is
    // then inserted before it, to lie behind it.
    icon.area = shell::EventListenerUtils::getTouchableArea(s_.theme.currentTheme().value().at(ThemeManager::K_BG),
                                                            *icon.image);
    icon.area->name = name;
    page.insert(icon.area);
    page.insert(icon.image);
    return icon;
}

void MoreGameScene::show(const engine::SceneEvent& event) {
    // The flag lets the entry steps run once, however often the scene is shown before destroy
    // resets it.
    if (event.phase == engine::ScenePhase::did && !entered_) enter();
}

void MoreGameScene::enter() {
    entered_ = true;
    s_.analytics.logEvent("Screen_MoreGame");
    s_.errorState.currentErrorScene = "moregame";
    const std::string previous = s_.scenes.getSceneName(engine::SceneSlot::previous);
    // The name is empty when no scene came before, and there is then nothing to remove.
    if (!previous.empty()) s_.scenes.removeScene(previous);
    animation_.performDisplayMoreGame(*list_, lifeline());
    arm();
    // The listener is in place before the sync starts, so the event cannot come before there is
    // someone to hear it.
    s_.listeners.addEventListener(
        shell::ListenerContext::K_SCENE_MORE_GAME, online::MoreGameServices::K_EVENT_LOAD_MORE_GAME,
        [this](const engine::CustomEvent&) { onLoadMoreGame(); }, lifeline());
    s_.moreGames.syncDatafromParseServer();
    engine::TweenParams fade;
    fade.time = kSettingsFadeIn;
    fade.lifeline = lifeline();
    s_.transitions.fadeIn(shell::TransitionKey::K_SCENE_MORE_GAME, settings_, std::move(fade));
    // The back key handler is wrapped because it uses this scene: after the scene has gone, a key
    // press must not reach onBack.
    s_.backNavigation.detectKeyBackPress(engine::whileAlive(lifeline(), [this] { onBack(); }));
}

void MoreGameScene::arm() {
    s_.securedListeners.applySecuredListener(back_.hitArea, "tap", false,
                                             [this](const engine::TapEvent&) { onBack(); });
    // The settings group is both what bubbles and what was tapped. For the icons and the arrow
    // these are two objects: the picture moves, and the touch area is unlocked.
    s_.securedListeners.applySecuredListener(settings_, "tap", false, [this](const engine::TapEvent&) {
        press(settings_, settings_, kSettingsBubble);
        s_.timers.performWithDelay(
            SharedTimerManager::K_SCENE_MORE_GAME, kSettingsDelay,
            [this](const engine::TimerEvent&) { s_.scenes.gotoScene(shell::SceneNames::K_SETTING); }, 1, lifeline());
    });
    s_.securedListeners.applySecuredListener(achievements_.area, "tap", false, [this](const engine::TapEvent&) {
        press(achievements_.image, achievements_.area, kIconBubble);
        showAchievement();
    });
    s_.securedListeners.applySecuredListener(leaderboards_.area, "tap", false, [this](const engine::TapEvent&) {
        press(leaderboards_.image, leaderboards_.area, kIconBubble);
        showLeaderboard();
    });
}

void MoreGameScene::press(const std::shared_ptr<engine::DisplayObject>& bubbled,
                          const std::shared_ptr<engine::DisplayObject>& locked, int64_t time) {
    s_.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_TOUCHING_BUTTON);
    // A weak reference, because a banner can be destroyed with its list before its bubble ends;
    // there is then nothing to unlock.
    std::weak_ptr<engine::DisplayObject> unlock = locked;
    s_.animations.performAnimation(AnimationProvider::K_BUBBLES,
                                   {.displayObject = bubbled, .time = time, .lifeline = lifeline()}, [this, unlock] {
                                       if (auto object = unlock.lock()) s_.securedListeners.unlockManually(object);
                                   });
}

void MoreGameScene::onBanner(const std::shared_ptr<engine::Group>& banner) {
    press(banner, banner, kBannerBubble);
    const auto view = std::dynamic_pointer_cast<online::MoreGameBannerView>(banner);
    // The address stays a null value when the banner has no data, when its data is not an object,
    // or when it has no "storeUrl". The object check must come first, since value() works on
    // objects only.
    const core::Json url =
        view && view->data && view->data->is_object() ? view->data->value("storeUrl", core::Json()) : core::Json();
    // The type is checked before the text is read, so a number or a null goes to the log branch.
    if (url.is_string() && engine::WebAddress::isWebPage(url.get<std::string>())) {
        s_.system.openUrl(url.get<std::string>());
    } else {
        s_.log.info("more games: the entry's store page is not a web address, left alone: " + url.dump());
    }
}

void MoreGameScene::onBack() {
    press(back_.image, back_.hitArea, kBackBubble);
    s_.timers.performWithDelay(
        SharedTimerManager::K_SCENE_MORE_GAME, kBackDelay,
        [this](const engine::TimerEvent&) {
            // The home screen is told which screen the player comes from.
            s_.scenes.gotoScene(shell::SceneNames::K_HOME,
                                {.params = shell::HomeSceneParams{.sceneName = shell::SceneNames::K_MORE_GAME}});
        },
        1, lifeline());
}

// The sync's pictures are in. The screen is entered only when its first banner has content, so
// this matters when that picture was missing meanwhile: the new list then takes the old one's
// place, and comes in as the first did.
void MoreGameScene::onLoadMoreGame() {
    if (MenuParts::firstBannerHasContent(*list_)) return;
    // The old scroll view goes first, because buildList overwrites both scroll_ and list_. Arrival
    // timers still waiting for old banners hold them only weakly.
    scroll_->destroy();
    buildList();
    animation_.performDisplayMoreGame(*list_, lifeline());
}

void MoreGameScene::showAchievement() {
    whenSignedIn([](engine::GameNetwork& network) { network.showAchievements(); });
}

void MoreGameScene::showLeaderboard() {
    whenSignedIn([](engine::GameNetwork& network) { network.showLeaderboards(engine::LeaderboardScope::Week); });
}

void MoreGameScene::whenSignedIn(std::function<void(engine::GameNetwork&)> open) {
    // A signed-in player gets the network's screen at once, within the tap.
    if (s_.gameCenter.isLogged) return open(s_.gameNetwork);
    // The answer may come after the screen has gone: it needs nothing of the screen.
    s_.gameNetwork.signIn([&gameCenter = s_.gameCenter, &network = s_.gameNetwork, &log = s_.log,
                           open = std::move(open)](const engine::GameNetworkReply& reply) {
        // The result is stored before it is checked, so a failed sign-in leaves the flag false and
        // the next tap tries again.
        gameCenter.isLogged = reply.ok;
        if (!reply.ok) {
            log.info("game network: the sign-in failed: " + reply.error);
            return;
        }
        open(network);
    });
}

void MoreGameScene::destroy(const engine::SceneEvent&) {
    s_.listeners.removeListenerForScene(shell::ListenerContext::K_SCENE_MORE_GAME);
    // A scene that is created and shown again after this goes through enter() once more.
    entered_ = false;
}

}  // namespace menus

/*
 * Builds and runs the home screen: a title in two animated halves, a play block that flies onto a
 * target dot, help, language and plus controls, a tip hand and an optional banner. Creation places
 * everything once from the screen's height; the first completed show removes the scene before it,
 * starts the timed animations and arms the controls. Handlers lock their control through the
 * secured listeners and release it by hand, mostly from a delayed step tied to the scene's
 * lifeline. After the title come the once-only steps, which work on the services alone and may
 * therefore outlast the screen.
 */
#include "game/menus/HomeScene.h"

#include "game/core/BlockColorType.h"
#include "game/core/GameStates.h"
#include "game/online/MoreGameBannerView.h"
#include "game/shell/FontUtils.h"
#include "game/shell/SceneNames.h"

#include <exception>

namespace menus {

using shell::AnimationProvider;
using shell::FontUtils::gameFont_bold;
using shell::SceneNames::K_SPLASH;
using shell::SharedTimerManager;
using shell::ThemeManager;

namespace {

constexpr double kTitleSize = 30, kTitlePaddingWidth = 8, kTitlePaddingHeight = 7, kTitleGap = 2;
constexpr double kDotSize = 8, kArrowSize = 18, kHandSize = 29;
constexpr double kPlaySize = 22, kPlayPaddingWidth = 10, kPlayPaddingHeight = 7, kPlayBarHeight = 3;
constexpr double kHelpSize = 12;
// The label's box takes a share of the screen's width: 0.305 of 320 units is 97.6.
constexpr double kLabelSize = 20, kLabelWidthShare = 0.305, kLabelHeight = 40;
constexpr double kArrowAbove = 30;
constexpr double kPlusSize = 40, kPlusAlpha = 0.8, kPlusRestAboveBottom = 25;
// kHandRise is a divisor, not a distance: the hand sits plusHeight_ / 5.5 above the bottom edge,
// so a button area 55 high puts it 10 units up.
constexpr double kHandRight = 7, kHandRise = 5.5;
constexpr double kLanguageLift = 5;

// The title, left to right; the dash stands between the two halves.
struct TitleTile {
    const char* text;
    int blockColor;
};
// The indices carry meaning beyond the order: startTitle animates tiles 0 and 1 as one pair and 2
// and 3 as the other, buildTitle sets the dash between 1 and 2, and play hands the touch focus to
// tile 0.
constexpr std::array<TitleTile, 4> kTitleTiles = {{{"QU", core::BlockColorType::K_TYPE_SUNFLOWER},
                                                   {"OR", core::BlockColorType::K_TYPE_LAVANDER},
                                                   {"VA", core::BlockColorType::K_TYPE_AQUA},
                                                   {"NE", core::BlockColorType::K_TYPE_GRAPEFRUIT}}};
constexpr const char* kTitleDash = " - ";

// The kinds holdsMarker can ask for: the sign-in marker holds a string, the notification marker a
// number. They are plain functions because holdsMarker takes a function pointer.
bool isText(const core::Json& value) { return value.is_string(); }
bool isNumber(const core::Json& value) { return value.is_number(); }

}  // namespace

// Vertical positions in content units from the top of the screen. Without the banner its place is
// 0 and is not read.
struct HomeScene::Layout {
    double title, dot, playBlock, help, label, banner;
};

// blocks_ and title_ are built from s_, so s_ must stay declared before them in the class.
HomeScene::HomeScene(Services services)
    : s_(services), blocks_(s_.display, s_.blockColors), title_({s_.timers, s_.transitions, lifeline()}) {}

// With c = 240 the banner layout gives title 88, dot 205.7, play block 276.9, help 304.9, label
// 349.1 and banner 394.8. Without it the column spreads out: 88, 240, 312.7, 349.1 and 424.6.
HomeScene::Layout HomeScene::layoutFor(const engine::Display& display, bool bannerOn) {
    const double c = display.contentCenterY();
    const double title = c / 5 + 40;
    if (bannerOn) return {title, c - c / 7, c + c / 6.5, c + c / 3.7, c + c / 2.2, c + c / 1.55};
    return {title, c, c + c / 3.3, c + c / 2.2, c + c / 1.3, 0};
}

// Texts follow the language the game is played in, not the device's; while no mode is selected,
// English is used.
std::string HomeScene::text(const std::string& key) const {
    return s_.localization.getTextWithLanguage(key, s_.selection.modeSelected.value_or(shell::SharedSelectionMode::MODE_EN));
}

// ---- Creation ----

void HomeScene::create(const engine::SceneEvent&) {
    const engine::Display& d = s_.display;
    // Read before anything is placed, because the switch moves every position except the title's.
    // It is kept so that the end of creation builds the banner for the same layout.
    bannerOn_ = readBannerSwitch();
    const Layout at = layoutFor(d, bannerOn_);
    home_ = view().insert(d.newGroup());
    home_->name = "home";

    buildTitle(at.title);
    dot_ = home_->insert(picture(K_DOT_PICTURE, kDotSize, ThemeManager::K_GAME_PLAYGROUN_CIRCLE));
    dot_->name = "targetDot";
    dot_->x = d.contentCenterX();
    dot_->y = at.dot;
    buildPlayBlock(at.playBlock);

    help_ = home_->insert(d.newText({.text = text("home.help"), .font = gameFont_bold, .fontSize = kHelpSize}));
    help_->name = "helpText";
    help_->fill = engine::Color::black();
    help_->x = d.contentCenterX();
    help_->y = at.help;

    label_ = home_->insert(d.newText({.text = text("home.language"),
                                      .font = gameFont_bold,
                                      .fontSize = kLabelSize,
                                      .width = kLabelWidthShare * d.contentWidth(),
                                      .height = kLabelHeight,
                                      .align = engine::TextAlign::center}));
    label_->name = "languageLabel";
    label_->fill = engine::Color::black();
    label_->x = d.contentCenterX();
    label_->y = at.label;
    arrow_ = home_->insert(picture(K_ARROW_PICTURE, kArrowSize, ThemeManager::K_GAME_PLAYGROUN_BUTTON_BACK));
    arrow_->name = "languageArrow";
    arrow_->rotation = 90;
    arrow_->x = d.contentCenterX();
    arrow_->y = at.label - kArrowAbove;

    // Needs the help text, the arrow and the play block all at their design places, since it
    // compares their drawn bounds.
    clearColumn();
    // Must come before the hand is placed: it sets plusHeight_, from which the hand's height on
    // the screen is worked out.
    buildPlusButton();
    hand_ = home_->insert(picture(K_HAND_PICTURE, kHandSize, std::nullopt));
    hand_->name = "tipHand";
    hand_->alpha = 0;
    hand_->x = d.contentCenterX() + kHandRight;
    hand_->y = d.contentHeight() - plusHeight_ / kHandRise;
    if (bannerOn_) buildBanner(at.banner);

    // The next departure schedules the whole series of reminders again.
    s_.notificationScheduler.resetCursor();
}

// With the banner on a screen 480 high, the places of the design leave the help text touching
// the play block above it and the language arrow below it. Each then moves up just enough to
// clear the one below it; wherever there is room (every other layout), nothing moves.
void HomeScene::clearColumn() {
    // Moves the upper object by exactly the overlap: a lower edge at 315 over an upper edge at 310
    // raises it by 5. Bounds are on the screen and y is in home_, which agree while home_ stands
    // unmoved and unscaled, as it does during creation.
    auto raiseAbove = [](engine::DisplayObject& upper, const engine::DisplayObject& lower) {
        const double overlap = upper.contentBounds().yMax - lower.contentBounds().yMin;
        if (overlap > 0) upper.y -= overlap;
    };
    // From the bottom up: the help text clears the arrow first, and the play block is then
    // measured against its new place. In the other order the raised help text could run into the
    // block again.
    raiseAbove(*help_, *arrow_);
    raiseAbove(*playBlock_, *help_);
}

// On when the first stored record of the backend's switch says Enable true. A missing, damaged
// or mistyped file, or an empty list, leaves it off.
bool HomeScene::readBannerSwitch() {
    std::optional<core::Json> status;
    try {
        status = s_.moreGameHelper.loadMoreGameStatus();
    } catch (const std::exception& error) {
        s_.log.print(std::string(online::MoreGameHelper::K_FILE_MoreGameStatus) + ": " + error.what() + "; no banner");
        return false;
    }
    if (!status) return false;
    if (!status->is_array()) {
        s_.log.print(std::string(online::MoreGameHelper::K_FILE_MoreGameStatus) + ": not a list; no banner");
        return false;
    }
    // Only the front record counts; later ones are not looked at.
    if (status->empty() || !status->front().is_object()) return false;
    const auto enable = status->front().find("Enable");
    // The type is tested before the value is taken, as get<bool> throws on another type. A record
    // with Enable as the text "true" or the number 1 therefore leaves the banner off.
    return enable != status->front().end() && enable->is_boolean() && enable->get<bool>();
}

// The result is never null, so callers place, tint and animate it without a check. Without a
// colour key the picture keeps its own colours, as the hand does.
std::shared_ptr<engine::Image> HomeScene::picture(const char* path, double size, std::optional<int> colorKey) const {
    auto image = s_.display.newImage(path, size, size);
    if (!image) image = engine::Image::create(path, size, size);  // draws nothing; the layout holds
    if (colorKey) image->fill = s_.theme.getColor(*colorKey);
    return image;
}

void HomeScene::buildTitle(double line) {
    const engine::Display& d = s_.display;
    for (size_t i = 0; i < kTitleTiles.size(); ++i) {
        tiles_[i] = blocks_.initLetterBlock({.text = kTitleTiles[i].text,
                                             .font = gameFont_bold,
                                             .fontSize = kTitleSize,
                                             .paddingWidth = kTitlePaddingWidth,
                                             .paddingHeight = kTitlePaddingHeight,
                                             .blockColor = kTitleTiles[i].blockColor});
        tiles_[i]->name = "titleTile" + std::to_string(i + 1);
        tiles_[i]->alpha = 0;  // each half shows with its first hop
    }
    auto dash = d.newText({.text = kTitleDash, .font = gameFont_bold, .fontSize = kTitleSize});
    dash->name = "titleDash";
    dash->fill = s_.theme.getColor(ThemeManager::K_GAME_PLAYGROUND_MIDIUM_GREY);
    const std::array<std::shared_ptr<engine::DisplayObject>, 5> row = {tiles_[0], tiles_[1], dash, tiles_[2], tiles_[3]};

    // Objects are placed by their centres, so the row is measured first and then walked from its
    // left edge. Widths 50, 50, 20, 50, 50 with four gaps of 2 make 228; around a centre of 160
    // the row starts at 46, the first tile's centre is 71 and the second's 123.
    double width = kTitleGap * (row.size() - 1);
    for (const auto& element : row) width += element->contentWidth();
    double left = d.contentCenterX() - width / 2;
    for (const auto& element : row) {
        home_->insert(element);
        element->x = left + element->contentWidth() / 2;
        element->y = line;
        left += element->contentWidth() + kTitleGap;
    }
}

void HomeScene::buildPlayBlock(double y) {
    const engine::Display& d = s_.display;
    playBlock_ = home_->insert(d.newGroup());
    playBlock_->name = "playBlock";
    playBlock_->x = d.contentCenterX();
    playBlock_->y = y;
    // The body and bars get their real sizes from fitPlayBlock at the end, once the text exists to
    // be measured. The order of insertion keeps the bars over the body and the text on top.
    playBody_ = playBlock_->insert(d.newRect(0, 0));
    playBody_->fill = s_.theme.getColor(ThemeManager::K_GAME_PLAYGROUND_GRASS);
    playTop_ = playBlock_->insert(d.newRect(0, kPlayBarHeight));
    playTop_->fill = s_.theme.getColor(ThemeManager::K_GAME_PLAYGROUND_GRASS_BORDER);
    playBottom_ = playBlock_->insert(d.newRect(0, kPlayBarHeight));
    playBottom_->fill = s_.theme.getColor(ThemeManager::K_GAME_PLAYGROUN_CATEGORY_LOWER).withAlpha(0.5f);
    playText_ = playBlock_->insert(d.newText({.text = text("home.play"), .font = gameFont_bold, .fontSize = kPlaySize}));
    playText_->name = "playText";
    fitPlayBlock();
}

// The body fits the text, the bars the body.
void HomeScene::fitPlayBlock() {
    // Positions are relative to the block's centre. A text of 60 by 26 gives a body of 80 by 40,
    // with the bars centred on its edges at -20 and 20, so half of each bar reaches past the body.
    const double width = playText_->width() + 2 * kPlayPaddingWidth;
    const double height = playText_->height() + 2 * kPlayPaddingHeight;
    playBody_->width = playTop_->width = playBottom_->width = width;
    playBody_->height = height;
    playTop_->y = -height / 2;
    playBottom_->y = height / 2;
}

void HomeScene::buildPlusButton() {
    const engine::Display& d = s_.display;
    plus_ = home_->insert(d.newGroup());
    plus_->name = "plusButton";
    auto shadow = d.newText({.text = "+", .font = gameFont_bold, .fontSize = kPlusSize});
    shadow->fill = s_.theme.getColor(ThemeManager::K_GAME_PLAYGROUN_CATEGORY_LOWER);
    shadow->isVisible = false;
    plusText_ = d.newText({.text = "+", .font = gameFont_bold, .fontSize = kPlusSize});
    plusText_->name = "plusText";
    plusText_->fill = s_.theme.getColor(ThemeManager::K_GAME_PLAYGROUN_RED);
    plusText_->alpha = kPlusAlpha;
    // The area blends into the background and gives the button its height; taps go to the "+".
    auto area = shell::EventListenerUtils::getTouchableArea(s_.theme.currentTheme()->at(ThemeManager::K_BG), *plusText_);
    area->isVisible = false;
    plus_->insert(area);
    plus_->insert(shadow);
    plus_->insert(plusText_);
    // Kept because the hand is placed from it too, not just the button's own start.
    plusHeight_ = area->height;
    plus_->x = d.contentCenterX();
    plus_->y = d.contentHeight() + plusHeight_;  // just below the screen until it rises
}

void HomeScene::buildBanner(double y) {
    std::shared_ptr<engine::Group> list;
    try {
        list = s_.moreGames.getAllMoreGame();
    } catch (const std::exception& error) {
        s_.log.print(std::string("cross-promotion list: ") + error.what() + "; no banner");
        return;
    }
    home_->insert(list);
    list->name = "homeBanners";
    const size_t count = list->numChildren();
    if (count == 0) return;
    // One of all the entries, drawn once per entry into the screen; an entry without a cached
    // picture is an empty view that shows nothing and takes no tap.
    const size_t chosen = static_cast<size_t>(s_.random.randomRange(0, static_cast<int>(count) - 1));
    // The entries not chosen stay in the list, hidden, so the index stays valid for the lookup
    // below.
    for (size_t i = 0; i < count; ++i) list->child(i)->isVisible = i == chosen;
    auto banner = list->child(chosen);
    banner->name = "homeBanner";
    banner->x = s_.display.contentCenterX();
    banner->y = y;
    // The listener belongs to the banner itself; a strong pointer inside it could keep the banner
    // alive through its own listener.
    std::weak_ptr<engine::DisplayObject> weak = banner;
    s_.securedListeners.applySecuredListener(banner, "tap", false, [this, weak](const engine::TapEvent&) {
        if (auto tapped = weak.lock()) onBannerTap(tapped);
    });
}

// ---- Showing ----

void HomeScene::show(const engine::SceneEvent& event) {
    // These first three steps run at each call, whatever the phase, so the error scene and the
    // back key point here again after another screen has taken them over. The rest waits for the
    // did phase and runs once until destroy clears entered_.
    s_.analytics.logEvent(K_SCREEN_EVENT);
    s_.errorState.currentErrorScene = K_ERROR_SCENE;
    s_.backNavigation.detectKeyBackPress(engine::whileAlive(lifeline(), [this] { onBack(); }));
    if (event.phase != engine::ScenePhase::did || entered_) return;
    entered_ = true;
    firstShow(event);
}

void HomeScene::firstShow(const engine::SceneEvent& event) {
    const auto* params = event.paramsAs<shell::HomeSceneParams>();
    // The screen left goes first: its destroy stops the timers of the key this screen shares.
    const std::string previous = s_.scenes.getSceneName(engine::SceneSlot::previous);
    const bool fromSplash = previous == K_SPLASH;
    if (!previous.empty()) s_.scenes.removeScene(previous);
    if (fromSplash) setIndicator(true);
    // Two sources tell where the player came from: the scene manager's previous name sets the
    // indicator and the title's wait, while the parameters decide the slide. Missing parameters
    // count as not coming from the splash, so the screen slides in.
    if (!params || params->sceneName != std::string(K_SPLASH)) {
        s_.animations.performAnimation(AnimationProvider::K_SLIDE_RIGHT_OUTBACK,
                                       {.displayObject = home_, .lifeline = lifeline()});
    }
    after(fromSplash ? K_TITLE_WAIT_FROM_SPLASH : K_TITLE_WAIT, [this] {
        setIndicator(false);
        startTitle();
    });
    if (s_.tips.shouldDisplayTips()) startTipHand(false);
    // The button travels up in spite of the key's name: on a screen 480 high with an area 50 high
    // it goes from 530 to 455.
    s_.animations.performAnimation(AnimationProvider::K_APPEARS_FROM_TOP,
                                   {.displayObject = plus_,
                                    .yArrival = s_.display.contentHeight() - kPlusRestAboveBottom,
                                    .lifeline = lifeline()});
    armControls();
}

// Both halves are started in the same call, but only the second pair's end leads on. The prompts
// wait for it and a further delay, so no question opens over the running title.
void HomeScene::startTitle() {
    title_.animateQuor2(tiles_[0], tiles_[1]);
    title_.animateVane2(tiles_[2], tiles_[3], [this] { after(K_PROMPTS_DELAY, [this] { promptsStep(); }); });
}

// Help is the one control registered with true, and the one whose handler plays no touch sound
// itself; the others pass false and dispatch their own. The plus listener sits on the text, not on
// its group.
void HomeScene::armControls() {
    auto& secured = s_.securedListeners;
    secured.applySecuredListener(label_, "tap", false, [this](const engine::TapEvent&) { onLanguageTap(label_, true); });
    secured.applySecuredListener(arrow_, "tap", false, [this](const engine::TapEvent&) { onLanguageTap(arrow_, false); });
    secured.applySecuredListener(help_, "tap", true, [this](const engine::TapEvent&) { onHelpTap(); });
    secured.applySecuredListener(plusText_, "tap", false, [this](const engine::TapEvent&) { onPlusTap(); });
    secured.applySecuredListener(playBlock_, "touch", false,
                                 [this](const engine::TouchEvent& event) { onPlayTouch(event); });
}

void HomeScene::destroy(const engine::SceneEvent&) {
    // This also drops the waiting step that would have switched the indicator off, which is why
    // the next line has to do it.
    s_.timers.stopCurrentTimersForScene(SharedTimerManager::K_SCENE_HOME);
    // Left before the title started (a quick Play): the indicator goes with the screen.
    if (showsIndicator_) setIndicator(false);
    entered_ = false;
}

// The one place that switches the indicator, so that showsIndicator_ matches the system; destroy
// relies on that match.
void HomeScene::setIndicator(bool on) {
    s_.system.setActivityIndicator(on);
    showsIndicator_ = on;
}

// Runs the action once, under the home timer key that destroy stops. The lifeline matters because
// the actions capture this.
void HomeScene::after(int64_t delay, std::function<void()> action) {
    s_.timers.performWithDelay(
        SharedTimerManager::K_SCENE_HOME, delay, [action = std::move(action)](const engine::TimerEvent&) { action(); }, 1,
        lifeline());
}

// Without a step time the animation keeps its own pace; only the tip hand sets one.
void HomeScene::bounce(const std::shared_ptr<engine::DisplayObject>& object, std::function<void()> then,
                       std::optional<int64_t> stepTime) {
    s_.animations.performAnimation(AnimationProvider::K_BOUNCING,
                                   {.displayObject = object, .time = stepTime, .lifeline = lifeline()}, std::move(then));
}

// Null gives touches back to whatever lies under the finger. A tap handler that takes the focus
// returns it in its delayed step, and play returns it when the flight ends.
void HomeScene::focus(const std::shared_ptr<engine::DisplayObject>& object) { s_.display.stage().setFocus(object.get()); }

// ---- The tip hand ----

void HomeScene::startTipHand(bool again) {
    // The hand gets two rounds at most: the first after K_HAND_DELAY with again false, and a
    // second after K_HAND_PAUSE with again true, which bounceHand does not follow with another.
    after(again ? K_HAND_PAUSE : K_HAND_DELAY, [this, again] {
        hand_->alpha = 0;
        engine::TweenParams fade;
        fade.alpha = 1;
        fade.time = K_HAND_FADE;
        fade.lifeline = lifeline();
        fade.onComplete = [this, again](engine::DisplayObject&) { bounceHand(K_HAND_BOUNCES, again); };
        s_.transitions.to(shell::SharedTransitionManager::K_SCENE_HOME, hand_, std::move(fade));
    });
}

// Each bounce starts the next from its completion. From left = 2 the calls run with 2, 1 and 0:
// two bounces, then the hand is hidden and, after the first round only, scheduled once more.
void HomeScene::bounceHand(int left, bool again) {
    if (left == 0) {
        hand_->alpha = 0;
        if (!again) startTipHand(true);
        return;
    }
    bounce(hand_, [this, left, again] { bounceHand(left - 1, again); }, K_HAND_BOUNCE_STEP);
}

// ---- Controls ----

void HomeScene::onPlayTouch(const engine::TouchEvent& event) {
    s_.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_TOUCHING_BUTTON);
    switch (event.phase) {
        case engine::TouchPhase::began:
            playBlock_->toFront();
            focus(playBlock_);
            lastTouch_ = {event.x, event.y};
            held_ = true;
            break;
        case engine::TouchPhase::moved:
            // The block moves by the finger's step, not to its position, so it does not jump when
            // seized off centre. From (100, 300) to (104, 297) it shifts by 4 and -3. Without a
            // preceding began there is no valid last point, hence held_.
            if (held_) {
                playBlock_->x += event.x - lastTouch_.x;
                playBlock_->y += event.y - lastTouch_.y;
                lastTouch_ = {event.x, event.y};
            }
            break;
        case engine::TouchPhase::ended:
            // Releasing starts the game wherever the block lies, so a plain tap works as well as a
            // drag. held_ is cleared first, so a further ended event cannot start it twice.
            if (held_) {
                held_ = false;
                play();
            }
            break;
        case engine::TouchPhase::cancelled:
            break;
    }
    // Released after each event rather than each gesture, so that the moved and ended events that
    // follow get through.
    s_.securedListeners.unlockManually(playBlock_);
}

void HomeScene::play() {
    // Its callback holds the services and not the scene, so it may finish after this screen has
    // gone.
    setUpStartingPoints(s_);
    // The touch goes to a tile without listeners, so the block takes no more touches in flight.
    focus(tiles_[0]);
    // From here on taps on the help text and the language label are ignored.
    playStarted_ = true;
    engine::TweenParams flight;
    // Block and dot are both children of home_, so the dot's coordinates serve as the target from
    // wherever the block was dropped. outBack overshoots slightly before settling there.
    flight.x = dot_->x;
    flight.y = dot_->y;
    flight.time = K_FLIGHT_TIME;
    flight.easing = engine::easing::outBack;
    flight.lifeline = lifeline();
    flight.onComplete = [this](engine::DisplayObject&) {
        focus(nullptr);
        s_.scenes.gotoScene(shell::SceneNames::K_CATEGORY_LIST);
    };
    s_.transitions.to(shell::SharedTransitionManager::K_SCENE_STORE, playBlock_, std::move(flight));
}

void HomeScene::onHelpTap() {
    if (playStarted_) return;
    focus(help_);
    // The scale is set back to exactly 1 at the end, so repeated taps cannot leave the text larger
    // or smaller.
    bounce(help_, [this] { help_->xScale = help_->yScale = 1; });
    // The lock is held until the mail has been asked for, so a second tap in between does not ask
    // twice.
    after(K_TAP_DELAY, [this] {
        s_.email.sendEmail();
        s_.securedListeners.unlockManually(help_);
        focus(nullptr);
    });
}

// Label and arrow share this handler; only the label is silenced once play has started, and even
// then the touch sound is heard.
void HomeScene::onLanguageTap(const std::shared_ptr<engine::DisplayObject>& control, bool silencedByPlay) {
    s_.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_TOUCHING_BUTTON);
    if (silencedByPlay && playStarted_) return;
    focus(control);
    bounce(control);
    s_.selection.saveLanguageFile();
    // For a label at 349 that is 40 high the list opens at 364 on a tall phone (349 + 20 - 5) and
    // at 344 elsewhere. The label's present text goes along as the list's starting value.
    after(K_TAP_DELAY, [this, control] {
        // On tall phones the list hangs from the label's lower half.
        const double yLanguage =
            s_.device.isIphone5() ? label_->y + label_->height() / 2 - kLanguageLift : label_->y - kLanguageLift;
        s_.scenes.showOverlay(shell::SceneNames::K_LANGUAGE,
                              {.isModal = true,
                               .effect = engine::SceneEffect::fade,
                               .time = K_LANGUAGE_FADE,
                               .params = shell::LanguageOverlayParams{label_->text(), yLanguage}});
        focus(nullptr);
        s_.securedListeners.unlockManually(control);
    });
}

void HomeScene::onPlusTap() {
    s_.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_TOUCHING_BUTTON);
    focus(plusText_);
    bounce(plusText_);
    after(K_PLUS_DELAY, [this] {
        // A fresh list, never shown: the more-games screen opens only with a picture to show first.
        bool firstHasContent = false;
        // Only the first entry decides, even if later ones have a picture. An empty list, a first
        // child of another type or an exception leaves the flag false, and the settings screen
        // opens instead.
        try {
            auto list = s_.moreGames.getAllMoreGame();
            auto first = list->numChildren() ? std::dynamic_pointer_cast<online::MoreGameBannerView>(list->child(0)) : nullptr;
            firstHasContent = first && first->hasContent();
        } catch (const std::exception& error) {
            s_.log.print(std::string("cross-promotion list: ") + error.what());
        }
        s_.scenes.gotoScene(firstHasContent ? shell::SceneNames::K_MORE_GAME : shell::SceneNames::K_SETTING,
                            {.effect = engine::SceneEffect::fade, .time = K_LEAVE_FADE});
        focus(nullptr);
        s_.securedListeners.unlockManually(plusText_);
    });
}

void HomeScene::onBannerTap(const std::shared_ptr<engine::DisplayObject>& banner) {
    s_.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_TOUCHING_BUTTON);
    std::weak_ptr<engine::DisplayObject> weak = banner;
    // The banner stays locked until its bubble animation ends. The store page below does not wait
    // for that.
    s_.animations.performAnimation(AnimationProvider::K_BUBBLES,
                                   {.displayObject = banner, .time = K_BANNER_BUBBLE, .lifeline = lifeline()},
                                   [this, weak] { s_.securedListeners.unlockManually(weak.lock()); });
    const auto view = std::dynamic_pointer_cast<online::MoreGameBannerView>(banner);
    // An entry without an object as data, or without a text under storeUrl, still plays its sound
    // and animation but opens nothing.
    if (!view || !view->data || !view->data->is_object()) return;
    const auto url = view->data->find("storeUrl");
    if (url != view->data->end() && url->is_string()) s_.system.openUrl(url->get<std::string>());
}

void HomeScene::onBack() {
    // With no pop-up open the key asks whether to leave; with one open it closes that and clears
    // the flag, so the next press asks again. The exit action captures the system rather than the
    // scene.
    if (!s_.popUps.isOverlay) {
        engine::System& system = s_.system;
        s_.popUps.showPopUp(PopUpMenu::K_CONFIRM, text("message.confirm"), text("message.exit"), [&system] { system.exit(); });
        return;
    }
    // A pop-up closed this way gives no answer: its actions do not run.
    s_.scenes.hideOverlay();
    s_.popUps.isOverlay = false;
}

// ---- The language list's calls ----

void HomeScene::reloadLanguage(const std::optional<std::string>& shown) {
    // Without a new name the label keeps the one it shows.
    const std::string name = shown.value_or(label_->text());
    s_.selection.saveLanguageFile();
    label_->setText(name);
}

void HomeScene::reloadPlayButton() {
    playText_->setText(text("home.play"));
    // A translated word has another width, so the body and bars must be fitted again after each
    // change of text.
    fitPlayBlock();
    playBlock_->toFront();
}

void HomeScene::reloadHelp() { help_->setText(text("home.help")); }

// ---- The once-only steps ----

// A marker file counts when it holds a value of its kind; a damaged or mistyped one counts as
// missing, so its step runs again and writes it afresh.
bool HomeScene::holdsMarker(const Services& s, const char* name, bool (*isKind)(const core::Json&)) {
    // An absent file is the ordinary first run and is not logged; only one that exists but cannot
    // be used is reported.
    if (!s.fileUtils.doesFileExist(name, core::Directory::Documents)) return false;
    try {
        if (isKind(s.store.loadTable(name))) return true;
        s.log.print(std::string(name) + ": not what it should hold; counted as missing");
    } catch (const std::exception& error) {
        s.log.print(std::string(name) + ": " + error.what() + "; counted as missing");
    }
    return false;
}

void HomeScene::promptsStep() {
    if (!holdsMarker(s_, online::NotificationHelper::fileName, isNumber)) {
        // The answer and what follows it use the game's services only.
        auto answer = [s = s_](core::Number notif) {
            s.config.doSetProp(shell::GameConfigHelper::K_PROPERTY_NOTIF, notif);
            s.notificationHelper.saveConfirmation();
            signInStep(s);
        };
        s_.popUps.showPopUp(PopUpMenu::K_YESNO, text("message.confirm"), text("message.confirm.Notification"),
                            [answer] { answer(1); }, [answer] { answer(0); });
    } else {
        signInStep(s_);
    }
    // The visit is counted in both cases, without waiting for the answer.
    s_.rating.visitCounter();
}

void HomeScene::signInStep(const Services& services) {
    // Offline nothing is written, so the step is tried again another time. The marker records that
    // sign-in was begun, not that it succeeded.
    if (holdsMarker(services, K_GAMECENTER_FILE, isText)) return;
    services.internet.updateInternetStatus([s = services] {
        if (!s.internet.isWorking()) return;
        s.gameCenter.init();
        s.store.saveTable(core::Json(K_SIGN_IN_STARTED), K_GAMECENTER_FILE);
    });
}

// Online, the starting points of a first Play come from the backend, once, into both
// languages; offline, they stay as they are for good.
void HomeScene::setUpStartingPoints(const Services& services) {
    // The status decides whether this is the first Play. Offline it is set at once, so a later
    // Play online finds it set and leaves the points alone; a status without a value counts as not
    // set.
    services.internet.updateInternetStatus([s = services] {
        if (!s.internet.isWorking()) {
            s.gameStates.saveCreditsStatus(true);
            return;
        }
        if (s.gameStates.loadCreditsStatus().isAlreadyInitCredits.value_or(false)) return;
        const core::Number credits = s.languages.getDefaultCredits();
        static constexpr std::array<const char*, 2> languages = {shell::SharedSelectionMode::MODE_EN,
                                                                 shell::SharedSelectionMode::MODE_FR};
        // A language file that cannot be read keeps what it holds.
        auto guarded = [&s](const std::string& language, const std::function<void()>& step) {
            // Each step is caught on its own, so a damaged file in one language does not keep the
            // other from being set up.
            try {
                step();
            } catch (const std::exception& error) {
                s.log.print(core::LanguageState::path(language) + ": " + error.what() + "; left as it is");
            }
        };
        for (const char* language : languages) {
            guarded(language, [&] {
                const std::string path = core::LanguageState::path(language);
                auto state = s.gameStates.loadGameStateAs<core::GameStates>(path);
                // A language without a stored state is passed over; none is created for it here.
                if (!state) return;
                state->currentTotalCredits = credits;
                s.gameStates.saveGameState(*state, path);
            });
        }
        for (const char* language : languages) guarded(language, [&] { s.languages.checkUpdateNewCategory(language); });
        // Written last, so a run cut short before this point starts over at the next Play. A
        // language file that was skipped does not hold it back.
        s.gameStates.saveCreditsStatus(true);
    });
}

// ---- The unhandled-error hook ----

engine::ListenerId HomeScene::installErrorHandler(engine::Runtime& runtime, core::GameStateHelper& states,
                                                  const core::ErrorStateTrackingHelper& errors, shell::VRKLog& log) {
    // The listener keeps references, so the helpers must outlive it. It loads the stored state and
    // replaces three fields, leaving the others as they were. Exceptions stop here because one
    // escaping from the error hook would itself go unhandled.
    return runtime.addUnhandledErrorListener([&states, &errors, &log](const engine::UnhandledError& error) {
        try {
            core::LatestState latest = states.loadLatestState();
            latest.errorMessage = error.message;
            latest.stackTrace = error.stackTrace;
            latest.errorScene = errors.currentErrorScene;
            states.saveLatestState(latest);
        } catch (const std::exception& failure) {
            log.print(std::string("latestState: the error could not be recorded: ") + failure.what());
        }
    });
}

}  // namespace menus

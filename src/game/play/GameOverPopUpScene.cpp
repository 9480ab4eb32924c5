/*
 * Plays the win sequence over the play screen. create builds the layers, works out the row's
 * places and sends the tiles up; the landing of the last one saves the row as a picture and,
 * shortly after, starts finale, which shakes that picture and launches coins, medal and the Next
 * button. show separately brings in the title and the promoted entry and arms the taps later.
 * places_, filled by layOutRow, is the shared reference for tiles, coins and medal. Next tells the
 * host and then closes the overlay.
 */
#include "game/play/GameOverPopUpScene.h"

#include "engine/sdl/PngData.h"
#include "game/core/WordBlockGameLogic.h"
#include "game/play/CorrectWordViewBuilder.h"
#include "game/shell/FontUtils.h"
#include "game/shell/PictureUtils.h"

#include <algorithm>

namespace play {

namespace {

using shell::FontUtils::gameFont_bold;
using shell::FontUtils::gameFont_light;
using shell::SharedTimerManager;
using shell::SharedTransitionManager;
using shell::ThemeManager;

constexpr double K_BACKDROP_ALPHA = 0.95;
constexpr double K_SEPARATOR_ALPHA = 0.1;
constexpr double K_COIN_SIZE = 24;
constexpr double K_MEDAL_WIDTH = 32, K_MEDAL_HEIGHT = 33;
constexpr double K_ENTRY_START_X = -100;
constexpr double K_BLOCK_GAP = 1, K_SEPARATOR_GAP = 16, K_SEPARATOR_ROOM = 15;
constexpr double K_SEPARATOR_OFFSET = 7.5;  // the glyph's centre, right of the first part's end
constexpr double K_BLOCK_ALLOWANCE = 2;  // counted per block when the row is centred

constexpr int64_t K_TITLE_FADE = 500;
constexpr int64_t K_ENTRY_SLIDE = 2000;
constexpr int64_t K_ARMING_DELAY = 2000;
constexpr int64_t K_PERFECT_DELAY = 500, K_PERFECT_STEP = 500;
constexpr int64_t K_FINALE_DELAY = 100;
constexpr int64_t K_COIN_INTERVAL = 150, K_COIN_DROP_TIME = 300, K_COIN_FLIGHT_TIME = 300;
constexpr double K_COIN_DROP = 60;
constexpr int64_t K_MEDAL_DROP_TIME = 300;
constexpr int64_t K_SWING_TIME = 50, K_SHAKE_TIME = 700;
constexpr double K_SWING_RIGHT = 1, K_SWING_LEFT = -2;
constexpr int64_t K_BUBBLE_TIME = 500;
constexpr int64_t K_HIDE_TIME = 500;

constexpr auto K_TIMERS = SharedTimerManager::K_SCENE_GAME_OVER;
constexpr auto K_TWEENS = SharedTransitionManager::K_SCENE_GAME_OVER;

}  // namespace

bool GameOverPopUpScene::earnsMedal(int wordAchieved) {
    // Exact counts, not thresholds: 20 earns a medal, 21 does not.
    return wordAchieved == 20 || wordAchieved == 30 || wordAchieved == 50;
}

core::Json GameOverPopUpScene::promotedRecord(const std::string& objectId, const std::string& storeUrl) {
    return {{"objectId", objectId},
            {"textBanner", "You can also try Kavvu!"},
            {"textBannerFr", "Essayez aussi Kavvu!"},
            {"storeUrl", storeUrl}};
}

std::string GameOverPopUpScene::text(const std::string& key) const {
    return s_.kit.texts.getTextWithLanguage(key, s_.kit.selection.modeSelected.value_or(shell::SharedSelectionMode::MODE_EN));
}

void GameOverPopUpScene::create(const engine::SceneEvent& event) {
    const auto* params = event.paramsAs<WinOverlayParams>();
    // Returning here leaves next_ unset, and show takes that as the sign that nothing was built.
    if (!params) {
        s_.log.info("the win overlay was shown without its parameters");
        return;
    }
    // The order matters: layOutRow needs the tiles and reads their dock position, which riseRow
    // then overwrites; keepPointsClearOfRow needs the places layOutRow has stored.
    buildLayers(*params);
    layOutRow(params->gameState);
    keepPointsClearOfRow();
    riseRow();
    if (s_.chances.perfectBonus) schedulePerfectLine();
}

void GameOverPopUpScene::buildLayers(const WinOverlayParams& params) {
    const engine::Display& d = s_.kit.display;
    const core::GameState1& state = params.gameState;
    starPoint_ = params.starPoint;
    wordAchieved_ = params.wordAchieved;
    separatorIndex_ = state.separatorIndex.value_or(0);
    separatorType_ = state.separatorType.value_or("none");
    const std::string word = state.wordToGuess ? state.wordToGuess->word.value_or("") : "";

    backdrop_ = view().insert(d.newRect(d.contentWidth(), d.contentHeight()));
    backdrop_->x = d.contentCenterX();
    backdrop_->y = d.contentCenterY();
    backdrop_->alpha = K_BACKDROP_ALPHA;
    backdrop_->name = "winBackdrop";

    separator_ = view().insert(d.newText({.text = separatorType_, .font = gameFont_bold, .fontSize = 18}));
    separator_->fill = color(ThemeManager::K_GAME_PLAYGROUND_MIDIUM_GREY);
    // Faint while the tiles rise; finale settles it at 1 or 0.
    separator_->alpha = separatorIndex_ != 0 ? K_SEPARATOR_ALPHA : 0;
    separator_->name = "winSeparator";

    title_ = view().insert(buildTitle());

    perfect_ = view().insert(d.newText({.text = text("gameover.message.perfect"),
                                        .font = gameFont_bold,
                                        .fontSize = 13,
                                        .width = d.contentWidth(),
                                        .height = 30,
                                        .align = engine::TextAlign::center}));
    perfect_->fill = color(ThemeManager::K_POINT_YELLOW);
    perfect_->x = d.contentCenterX();
    perfect_->y = 0.28 * d.contentHeight();
    perfect_->alpha = 0;
    perfect_->name = "winPerfect";

    points_ = view().insert(buildPoints(word));
    points_->y = perfect_->y + 0.8 * perfect_->height();

    const auto ads = s_.config.doGetProp(shell::GameConfigHelper::K_PROPERTY_ADS);
    // A missing ads property counts as 1, that is, on. At 0 entry_ stays null, which show and arm
    // check for.
    if (ads.value_or(1) != 0) {
        entry_ = view().insert(s_.moreGameViews.initMoreGameView(promotedRecord(s_.promotedObjectId, s_.promotedStoreUrl)));
        entry_->x = K_ENTRY_START_X;
        entry_->y = 0.65 * d.contentHeight();
        entry_->name = "winEntry";
    }

    next_ = view().insert(buildNextButton());

    const auto coins = std::max<core::Number>(0, state.guessBlockNumber.value_or(0));
    // One coin per answer slot, transparent until launchCoin places it; with no slot count there
    // are none.
    for (core::Number i = 0; i < coins; ++i) {
        auto coin = view().insert(shell::PictureUtils::newPicture(d, K_COIN_PICTURE, K_COIN_SIZE, K_COIN_SIZE));
        coin->alpha = 0;
        coin->name = "winCoin";
        coins_.push_back(coin);
    }

    medal_ = view().insert(buildMedal(params.wordAchieved));

    // Added after the coins and the medal, which start at the row's height and so come out from
    // behind it. The picture that later replaces the row is added later still.
    row_ = view().insert(d.newGroup());
    row_->name = "winRow";
    blocks_ = CorrectWordViewBuilder(s_.kit).buildView(params.docks, state);
    for (const auto& block : blocks_) row_->insert(block);
}

std::shared_ptr<engine::Group> GameOverPopUpScene::buildTitle() {
    const engine::Display& d = s_.kit.display;
    auto group = d.newGroup();
    auto title = group->insert(d.newText({.text = text("gameover.message.title"), .font = gameFont_bold, .fontSize = 60}));
    title->anchorY = 1;  // the group's origin is the line between the two texts
    title->fill = color(ThemeManager::K_GAME_PLAYGROUN_BLACK);
    auto description =
        group->insert(d.newText({.text = text("gameover.message.description"), .font = gameFont_light, .fontSize = 18}));
    description->anchorY = 0;
    description->fill = color(ThemeManager::K_GAME_PLAYGROUN_BLACK);
    group->x = d.contentCenterX();
    // A group 90 high has its origin, the line between the texts, at y = 60.
    group->y = group->contentHeight() / 1.5;
    group->alpha = 0;
    group->name = "winTitle";
    return group;
}

std::shared_ptr<engine::Group> GameOverPopUpScene::buildPoints(const std::string& word) {
    const engine::Display& d = s_.kit.display;
    auto group = d.newGroup();
    const auto doubled = 2 * core::WordBlockGameLogic::getTotalCharacter(word);
    auto number = group->insert(d.newText({.text = std::to_string(doubled), .font = gameFont_bold, .fontSize = 20}));
    number->fill = color(ThemeManager::K_POINT_YELLOW);
    // Half the coin's 24 to the left, so that number and coin together are centred: a number 30
    // wide spans -27 to 3 around the centre and the coin 3 to 27.
    number->x = d.contentCenterX() - 12;
    auto coin = group->insert(shell::PictureUtils::newPicture(d, K_COIN_PICTURE, K_COIN_SIZE, K_COIN_SIZE));
    coin->x = number->x + number->width() / 2 + K_COIN_SIZE / 2;
    group->alpha = 0;
    group->name = "winPoints";
    return group;
}

std::shared_ptr<engine::Group> GameOverPopUpScene::buildNextButton() {
    const engine::Display& d = s_.kit.display;
    auto button = d.newGroup();
    // Made before the body, which takes its size from the text, but inserted last so that the body
    // does not cover it.
    auto label = d.newText({.text = text("gameover.message.next"), .font = gameFont_bold, .fontSize = 15});
    const double width = label->width() + 16, height = label->height() + 20;
    auto body = button->insert(d.newRect(width, height));
    body->fill = color(ThemeManager::K_GAME_PLAYGROUN_GREEN);
    auto upper = button->insert(d.newRect(width, 2));
    upper->y = -height / 2 - 1;
    upper->fill = color(ThemeManager::K_GAME_PLAYGROUN_GREEN_BORDER);
    auto lower = button->insert(d.newRect(width, 2));
    lower->y = height / 2 + 1;
    lower->fill = color(ThemeManager::K_GAME_PLAYGROUN_LOWER_BORDER);
    lower->alpha = 0.1;
    button->insert(label);
    button->x = d.contentCenterX();
    // 1 + 1 / 1.5 is about 1.67 screen heights: on a screen 480 high the button waits at 800 until
    // finale brings it to 408.
    button->y = d.contentHeight() * (1 + 1 / 1.5);  // waits below the screen
    button->name = "buttonNext";
    return button;
}

std::shared_ptr<engine::Group> GameOverPopUpScene::buildMedal(int wordAchieved) {
    const engine::Display& d = s_.kit.display;
    auto medal = d.newGroup();
    medal->insert(shell::PictureUtils::newPicture(d, K_MEDAL_PICTURE, K_MEDAL_WIDTH, K_MEDAL_HEIGHT));
    auto count = medal->insert(d.newText({.text = std::to_string(wordAchieved), .font = gameFont_bold, .fontSize = 8}));
    count->anchorY = 1;  // just above the middle
    count->fill = color(ThemeManager::K_GAME_PROGRESSION_UNLOCK);
    auto words = medal->insert(d.newText({.text = text("category.words"), .font = gameFont_bold, .fontSize = 7}));
    words->anchorY = 0;  // just below it
    words->fill = color(ThemeManager::K_GAME_PROGRESSION_UNLOCK);
    medal->alpha = 0;
    medal->name = "winMedal";
    return medal;
}

// Works from left to right with left as the running edge: each tile's place is its centre, half
// its width further on. The places are stored in places_ and no tile is moved yet. They are meant
// for children of row_, yet serve the view's separator, coins and medal as well, because row_
// stays at the view's origin; shifting row_ would part them.
void GameOverPopUpScene::layOutRow(const core::GameState1& state) {
    const engine::Display& d = s_.kit.display;
    std::vector<double> widths;
    double total = 0;
    for (const auto& block : blocks_) {
        widths.push_back(block->childAs<engine::Rect>(0)->width);
        total += widths.back() + K_BLOCK_ALLOWANCE;
    }
    const core::Number separator = state.separatorIndex.value_or(0);
    // The first tile's y serves the whole row, so a word whose slots stood on two rows is shown on
    // one.
    const double rowY = blocks_.empty() ? d.contentCenterY() : blocks_.front()->y;
    // Two tiles 40 wide on a screen 320 wide, no separator: (320 - 84) / 2 = 118, so the centres
    // fall at 138 and 179.
    double left = (d.contentWidth() - total - (separator != 0 ? K_SEPARATOR_ROOM : 0)) / 2;
    for (size_t i = 0; i < blocks_.size(); ++i) {
        if (i > 0) {
            // separatorIndex is the position, from 1, of the tile that opens the second part. With
            // 2 and the first tile ending at 150, the glyph is centred at 157.5 and the second
            // tile starts at 166.
            const bool partBreak = static_cast<core::Number>(i + 1) == separator;
            if (partBreak) {
                separator_->x = left + K_SEPARATOR_OFFSET;
                separator_->y = rowY;
            }
            left += partBreak ? K_SEPARATOR_GAP : K_BLOCK_GAP;
        }
        places_.push_back({left + widths[i] / 2, rowY});
        left += widths[i];
    }
}

// The row stands where the play screen's slots stood, which on the short iPhone and on the
// iPad is close under the points: the points and the perfect line then move up, clear of it.
void GameOverPopUpScene::keepPointsClearOfRow() {
    if (blocks_.empty() || places_.empty()) return;
    constexpr double kClearance = 6;
    const double rowTop = places_.front().y - blocks_.front()->childAs<engine::Rect>(0)->height / 2;
    // Points ending at 190 over a row starting at 180 overlap by 190 + 6 - 180 = 16, and both
    // texts go up by 16, which keeps their distance.
    const double overlap = points_->contentBounds().yMax + kClearance - rowTop;
    if (overlap <= 0) return;
    points_->y -= overlap;
    perfect_->y -= overlap;
}

void GameOverPopUpScene::riseRow() {
    const double below = 2 * s_.kit.display.contentHeight();
    // With no tile there is no landing to start finale, so a timer starts it directly.
    if (blocks_.empty()) {
        s_.timers.performWithDelay(K_TIMERS, K_FINALE_DELAY, [this](const engine::TimerEvent&) { finale(); }, 1, lifeline());
        return;
    }
    for (size_t i = 0; i < blocks_.size(); ++i) {
        auto& block = blocks_[i];
        block->alpha = 0;
        block->y = below;
        engine::TweenParams move;
        move.x = places_[i].x;
        move.y = places_[i].y;
        move.alpha = 1;
        move.time = 500 + 100 * static_cast<int64_t>(i + 1);
        move.easing = engine::easing::outBack;
        move.lifeline = lifeline();
        if (i + 1 == blocks_.size()) {
            // The last block is the slowest: the row is whole when it lands.
            move.onComplete = [this](engine::DisplayObject&) {
                savePicture();
                s_.timers.performWithDelay(K_TIMERS, K_FINALE_DELAY, [this](const engine::TimerEvent&) { finale(); }, 1,
                                           lifeline());
            };
        }
        s_.transitions.to(K_TWEENS, block, std::move(move));
    }
}

// Reveals the perfect line and the points together. The tween changes no property of perfect_ and
// serves as a second wait, so they appear at about 500 + 500 = 1000. Without the bonus this is not
// scheduled and the points stay transparent too.
void GameOverPopUpScene::schedulePerfectLine() {
    s_.timers.performWithDelay(K_TIMERS, K_PERFECT_DELAY, [this](const engine::TimerEvent&) {
        engine::TweenParams step;
        step.time = K_PERFECT_STEP;
        step.lifeline = lifeline();
        step.onComplete = [this](engine::DisplayObject&) {
            perfect_->alpha = 1;
            points_->alpha = 1;
        };
        s_.transitions.to(K_TWEENS, perfect_, std::move(step));
    }, 1, lifeline());
}

// Runs once the tiles have landed, since the picture must show the finished row. A failed encoding
// or write leaves pictureSaved_ false, and the win sequence goes on with the live tiles.
void GameOverPopUpScene::savePicture() {
    const auto png = s_.kit.display.encodePng(*row_);
    pictureSaved_ = png && s_.files.write(engine::Directory::Caches, K_PICTURE_FILE, *png);
    if (!pictureSaved_) s_.log.info(std::string("could not write ") + K_PICTURE_FILE + ": the row stays as it is");
}

std::shared_ptr<engine::Image> GameOverPopUpScene::loadPicture() {
    if (!pictureSaved_) return nullptr;
    const auto png = s_.files.read(engine::Directory::Caches, K_PICTURE_FILE);
    if (!png || !engine::sdl::decodesAsPng(*png)) {
        s_.log.info(std::string("could not read back ") + K_PICTURE_FILE + ": the row stays as it is");
        return nullptr;
    }
    return engine::Image::fromPng(*png, row_->contentWidth(), row_->contentHeight());
}

void GameOverPopUpScene::finale() {
    const engine::Display& d = s_.kit.display;
    const double rowY = places_.empty() ? d.contentCenterY() : places_.front().y;
    // Only the picture shakes; without one, the tiles stay in view and the rest of the sequence
    // runs the same.
    if (auto picture = loadPicture()) {
        picture->x = d.contentCenterX() - 3;
        picture->y = rowY + 1;
        picture->name = "winPicture";
        view().insert(picture);
        row_->isVisible = false;
        shake(picture);
    }
    // Any other type, such as the fallback "none", would show up as literal text, so it is hidden.
    const bool glyph = separatorIndex_ != 0 && (separatorType_ == " " || separatorType_ == "-");
    separator_->alpha = glyph ? 1 : 0;
    s_.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_WINNING_SCREEN);

    // Coins start at 150, 300, 450 and so on. A coin needs 300 + 300 to finish, so several are
    // under way at once.
    for (size_t i = 0; i < coins_.size(); ++i) {
        s_.timers.performWithDelay(K_TIMERS, K_COIN_INTERVAL * static_cast<int64_t>(i + 1),
                                   [this, i](const engine::TimerEvent&) { launchCoin(i); }, 1, lifeline());
    }
    if (earnsMedal(wordAchieved_)) dropMedal();

    engine::TweenParams rise;
    rise.y = 0.85 * d.contentHeight();
    rise.easing = engine::easing::outBack;
    rise.lifeline = lifeline();
    s_.transitions.to(K_TWEENS, next_, std::move(rise));
}

// Keeps swing going for 700, about 14 turns of 50, then ends it and sets the picture straight. The
// timer holds the picture weakly and so does not keep it alive.
void GameOverPopUpScene::shake(const std::shared_ptr<engine::Image>& picture) {
    shaking_ = true;
    swing(picture, true, true);
    std::weak_ptr<engine::Image> weak = picture;
    s_.plainTimers.performWithDelay(K_SHAKE_TIME, [this, weak](const engine::TimerEvent&) {
        shaking_ = false;
        s_.plainTransitions.cancel(swing_);
        if (auto p = weak.lock()) p->rotation = 0;
    }, 1, lifeline());
}

// Each finished turn starts the opposite one, so the shake is a chain that ends when shaking_ is
// false or the picture is gone. The two sides differ: 1 one way, -2 the other.
void GameOverPopUpScene::swing(const std::weak_ptr<engine::Image>& picture, bool toTheRight, bool first) {
    auto target = picture.lock();
    if (!shaking_ || !target) return;
    engine::TweenParams turn;
    turn.rotation = toTheRight ? K_SWING_RIGHT : K_SWING_LEFT;
    turn.time = K_SWING_TIME;
    turn.easing = toTheRight && !first ? engine::easing::outExpo : engine::easing::inExpo;
    turn.lifeline = lifeline();
    turn.onComplete = [this, picture, toTheRight](engine::DisplayObject&) { swing(picture, !toTheRight, false); };
    swing_ = s_.plainTransitions.to(target, std::move(turn));
}

void GameOverPopUpScene::launchCoin(size_t index) {
    auto coin = coins_[index];
    // A coin beyond the last tile starts from the last tile's place: with 4 tiles, the fifth coin
    // shares the place of the fourth. With no tiles it starts at the top middle.
    const engine::Point from = places_.empty() ? engine::Point{s_.kit.display.contentCenterX(), 0}
                                               : places_[std::min(index, places_.size() - 1)];
    coin->x = from.x;
    coin->y = from.y;
    coin->alpha = 1;
    engine::TweenParams drop;
    drop.y = from.y + K_COIN_DROP;
    drop.time = K_COIN_DROP_TIME;
    drop.easing = engine::easing::outBack;
    drop.lifeline = lifeline();
    drop.onComplete = [this, coin](engine::DisplayObject&) {
        engine::TweenParams flight;
        flight.time = K_COIN_FLIGHT_TIME;
        flight.lifeline = lifeline();
        flight.onComplete = [](engine::DisplayObject& flown) { flown.alpha = 0; };
        // The score picture is not this scene's own and may be absent or off the stage by now. The
        // flight then has no target: the coin waits where it dropped and vanishes after the same
        // time.
        if (starPoint_ && starPoint_->scoreImage && starPoint_->scoreImage->stage()) {
            const engine::Point target = view().contentToLocal(starPoint_->scoreImage->contentBounds().center());
            flight.x = target.x;
            flight.y = target.y;
        }
        s_.transitions.to(K_TWEENS, coin, std::move(flight));
    };
    s_.transitions.to(K_TWEENS, coin, std::move(drop));
}

void GameOverPopUpScene::dropMedal() {
    const double rowY = places_.empty() ? s_.kit.display.contentCenterY() : places_.front().y;
    medal_->x = s_.kit.display.contentCenterX();
    medal_->y = rowY;
    medal_->alpha = 1;
    s_.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_DISPLAYING_BADGE);
    engine::TweenParams drop;
    drop.y = rowY + 1.5 * K_MEDAL_HEIGHT;
    drop.time = K_MEDAL_DROP_TIME;
    drop.easing = engine::easing::outBack;
    drop.lifeline = lifeline();
    s_.transitions.to(K_TWEENS, medal_, std::move(drop));
}

void GameOverPopUpScene::show(const engine::SceneEvent& event) {
    // Logged and noted on each call, whatever the phase; what follows the phase check runs once,
    // until hide or Next clears shown_.
    s_.analytics.logEvent(K_SCREEN_EVENT);
    s_.errorState.currentErrorScene = K_ERROR_SCENE;
    if (event.phase != engine::ScenePhase::did || shown_ || !next_) return;
    engine::TweenParams fade;
    fade.time = K_TITLE_FADE;
    fade.lifeline = lifeline();
    s_.transitions.fadeIn(K_TWEENS, title_, std::move(fade));
    parent_ = event.parent;
    if (entry_) {
        engine::TweenParams slide;
        slide.x = s_.kit.display.contentCenterX();
        slide.time = K_ENTRY_SLIDE;
        slide.easing = engine::easing::outElastic;
        slide.lifeline = lifeline();
        s_.transitions.to(K_TWEENS, entry_, std::move(slide));
    }
    // The delay equals the entry's slide time, so taps count from about when the entry reaches the
    // centre. It runs on its own and does not wait for finale.
    s_.timers.performWithDelay(K_TIMERS, K_ARMING_DELAY, [this](const engine::TimerEvent&) { arm(); }, 1, lifeline());
    shown_ = true;
}

void GameOverPopUpScene::arm() {
    // Next is never unlocked again: one tap per overlay.
    s_.securedListeners.applySecuredListener(next_, "tap", false, [this](const engine::TapEvent&) { onNext(); });
    // An entry without content gets no listener and so cannot open the store page.
    if (entry_ && entry_->hasContent())
        s_.securedListeners.applySecuredListener(entry_, "tap", false, [this](const engine::TapEvent&) { onEntry(); });
}

void GameOverPopUpScene::onNext() {
    s_.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_TOUCHING_BUTTON);
    // The work waits for the bubble animation to end. By then the play screen may be gone: parent_
    // is held weakly, a null parent makes the cast null, and the host call is skipped. The host is
    // told before the overlay is hidden.
    s_.animations.performAnimation(shell::AnimationProvider::K_BUBBLES,
                                   {.displayObject = next_, .time = K_BUBBLE_TIME, .lifeline = lifeline()}, [this] {
                                       auto parent = parent_.lock();
                                       if (auto* host = dynamic_cast<WinOverlayHost*>(parent.get());
                                           host && !parent->isDestroyed())
                                           host->isGameOverSceneHidden();
                                       // Unless the play screen has put another overlay in its place.
                                       if (!isDestroyed())
                                           s_.scenes.hideOverlay({.effect = engine::SceneEffect::slideUp, .time = K_HIDE_TIME});
                                       shown_ = false;
                                   });
}

void GameOverPopUpScene::onEntry() {
    // Read again at the tap, since an earlier tap may have set it to 0 after the entry was built.
    const auto ads = s_.config.doGetProp(shell::GameConfigHelper::K_PROPERTY_ADS);
    if (ads.value_or(1) == 0) return;
    s_.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_TOUCHING_BUTTON);
    s_.animations.performAnimation(shell::AnimationProvider::K_BUBBLES,
                                   {.displayObject = entry_, .time = K_BUBBLE_TIME, .lifeline = lifeline()}, [this] {
                                       s_.system.openUrl(s_.promotedStoreUrl);
                                       // Makes the offer a single one: a further tap returns
                                       // early, and buildLayers leaves the entry out while the
                                       // property reads 0.
                                       s_.config.doSetProp(shell::GameConfigHelper::K_PROPERTY_ADS, 0);
                                       s_.securedListeners.unlockManually(entry_);
                                   });
}

void GameOverPopUpScene::hide(const engine::SceneEvent& event) {
    if (event.phase != engine::ScenePhase::did) return;
    // Stops what is still pending under this scene's timer tag, such as coins not yet launched.
    // The shake's timer is not started under that tag and is bound to the lifeline instead.
    s_.timers.stopCurrentTimersForScene(K_TIMERS);
    shown_ = false;
}

}  // namespace play

#include "game/menus/CreditsScene.h"

#include "game/shell/FontUtils.h"
#include "game/shell/SceneNames.h"
#include "game/shell/SceneParams.h"

#include <algorithm>
#include <numeric>

namespace menus {

namespace {

using shell::FontUtils::gameFont_bold;
using shell::FontUtils::gameFont_light;

constexpr double kHeadingX = 20;
constexpr double kShadowDrop = 2;
constexpr double kShadowAlpha = 0.1;
constexpr double kSubWidth = 120;
constexpr int64_t kBubbleTime = 500;
constexpr int64_t kBackDelay = 500;
// The column's room at the bottom of the screen, and the least space between two entries.
constexpr double kBottomMargin = 12;
constexpr double kMinGap = 4;

std::string indexed(const char* prefix, int n) { return prefix + std::to_string(n); }

// A left-aligned black text whose left edge is at x, with its shadow behind it.
void addShadowedText(engine::Group& group, const engine::Display& display, engine::TextOptions options, double x,
                     double centreY) {
    for (const bool shadow : {true, false}) {
        auto text = group.insert(display.newText(options));
        text->fill = engine::Color::black();
        text->anchorX = 0;
        text->x = x;
        text->y = centreY + (shadow ? kShadowDrop : 0);
        if (shadow) text->alpha = kShadowAlpha;
    }
}

}  // namespace

void CreditsScene::create(const engine::SceneEvent&) {
    auto page = view().insert(s_.display.newGroup());
    auto heading = page->insert(makeHeading());
    for (int n = 1; n <= K_ENTRY_COUNT; ++n) {
        const Entry entry{s_.localization.getText(indexed("credit.right.title.", n)),
                          s_.localization.getText(indexed("credit.right.sub.title.", n))};
        auto view = page->insert(makeEntry(entry));
        view->name = indexed("creditEntry", n);
        entryViews_[n - 1] = view;
    }
    placeColumn(heading->x + heading->contentWidth());
    back_ = MenuParts::backButton(s_.display, s_.theme);
    page->insert(back_.group);
}

std::shared_ptr<engine::Group> CreditsScene::makeHeading() const {
    const double h = s_.display.contentHeight();
    auto heading = s_.display.newGroup();
    heading->name = "creditHeading";
    heading->x = kHeadingX;
    addShadowedText(*heading, s_.display,
                    {.text = s_.localization.getText("credit.left.title"), .font = gameFont_bold, .fontSize = 13}, -5,
                    0.2 * h);
    addShadowedText(*heading, s_.display,
                    {.text = s_.localization.getText("credit.left.sub.title"), .font = gameFont_light, .fontSize = 10},
                    -5, 0.23 * h);
    return heading;
}

std::shared_ptr<engine::Group> CreditsScene::makeEntry(const Entry& entry) const {
    auto group = s_.display.newGroup();
    auto marker = group->insert(s_.display.newRect(1, 2));
    marker->fill = engine::Color::black();
    auto name = group->insert(s_.display.newText({.text = entry.name, .font = gameFont_bold, .fontSize = 13}));
    auto sub = group->insert(
        s_.display.newText({.text = entry.sub, .font = gameFont_light, .fontSize = 11, .width = kSubWidth}));
    for (const auto& text : {name, sub}) {
        text->fill = engine::Color::black();
        text->anchorX = text->anchorY = 0;
    }
    sub->y = name->height();
    return group;
}

// Each entry steps down to the next by one and a half times its own height, from 20 % of the
// screen's height. A sub line may wrap, so entries differ in height and the seven may not fit a
// short screen at that rhythm: the gaps between them then shrink alike, down to a few units,
// so that the last one still ends above the bottom. An entry never covers the one before it.
void CreditsScene::placeColumn(double x) {
    const double top = 0.2 * s_.display.contentHeight();
    const double bottom = s_.display.contentHeight() - kBottomMargin;
    std::array<double, K_ENTRY_COUNT> heights{};
    std::transform(entryViews_.begin(), entryViews_.end(), heights.begin(),
                   [](const auto& view) { return view->contentHeight(); });
    const double stacked = std::accumulate(heights.begin(), heights.end(), 0.0);
    const double naturalGaps = 0.5 * (stacked - heights.back());
    const double room = bottom - top - stacked;
    const double shrink = naturalGaps > room ? std::max(room, 0.0) / naturalGaps : 1.0;
    double y = top;
    for (int i = 0; i < K_ENTRY_COUNT; ++i) {
        entryViews_[i]->x = x;
        entryViews_[i]->y = y;
        y += heights[i] + std::max(kMinGap, 0.5 * heights[i] * shrink);
    }
}

void CreditsScene::show(const engine::SceneEvent& event) {
    s_.errorState.currentErrorScene = "credit";
    if (event.phase != engine::ScenePhase::did || entered_) return;
    s_.securedListeners.applySecuredListener(back_.hitArea, "tap", false,
                                             [this](const engine::TapEvent&) { onBack(); });
    entered_ = true;
}

void CreditsScene::onBack() {
    s_.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_TOUCHING_BUTTON);
    s_.animations.performAnimation(shell::AnimationProvider::K_BUBBLES,
                                   {.displayObject = back_.image, .time = kBubbleTime, .lifeline = lifeline()});
    s_.timers.performWithDelay(
        shell::SharedTimerManager::K_SCENE_MORE_GAME, kBackDelay,
        [this](const engine::TimerEvent&) {
            s_.scenes.gotoScene(shell::SceneNames::K_SETTING,
                                {.params = shell::HomeSceneParams{.sceneName = shell::SceneNames::K_CREDITS}});
        },
        1, lifeline());
    s_.securedListeners.unlockManually(back_.hitArea);
}

void CreditsScene::destroy(const engine::SceneEvent&) {
    s_.timers.stopCurrentTimersForScene(shell::SharedTimerManager::K_SCENE_CREDIT);
    entered_ = false;
}

}  // namespace menus

/*
 * Shows the language list as an overlay above the scene that opened it and reports the pick back
 * to that scene. create builds the backdrop, the clipped box, the arrow and the entries from the
 * overlay's params, and show keeps the parent for later. A tap on an entry stores the mode,
 * redraws the entries, asks the parent to reload and closes the overlay after a delay; the arrow
 * only closes it. busy_ lets one pick through until the scene is hidden.
 */
#include "game/menus/LanguageScene.h"

#include "game/shell/FontUtils.h"

namespace menus {

using shell::FontUtils::gameFont_bold;
using shell::FontUtils::gameFont_light;
using shell::ThemeManager;

namespace {

// Centred on the screen, the backdrop reaches an eighth of the height past the top and bottom
// edges.
constexpr double kBackdropHeightShare = 1.25;
constexpr float kBackdropAlpha = 0.95f;
constexpr double kBoxHeightShare = 0.2;
// With the box 0.2 of the height tall, its bottom edge ends 0.05 of the height above yLanguage.
constexpr double kBoxLift = 0.25;  // the box's top stands this share of the height above yLanguage
constexpr double kArrowSize = 18;
constexpr double kArrowDrop = 18;  // below the box's top
constexpr double kEntryHeight = 30;
constexpr double kEntrySize = 20;
constexpr double kFirstEntryDrop = 50, kEntryStep = 30;

}  // namespace

void LanguageScene::create(const engine::SceneEvent& event) {
    if (const auto* params = event.paramsAs<shell::LanguageOverlayParams>()) params_ = *params;
    const engine::Display& d = s_.display;
    const double width = d.contentWidth(), height = d.contentHeight();

    auto backdrop = view().insert(d.newRect(width, kBackdropHeightShare * height));
    backdrop->name = "languageBackdrop";
    backdrop->x = d.contentCenterX();
    backdrop->y = d.contentCenterY();
    backdrop->fill = s_.theme.getColor(ThemeManager::K_BG).withAlpha(kBackdropAlpha);

    // The list's box clips what it holds; children stand around its centre.
    const double boxHeight = kBoxHeightShare * height;
    auto box = view().insert(d.newContainer(width, boxHeight));
    box->name = "languageBox";
    box->x = d.contentCenterX();
    // y is the box's centre, hence the added half height: at height 480 and yLanguage 300 the top
    // is at 180, the centre at 228 and the bottom at 276.
    box->y = params_.yLanguage - kBoxLift * height + boxHeight / 2;
    // Children use the box's own coordinates, so its top edge is at minus half its height, -48 at
    // height 480.
    const double top = -boxHeight / 2;

    arrow_ = d.newImage(K_ARROW_PICTURE, kArrowSize, kArrowSize);
    // Without the picture there is no arrow and no close tap, but the entries still work and a
    // pick still closes the list.
    if (arrow_) {
        box->insert(arrow_);
        arrow_->name = "languageClose";
        arrow_->rotation = 270;
        arrow_->y = top + kArrowDrop;
        arrow_->fill = s_.theme.getColor(ThemeManager::K_GAME_PLAYGROUN_BUTTON_BACK);
        s_.securedListeners.applySecuredListener(arrow_, "tap", false, [this](const engine::TapEvent&) { onCloseTap(); });
    }
    // Entry positions count down from the top edge: index 0 at 50, index 1 at 80.
    for (size_t i = 0; i < K_CHOICES.size(); ++i) {
        entries_[i] = makeEntry(*box, K_CHOICES[i], top + kFirstEntryDrop + static_cast<double>(i) * kEntryStep);
    }
}

std::shared_ptr<engine::Text> LanguageScene::makeEntry(engine::Group& box, const Choice& choice, double y) {
    const bool inUse = params_.currentLanguage == choice.name;
    auto text = box.insert(s_.display.newText({.text = choice.name,
                                               .font = inUse ? gameFont_bold : gameFont_light,
                                               .fontSize = kEntrySize,
                                               .width = s_.display.contentWidth(),
                                               .height = kEntryHeight,
                                               .align = engine::TextAlign::center}));
    text->name = std::string("language.") + choice.mode;
    text->y = y;
    text->fill = s_.theme.getColor(inUse ? ThemeManager::K_GAME_PLAYGROUN_WORD_NUMBER
                                         : ThemeManager::K_GAME_PLAYGROUN_BUTTON_BACK);
    // The listener sits on the text itself, so it holds the text weakly rather than keeping its
    // own target alive.
    std::weak_ptr<engine::Text> weak = text;
    s_.securedListeners.applySecuredListener(text, "tap", false, [this, weak, choice](const engine::TapEvent&) {
        if (auto tapped = weak.lock()) onEntryTap(tapped, choice);
    });
    return text;
}

void LanguageScene::show(const engine::SceneEvent& event) {
    // An event without a parent leaves the one already kept in place.
    if (event.parent) parent_ = event.parent;
}

void LanguageScene::hide(const engine::SceneEvent&) { busy_ = false; }

// Destruction can come before the closing timer, which is tied to this scene's lifeline, so the
// focus taken by a pick is given back here too.
void LanguageScene::destroy(const engine::SceneEvent&) { s_.display.stage().setFocus(nullptr); }

std::shared_ptr<engine::Text> LanguageScene::entry(const std::string& name) const {
    for (size_t i = 0; i < K_CHOICES.size(); ++i)
        if (name == K_CHOICES[i].name) return entries_[i];
    return nullptr;
}

// Swaps an entry's look by hiding the original and placing a copy at the same spot. The copy gets
// no tap listener, and entries_ goes on pointing at the hidden original.
void LanguageScene::redrawAs(const std::shared_ptr<engine::Text>& original, const char* font, engine::Color color,
                             const char* name) {
    original->isVisible = false;
    auto copy = original->parent()->insert(s_.display.newText({.text = original->text(),
                                                               .font = font,
                                                               .fontSize = original->fontSize(),
                                                               .width = original->boxWidth(),
                                                               .height = original->boxHeight(),
                                                               .align = original->align()}));
    copy->name = name;
    copy->x = original->x;
    copy->y = original->y;
    copy->fill = color;
}

void LanguageScene::onEntryTap(const std::shared_ptr<engine::Text>& tapped, const Choice& choice) {
    // The sound comes before the busy check, so a repeated tap is heard even though it changes
    // nothing.
    s_.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_TOUCHING_BUTTON);
    if (busy_) return;
    busy_ = true;
    s_.display.stage().setFocus(tapped.get());
    // Stored before the parent's reload calls below, so that whatever they read from the shared
    // selection is already the new mode.
    s_.selection.modeSelected = choice.mode;
    std::string picked = params_.currentLanguage;
    // Picking the language in use skips the redraw, but the parent is still reloaded and the list
    // still closes.
    if (choice.name != params_.currentLanguage) {
        picked = choice.name;
        auto inUse = entry(params_.currentLanguage);
        redrawAs(tapped, gameFont_bold, engine::Color::black(), "languagePicked");
        // Null when the current language matches none of the choices; then only the tapped entry
        // changes.
        if (inUse) {
            redrawAs(inUse, gameFont_light, s_.theme.getColor(ThemeManager::K_GAME_PLAYGROUN_BUTTON_BACK),
                     "languageLeft");
        }
    }
    // A parent that is gone, or is no LanguageOverlayParent, is passed over and the list closes
    // all the same.
    if (auto parent = std::dynamic_pointer_cast<shell::LanguageOverlayParent>(parent_.lock())) {
        parent->reloadLanguage(picked);
        parent->reloadPlayButton();
        parent->reloadHelp();
    }
    closeAfter(K_PICK_CLOSE_DELAY);
}

void LanguageScene::onCloseTap() {
    s_.sound.dispatchSoundWithKey(shell::SoundDispatcher::SOUND_TOUCHING_BUTTON);
    s_.animations.performAnimation(shell::AnimationProvider::K_BOUNCING,
                                   {.displayObject = arrow_, .lifeline = lifeline()});
    closeAfter(K_ARROW_CLOSE_DELAY);
}

// The lifeline stops the timer from reaching a scene that is gone. The focus is released only once
// hiding has been asked for, so after a pick it stays on the tapped entry through the whole delay.
void LanguageScene::closeAfter(int64_t delay) {
    s_.timers.performWithDelay(
        shell::SharedTimerManager::K_SCENE_LANGUAGE, delay,
        [this](const engine::TimerEvent&) {
            s_.scenes.hideOverlay({.effect = engine::SceneEffect::fade, .time = K_FADE_TIME});
            s_.display.stage().setFocus(nullptr);
        },
        1, lifeline());
}

}  // namespace menus

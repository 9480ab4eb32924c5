/*
 * Draws a spinner and a timed message banner on the stage's system layer, above which the game has
 * no part in their upkeep. The spinner is built once and hidden, then a repeating timer compares
 * it with the system's indicator flag and changes its own pace when the flag flips. A banner is
 * built for each message and removed by a one-shot timer.
 */
#include "engine/desktop/SystemOverlays.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr int kSpinnerDots = 8;
constexpr double kSpinnerRadius = 14;
// 360 / 8 / 4 = 11.25 degrees, so a full turn takes 32 frames.
constexpr double kDegreesPerFrame = 360.0 / kSpinnerDots / 4;  // one dot every four frames

}  // namespace

SystemOverlays::SystemOverlays(Engine& engine, const System& system, std::string font)
    : engine_(engine), system_(system), font_(std::move(font)) {
    // The spinner has to exist before the timer starts, since onFrame() uses it unchecked.
    buildSpinner();
    watchIndicator(kIndicatorCheckMs);
}

SystemOverlays::~SystemOverlays() {
    lifeline_.cut();
    frameTimer_.cancel();
    bannerTimer_.cancel();
    if (spinner_) spinner_->removeSelf();
    if (banner_) banner_->removeSelf();
}

void SystemOverlays::buildSpinner() {
    const Display& display = engine_.display();
    spinner_ = display.newGroup();
    spinner_->name = "system.spinner";
    auto backdrop = spinner_->insert(display.newRoundedRect(56, 56, 12));
    backdrop->fill = Color{0.1f, 0.12f, 0.16f, 0.75f};
    for (int i = 0; i < kSpinnerDots; ++i) {
        const double angle = 2 * std::numbers::pi * i / kSpinnerDots;
        auto dot = spinner_->insert(display.newRoundedRect(6, 6, 3));
        dot->x = kSpinnerRadius * std::cos(angle);
        dot->y = kSpinnerRadius * std::sin(angle);
        // The opacity runs from 0.25 for the first dot to 1.0 for the last.
        dot->alpha = 0.25 + 0.75 * i / (kSpinnerDots - 1);  // a fading tail shows the turn
    }
    spinner_->x = display.contentCenterX();
    spinner_->y = display.contentCenterY();
    // Hidden at first, to agree with the slower checking pace the constructor starts with.
    spinner_->isVisible = false;
    engine_.stage().systemLayer().insert(spinner_);
}

void SystemOverlays::watchIndicator(int64_t everyMs) {
    // Cancelled first so that one timer at most drives the spinner; two would turn it too fast.
    frameTimer_.cancel();
    frameTimer_ = engine_.timers().performWithDelay(everyMs, [this](const TimerEvent&) { onFrame(); }, -1,
                                                    lifeline_.ref());
}

void SystemOverlays::onFrame() {
    const bool on = system_.isActivityIndicatorOn();
    // The remainder keeps the angle below 360: 348.75 + 11.25 wraps to 0.
    if (on) spinner_->rotation = std::fmod(spinner_->rotation + kDegreesPerFrame, 360.0);
    // Past this point the flag has just changed, so the timer is replaced only on a switch and not
    // at each tick.
    if (on == spinner_->isVisible) return;
    spinner_->isVisible = on;
    watchIndicator(on ? Engine::kFrameMs : kIndicatorCheckMs);  // every frame only while it turns
}

void SystemOverlays::showBanner(const std::string& message) {
    // Without this, the timer of the previous banner would take the new one down early.
    bannerTimer_.cancel();
    if (banner_) banner_->removeSelf();
    const Display& display = engine_.display();
    banner_ = display.newGroup();
    banner_->name = "system.banner";
    // On content 320 wide the body is 296 and the text 280, which leaves margins of 12 and 8 on
    // each side.
    const double width = display.contentWidth() - 24;
    auto body = banner_->insert(display.newRoundedRect(width, 40, 10));
    body->fill = Color{0.1f, 0.12f, 0.16f, 0.9f};
    auto text = banner_->insert(
        display.newText({.text = message, .font = font_, .fontSize = 15, .width = width - 16,
                         .align = TextAlign::center}));
    text->name = "system.banner.text";
    banner_->x = display.contentCenterX();
    banner_->y = 34;
    engine_.stage().systemLayer().insert(banner_);
    bannerTimer_ = engine_.timers().performWithDelay(
        kBannerMs,
        [this](const TimerEvent&) {
            if (banner_) banner_->removeSelf();
            // Cleared so that neither the destructor nor the next banner removes the same group
            // again.
            banner_.reset();
        },
        1, lifeline_.ref());
}

}  // namespace engine

#pragma once
// What the desktop draws over every screen on the platform's behalf: the busy spinner while
// the activity indicator is on, and a short banner when the game network unlocks something.
// Both live in the stage's system layer, above scenes and overlays, and take no touches.
// They run on the engine's own timers rather than on transitions, so that a screen that
// cancels every transition cannot freeze them. While the spinner is hidden the indicator is
// looked at a few times a second rather than every frame, so that an idle screen stays idle.
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/platform/System.h"

namespace engine {

class SystemOverlays {
public:
    // font: a registered font for the banner's text.
    SystemOverlays(Engine& engine, const System& system, std::string font);
    ~SystemOverlays();
    SystemOverlays(const SystemOverlays&) = delete;
    SystemOverlays& operator=(const SystemOverlays&) = delete;

    // Shows message at the top of the screen for a few seconds; a newer one replaces it.
    void showBanner(const std::string& message);

    static constexpr int64_t kBannerMs = 2500;
    // How often the indicator is looked at while the spinner is hidden: each look wakes an
    // idle window, and a wait shorter than this shows no spinner, which is no loss.
    static constexpr int64_t kIndicatorCheckMs = 250;

private:
    void buildSpinner();
    void watchIndicator(int64_t everyMs);
    void onFrame();

    Engine& engine_;
    const System& system_;
    std::string font_;
    Lifeline lifeline_;
    std::shared_ptr<Group> spinner_;
    std::shared_ptr<Group> banner_;
    TimerHandle frameTimer_;
    TimerHandle bannerTimer_;
};

}  // namespace engine

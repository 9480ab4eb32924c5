#pragma once
// The credits: a heading on the left, a column of seven entries (a name over a line about it)
// to its right, and the back arrow to the settings screen. Every text follows the device
// language, whatever language the game is played in.
//
// The back key is not this screen's: the settings screen's handler stays in force, so it leads
// straight to more games or home. Going back by the arrow leaves this screen alive and hidden;
// entered again, it shows as it was, its arrow armed once.
#include "engine/display/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/ErrorStateTrackingHelper.h"
#include "game/menus/MenuParts.h"
#include "game/shell/AnimationProvider.h"
#include "game/shell/EventListenerUtils.h"
#include "game/shell/SharedLocalization.h"
#include "game/shell/SharedTimerManager.h"
#include "game/shell/SoundDispatcher.h"
#include "game/shell/ThemeManager.h"

#include <array>
#include <memory>
#include <string>

namespace menus {

class CreditsScene : public engine::Scene {
public:
    struct Services {
        engine::SceneManager& scenes;
        const engine::Display& display;
        const shell::ThemeManager& theme;
        const shell::SharedLocalization& localization;
        shell::SoundDispatcher& sound;
        shell::AnimationProvider& animations;
        shell::SharedTimerManager& timers;
        shell::EventListenerUtils& securedListeners;
        core::ErrorStateTrackingHelper& errorState;
    };

    static constexpr int K_ENTRY_COUNT = 7;

    struct Entry {
        std::string name;
        std::string sub;
    };

    explicit CreditsScene(Services services) : s_(services) {}

    void create(const engine::SceneEvent& event) override;
    void show(const engine::SceneEvent& event) override;
    void destroy(const engine::SceneEvent& event) override;

    // The entry groups, top to bottom (each named "creditEntry<N>"): a marker, the name, the sub.
    const std::array<std::shared_ptr<engine::Group>, K_ENTRY_COUNT>& entryViews() const { return entryViews_; }

private:
    std::shared_ptr<engine::Group> makeHeading() const;
    std::shared_ptr<engine::Group> makeEntry(const Entry& entry) const;
    // Places the entries one under the other from 20 % of the screen's height; see the .cpp.
    void placeColumn(double x);
    void onBack();

    Services s_;
    std::array<std::shared_ptr<engine::Group>, K_ENTRY_COUNT> entryViews_{};
    BackButton back_{};
    bool entered_ = false;
};

}  // namespace menus

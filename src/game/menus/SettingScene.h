#pragma once
// The settings: the back arrow and five rows, one under the other: four switches (sound
// effects, music, reminders, tutorial), each kept under its key of "userdefault.txt", and the
// link to the credits. Every text follows the device language, not the game's.
//
// On its first show the screen removes the one before, lets its rows rise one after the other
// and arms their taps at 1700 ms; its back-key handler is set at once. Going to the credits
// leaves it alive and hidden: shown again, it keeps its rows, their taps and its handler as
// they were, and does none of that entry work again.
#include "engine/display/Display.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Timers.h"
#include "game/core/ErrorStateTrackingHelper.h"
#include "game/menus/MenuParts.h"
#include "game/menus/SettingViewBuilder.h"
#include "game/online/MoreGameServices.h"
#include "game/online/NotificationSchedulerHelper.h"
#include "game/shell/AnimationProvider.h"
#include "game/shell/BackNavigationUtils.h"
#include "game/shell/EventListenerUtils.h"
#include "game/shell/GameConfigHelper.h"
#include "game/shell/SharedLocalization.h"
#include "game/shell/SharedTimerManager.h"
#include "game/shell/SoundDispatcher.h"
#include "game/shell/SoundUtils.h"
#include "game/shell/ThemeManager.h"

#include <array>
#include <memory>

namespace menus {

class SettingScene : public engine::Scene {
public:
    struct Services {
        engine::SceneManager& scenes;
        engine::Display& display;
        engine::Timers& frameTimers;  // the scale resets, filed under no key
        const shell::ThemeManager& theme;
        const shell::SharedLocalization& localization;
        shell::GameConfigHelper& config;
        shell::SoundDispatcher& sound;
        shell::SoundUtils& music;
        online::NotificationSchedulerHelper& reminders;
        online::MoreGameServices& moreGames;
        shell::AnimationProvider& animations;
        shell::SharedTimerManager& timers;
        shell::EventListenerUtils& securedListeners;
        shell::BackNavigationUtils& backNavigation;
        engine::Analytics& analytics;
        core::ErrorStateTrackingHelper& errorState;
    };

    // The four switches, top to bottom.
    enum class Switch { sound, music, reminders, tutorial };
    struct SwitchRow {
        Switch which;
        const char* name;  // of the row's group
        const char* titleKey;
        const char* subtitleKey;
        const char* onKey;
        const char* offKey;
        const char* property;  // its key in "userdefault.txt"
    };
    static const std::array<SwitchRow, 4> K_SWITCHES;
    static constexpr const char* K_CREDITS_ROW = "settingCredits";

    explicit SettingScene(Services services)
        : s_(services), rows_({services.display, services.theme, services.localization}) {}

    void create(const engine::SceneEvent& event) override;
    void show(const engine::SceneEvent& event) override;
    void destroy(const engine::SceneEvent& event) override;

private:
    struct Toggle {
        const SwitchRow* row;
        std::shared_ptr<engine::Group> view;
    };

    // The five rows, top to bottom.
    std::array<std::shared_ptr<engine::Group>, 5> rowViews() const;
    void enter();
    void arm();
    // The bounce every row gives when tapped, its scale set back to 1 a second later.
    void bounce(const std::shared_ptr<engine::Group>& view);
    void onToggle(Toggle& toggle);
    void turnOn(Switch which);
    void turnOff(Switch which);
    void onCredits();
    // To more games when the cross-promotion list's first banner has content, else home.
    void onBack();

    Services s_;
    SettingViewBuilder rows_;
    BackButton back_{};
    std::array<Toggle, 4> toggles_{};
    std::shared_ptr<engine::Group> credits_;
    bool entered_ = false;
};

}  // namespace menus

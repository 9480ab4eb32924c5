#pragma once
// The language list that the home screen shows over itself: the two content languages, the one
// in use in bold, and an arrow that closes the list. A pick sets the content language, asks
// the screen below to store it and redraw its texts, and closes the list 400 ms later; each
// entry and the arrow act on one tap only.
//
// It sets no pop-up flag, so the back key acts as the screen below says (the home screen asks
// its exit question, which takes this overlay's place). Its timers are tied to it: once it is
// gone, its late close does not close whatever shows in its place.
#include "engine/display/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/AnimationProvider.h"
#include "game/shell/EventListenerUtils.h"
#include "game/shell/SceneParams.h"
#include "game/shell/SharedSelectionMode.h"
#include "game/shell/SharedTimerManager.h"
#include "game/shell/SoundDispatcher.h"
#include "game/shell/ThemeManager.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace menus {

class LanguageScene : public engine::Scene {
public:
    struct Choice {
        const char* name;  // each language's own name, as its "home.language" text says
        const char* mode;
    };
    static constexpr std::array<Choice, 2> K_CHOICES = {{
        {"Français", shell::SharedSelectionMode::MODE_FR},
        {"English", shell::SharedSelectionMode::MODE_EN},
    }};
    static constexpr const char* K_ARROW_PICTURE = "assets/ui/menus2/plonkett-back.png";
    static constexpr int64_t K_PICK_CLOSE_DELAY = 400;
    static constexpr int64_t K_ARROW_CLOSE_DELAY = 100;
    static constexpr int64_t K_FADE_TIME = 300;

    struct Services {
        engine::SceneManager& scenes;
        const engine::Display& display;
        const shell::ThemeManager& theme;
        shell::SharedSelectionMode& selection;
        shell::SoundDispatcher& sound;
        shell::AnimationProvider& animations;
        shell::SharedTimerManager& timers;
        shell::EventListenerUtils& securedListeners;
    };

    explicit LanguageScene(Services services) : s_(services) {}

    void create(const engine::SceneEvent& event) override;
    void show(const engine::SceneEvent& event) override;
    void hide(const engine::SceneEvent& event) override;
    void destroy(const engine::SceneEvent& event) override;

    // The entry of a language's name, and the arrow; null before create.
    std::shared_ptr<engine::Text> entry(const std::string& name) const;
    const std::shared_ptr<engine::Image>& closeArrow() const { return arrow_; }

private:
    std::shared_ptr<engine::Text> makeEntry(engine::Group& box, const Choice& choice, double y);
    // A text like the entry, in its place, in another font and colour.
    void redrawAs(const std::shared_ptr<engine::Text>& original, const char* font, engine::Color color,
                  const char* name);
    void onEntryTap(const std::shared_ptr<engine::Text>& tapped, const Choice& choice);
    void onCloseTap();
    void closeAfter(int64_t delay);

    Services s_;
    shell::LanguageOverlayParams params_;
    std::weak_ptr<engine::Scene> parent_;
    std::array<std::shared_ptr<engine::Text>, K_CHOICES.size()> entries_;
    std::shared_ptr<engine::Image> arrow_;
    bool busy_ = false;
};

}  // namespace menus

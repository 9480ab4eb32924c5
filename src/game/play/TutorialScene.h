#pragma once
// The tutorial: seventeen steps over the play screen, each a text beside a picture of the part
// of the play screen it explains, drawn by the play screen's own builders: the tray, the
// answer slots, the coin and clover counters, the joker buttons, a gold star, the category
// banner and a sample word cut into blocks. The next icon moves on a step; the skip text
// closes the tutorial at any step. Closing by either turns the "tutorial" setting off; leaving
// the play screen while it shows closes it without touching the setting.
//
// Pictures are made the first time a step shows them and kept, hidden or shown again by later
// steps, until the overlay closes; all of them belong to the overlay.
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/BlockWordToGuessHelper.h"
#include "game/core/PlayGroundServices.h"
#include "game/core/WordToGuessHelper.h"
#include "game/play/PlayViewKit.h"
#include "game/play/TutorialOverlayParams.h"
#include "game/play/TutorialSceneAnimation.h"
#include "game/shell/AnimationProvider.h"
#include "game/shell/EventListenerUtils.h"
#include "game/shell/GameConfigHelper.h"
#include "game/shell/SharedTimerManager.h"
#include "game/shell/VRKLog.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace play {

class TutorialScene : public engine::Scene {
public:
    static constexpr int K_STEP_COUNT = 17;
    static constexpr const char* K_NEXT_PICTURE = "assets/ui/tutorial/icon-next.png";
    static constexpr const char* K_WELCOME_PICTURE = "assets/ui/tutorial/tutorial-perso-welcome.png";
    static constexpr const char* K_POINTING_PICTURE = "assets/ui/tutorial/tutorial-perso-indication.png";
    static constexpr const char* K_STAR_PICTURE = "assets/ui/menus2/plonkett-button-game-star-gold.png";
    static constexpr int64_t K_REARM_DELAY = 300;
    static constexpr int64_t K_CLOSE_TIME = 300;

    // What a step shows besides the fixed elements.
    enum Picture {
        K_TITLE,
        K_WELCOME_TEXT,
        K_WELCOME,
        K_POINTING,
        K_TRAY,
        K_SLOTS,
        K_SAMPLE_BLOCK,
        K_COIN_COUNTER,
        K_CLOVER_COUNTER,
        K_JOKER_BAR,
        K_SINGLE_JOKER,
        K_STAR,
        K_BANNER,
        K_SAMPLE_WORD,
        K_PICTURE_COUNT
    };

    struct Services {
        engine::SceneManager& scenes;
        PlayViewKit kit;
        shell::GameConfigHelper& config;
        shell::AnimationProvider& animations;
        shell::SharedTimerManager& timers;
        shell::EventListenerUtils& securedListeners;
        // The sample word is a decoy word of the language, cut as the puzzles are.
        core::WordToGuessHelper& words;
        const core::BlockWordToGuessHelper& blocks;
        shell::VRKLog& log;
    };

    explicit TutorialScene(Services services);

    void create(const engine::SceneEvent& event) override;
    void show(const engine::SceneEvent& event) override;
    void hide(const engine::SceneEvent& event) override;

    // The next step, or the close after the last one.
    void didPressNext();

    // 1 to 17 while the tutorial shows; 0 before its first step.
    int currentStep() const { return step_; }

    // The text of each step (no step uses a key numbered 4), and what it shows.
    static const char* stepTextKey(int step);
    static std::vector<Picture> picturesOf(int step);

    // Each picture's name on the display, "tutorial" followed by what it is.
    static const char* pictureName(Picture picture);

private:
    void buildFixedElements();
    void arm();
    void close();
    void runStep(int step);
    void placeStep(int step);

    // The picture, made on first use.
    const std::shared_ptr<engine::Group>& picture(Picture which);
    std::shared_ptr<engine::Group> build(Picture which);
    void drop(Picture which);
    std::shared_ptr<engine::Group> buildTitle();
    std::shared_ptr<engine::Group> buildTray();
    std::shared_ptr<engine::Group> buildSlots();
    std::shared_ptr<engine::Group> buildSampleBlock();
    std::shared_ptr<engine::Group> buildCounters(bool coins);
    std::shared_ptr<engine::Group> buildJokerBar();
    std::shared_ptr<engine::Group> buildSampleWord();
    std::shared_ptr<engine::Group> pictureGroup(const char* file, double width, double height, engine::Point at);
    // The joker button of steps 7 to 10, left of the centre, below the step text.
    void showSingleJoker(int step);

    // The layout of a step: the step text's top, the guide pointing at aim, the skip text.
    void setStepText(int step, double top);
    void aimPointer(engine::Point aim, double rotation, bool mirrored);
    void placeWelcome(double y);
    void placeSkip(bool left);
    void placeNextUnderText();
    engine::Bounds shownBounds(Picture which);

    // The overlay's own view models, made from the word in play at step 2.
    const core::PlayGroundServices& services();
    std::string text(const std::string& key) const;
    std::string language() const;
    // A row of pictures centred across the screen at y, gap apart, in the group.
    void layRow(engine::Group& row, const std::vector<std::shared_ptr<engine::DisplayObject>>& items, double gap,
                double y) const;

    Services s_;
    TutorialSceneAnimation animation_;
    std::optional<TutorialOverlayParams> params_;
    std::optional<core::PlayGroundServices> own_;
    int step_ = 0;
    bool closing_ = false;

    std::shared_ptr<engine::Rect> backdrop_;
    std::shared_ptr<engine::Text> skip_;
    std::shared_ptr<engine::Image> next_;
    std::shared_ptr<engine::Text> stepText_;
    std::array<std::shared_ptr<engine::Group>, K_PICTURE_COUNT> pictures_{};
};

}  // namespace play

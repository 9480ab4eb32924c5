#pragma once
// Stands in for the play screen under its overlays: it shows a word's coin counter and answer
// slots, built by the play screen's own builders, counts the win overlay's calls on it, and
// hands out the parameters each overlay is opened with.
//
//   auto host = apptest::PlayHostScene::enter(game, word, language);
//   game.app.engine.scenes().showOverlay(K_GAME_OVER, {..., .params = host->winParams(20)});
#include "app/support/GameHarness.h"
#include "app/support/RecordingScene.h"
#include "game/core/PlayGroundServices.h"
#include "game/play/PlayGroundViews.h"
#include "game/play/TutorialOverlayParams.h"
#include "game/play/WinOverlayParams.h"
#include "game/shell/SceneNames.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace apptest {

class PlayHostScene : public engine::Scene, public play::WinOverlayHost {
public:
    PlayHostScene(play::PlayViewKit kit, core::GameState1 word, core::GameStates language, std::string category)
        : kit_(kit), word_(std::move(word)), language_(std::move(language)), category_(std::move(category)) {}

    void create(const engine::SceneEvent&) override {
        const auto services = factory();
        const play::PlayGroundViews views(kit_);
        coins = view().insert(views.getPlayerCreditView(services));
        docks = views.getDocksView(services);
        for (auto& dock : docks.docks) view().insert(dock)->alpha = 1;
        if (docks.separator) view().insert(docks.separator);
    }

    void isGameOverSceneHidden() override { ++hiddenCalls; }

    play::WinOverlayParams winParams(int wordAchieved) const { return {coins, docks.docks, word_, wordAchieved}; }
    play::TutorialOverlayParams tutorialParams() const { return {word_, language_, factory(), category_}; }

    // Registers the stand-in under the play screen's name and goes to it; a stand-in entered
    // before is left for the blank screen the game started on and removed first, with its
    // overlay.
    static std::shared_ptr<PlayHostScene> enter(GameHarness& game, const core::GameState1& word,
                                                const core::GameStates& language, const std::string& category = "Fruits") {
        auto& scenes = game.app.engine.scenes();
        if (scenes.getScene(shell::SceneNames::K_PLAYGROUND)) {
            scenes.gotoScene(RecordingScene::K_BLANK);
            scenes.removeScene(shell::SceneNames::K_PLAYGROUND);
        }
        const play::PlayViewKit kit{game.app.engine.display(), game.app.theme, game.app.blockColors,
                                    game.app.device,           game.app.localization, game.app.selection};
        scenes.registerScene(shell::SceneNames::K_PLAYGROUND, [kit, word, language, category] {
            return std::make_shared<PlayHostScene>(kit, word, language, category);
        });
        scenes.gotoScene(shell::SceneNames::K_PLAYGROUND);
        game.advance(100);
        auto host = std::dynamic_pointer_cast<PlayHostScene>(scenes.getScene(shell::SceneNames::K_PLAYGROUND));
        if (!host) throw std::logic_error("the play screen's stand-in did not come");
        return host;
    }

    std::shared_ptr<menus::PlayerCreditView> coins;
    play::DocksViews docks;
    int hiddenCalls = 0;

private:
    core::PlayGroundServices factory() const {
        return core::PlayGroundServices(&word_, &language_, category_, kit_.texts, kit_.language());
    }

    play::PlayViewKit kit_;
    core::GameState1 word_;
    core::GameStates language_;
    std::string category_;
};

}  // namespace apptest

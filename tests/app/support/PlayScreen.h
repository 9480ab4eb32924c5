#pragma once
// The play screen in the whole game, on the small fixture content (tests/fixtures/content/play:
// "cat0001" holds SPADE, TROWEL and WATERING-CAN in English), entered as the category list
// enters it, with recorders standing in for the screens it hands over to:
//
//   apptest::PlayScreen play;              // English, 640x1136, tutorial off
//   play.enter();                          // cat0001, its first word set up as the list does
//   play.advance(2000);                    // the entry animations are over
//   play.tapBlock(play.blockOfSlot(1));
//   play.solve();                          // every word block tapped in slot order
//   play.next();                           // what the win overlay's Next does
#include "app/support/GameHarness.h"
#include "app/support/RecordingScene.h"
#include "game/core/GameState1.h"
#include "game/core/LanguageState.h"
#include "game/play/PlayGroundScene2.h"
#include "game/play/WinOverlayParams.h"
#include "game/shell/SceneNames.h"
#include "game/shell/SceneParams.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace apptest {

// The category list's place: like the list, it removes the screen it was entered from when it
// is made, and notes each entry.
class CategoryListStandIn : public RecordingScene {
public:
    CategoryListStandIn(std::shared_ptr<Log> log, engine::SceneManager& scenes)
        : RecordingScene(std::move(log)), scenes_(scenes) {}
    void create(const engine::SceneEvent&) override {
        const auto previous = scenes_.getSceneName(engine::SceneSlot::previous);
        if (!previous.empty()) scenes_.removeScene(previous);
    }

    static std::shared_ptr<Log> stand(engine::SceneManager& scenes) {
        auto log = std::make_shared<Log>();
        scenes.registerScene(shell::SceneNames::K_CATEGORY_LIST,
                             [log, &scenes] { return std::make_shared<CategoryListStandIn>(log, scenes); });
        return log;
    }

private:
    engine::SceneManager& scenes_;
};

struct PlayOptions {
    std::string device = "iphone-tall";
    std::string language = "en";
    bool tutorial = false;
    uint32_t seed = 7;
    // The game's own category list instead of a stand-in that only notes its entries.
    bool realCategoryList = false;
};

class PlayScreen {
public:
    static constexpr const char* K_CATEGORY = "cat0001";
    static constexpr const char* K_CATEGORY_NAME = "GARDEN TOOLS";

    explicit PlayScreen(PlayOptions options = {})
        : game({.device = options.device,
                .deviceLanguage = options.language,
                .seed = options.seed,
                .contentRoot = std::filesystem::path(QUORVANE_FIXTURE_DIR) / "content" / "play"}),
          language(options.language) {
        auto& scenes = game.app.engine.scenes();
        RecordingScene::stand(scenes, shell::SceneNames::K_HOME);
        game.start();
        // After the start-up has registered the game's screens: these stand in for some.
        if (!options.realCategoryList) categoryList = CategoryListStandIn::stand(scenes);
        winOverlay = RecordingScene::stand(scenes, shell::SceneNames::K_GAME_OVER);
        tutorial = RecordingScene::stand(scenes, shell::SceneNames::K_TUTORIAL);
        game.advance(100);
        game.app.selection.modeSelected = language;
        game.app.config.doSetProp(shell::GameConfigHelper::K_PROPERTY_TUTORIAL, options.tutorial ? 1 : 0);
    }

    std::string categoryPath(const std::string& code = K_CATEGORY) const {
        return core::categoryStatePath(language, code);
    }
    std::string languagePath(const std::string& which = "") const {
        return core::LanguageState::path(which.empty() ? language : which);
    }

    // The category's state file with its first word, as the category list makes it.
    void createCategoryState(const std::string& code = K_CATEGORY) {
        game.app.directories.createDirectory(core::categoryFolder(language, code), core::Directory::Documents);
        if (game.app.fileUtils.doesFileExist(categoryPath(code), core::Directory::Documents)) return;
        core::GameState1 state = core::spawnDefaultGameState1();
        game.app.wordLogic.initStateBlockListForEachCategory(state, code, language);
        game.app.gameStates.saveGameState(state, categoryPath(code));
    }

    // The category's state file holding the given word state instead.
    void writeCategoryState(const core::GameState1& state, const std::string& code = K_CATEGORY) {
        game.app.directories.createDirectory(core::categoryFolder(language, code), core::Directory::Documents);
        game.app.gameStates.saveGameState(state, categoryPath(code));
    }

    // Goes to the play screen from the list's place, as a row tap does.
    void enter(const std::string& code = K_CATEGORY, bool withState = true) {
        if (withState) createCategoryState(code);
        game.app.engine.scenes().gotoScene(shell::SceneNames::K_CATEGORY_LIST);
        game.app.engine.scenes().gotoScene(shell::SceneNames::K_PLAYGROUND,
                                           {.params = shell::PlaySceneParams{K_CATEGORY_NAME, code}});
    }
    // With the game's own list: opens it, taps the category's row (the list makes the
    // category's state the first time) and lets the play screen's entry end.
    void enterFromList(const std::string& code = K_CATEGORY) {
        game.app.engine.scenes().gotoScene(shell::SceneNames::K_CATEGORY_LIST);
        advance(1000);
        tapNamed("category:" + code, 1000);
        if (!onPlayScreen()) throw std::logic_error("the row did not open the play screen");
        advance(3000);
    }
    // Enters and lets the entry animations end.
    void enterAndSettle(const std::string& code = K_CATEGORY) {
        enter(code);
        advance(3000);
    }

    play::PlayGroundScene2& screen() const {
        auto found = std::dynamic_pointer_cast<play::PlayGroundScene2>(
            game.app.engine.scenes().getScene(shell::SceneNames::K_PLAYGROUND));
        if (!found) throw std::logic_error("the play screen is not there");
        return *found;
    }
    bool onPlayScreen() const { return game.currentScene() == shell::SceneNames::K_PLAYGROUND; }
    const core::GameState1& state() const { return screen().gameState(); }
    const std::vector<core::BlockRecord>& records() const { return *state().blockList; }
    const play::TrayBlockView& block(size_t i) const { return *screen().blocks().at(i); }
    const play::DockView& dock(int slot) const { return *screen().docks().at(static_cast<size_t>(slot - 1)); }

    // The index of the word block that belongs in the slot.
    size_t blockOfSlot(int slot) const {
        for (size_t i = 0; i < records().size(); ++i)
            if (records()[i].goodIndex == slot) return i;
        throw std::logic_error("no block belongs in slot " + std::to_string(slot));
    }
    // The index of the first decoy, if any.
    std::optional<size_t> firstDecoy() const {
        for (size_t i = 0; i < records().size(); ++i)
            if (records()[i].goodIndex == -1 && records()[i].blockType != 5) return i;
        return std::nullopt;
    }
    int slots() const { return static_cast<int>(state().guessBlockNumber.value_or(0)); }

    void advance(int64_t ms) { game.advance(ms); }
    void tapBlock(size_t i, int64_t settle = 600) {
        game.headless.tap(block(i));
        advance(settle);
    }
    // Drags the block by its centre to a content point, 5 units an event.
    void dragBlock(size_t i, engine::Point to, int64_t settle = 600) {
        game.headless.dragObject(block(i), to, 5);
        advance(settle);
    }
    void tapNamed(const std::string& name, int64_t settle = 0) {
        auto object = game.headless.find(name);
        if (!object) throw std::logic_error("nothing named " + name);
        game.headless.tap(*object);
        advance(settle);
    }
    void tapJoker(size_t which, int64_t settle = 1000) { tapNamed(play::PlayGroundScene2::K_JOKER_NAMES.at(which), settle); }

    // Every word block still out of its slot tapped in slot order: the slots fill in order.
    void solve() {
        for (int slot = 1; slot <= slots(); ++slot) {
            const size_t i = blockOfSlot(slot);
            if (records()[i].areaIndex != slot) tapBlock(i);
        }
    }
    // The win overlay's Next: it calls the play screen, then slides itself away.
    void next() {
        screen().isGameOverSceneHidden();
        game.app.engine.scenes().hideOverlay({.effect = engine::SceneEffect::slideUp, .time = 500});
        advance(3000);
    }
    const play::WinOverlayParams& lastWin() const {
        return std::any_cast<const play::WinOverlayParams&>(winOverlay->entries.back());
    }

    core::Json file(const std::string& path) const { return game.documentJson(path); }
    // Changes fields of the chosen language's state file, e.g. {{"currentTotalCredits", 345}}.
    void changeLanguageState(const core::Json& fields) {
        auto state = file(languagePath());
        state.merge_patch(fields);
        game.writeDocument(languagePath(), state.dump());
    }

    // The stored files of another game, as this launch finds them after that one was killed.
    void takeDocumentsOf(const PlayScreen& other) {
        for (const auto& [name, text] : other.game.fakes.files.filesIn(engine::Directory::Documents)) {
            for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1))
                game.fakes.files.createDirectory(engine::Directory::Documents, name.substr(0, slash));
            game.writeDocument(name, text);
        }
    }

    GameHarness game;
    std::string language;
    std::shared_ptr<RecordingScene::Log> categoryList, winOverlay, tutorial;
};

}  // namespace apptest

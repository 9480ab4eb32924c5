#pragma once
// The game started onto the home screen, with recorders standing in for the screens home leads
// to, the connectivity probe answered as a test says, and the cross-promotion cache filled by
// hand:
//
//   apptest::HomeWorld home({.device = "ipad"});
//   home.cacheBanners({{"alpha", true}});   // before start: the screen reads it when made
//   home.start();
//   home.game.advance(2000);
#include "app/support/GameHarness.h"
#include "app/support/MoreGameCache.h"
#include "app/support/RecordingScene.h"
#include "game/shell/SceneNames.h"
#include "game/shell/SceneParams.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace apptest {

class HomeWorld {
public:
    struct Banner {
        std::string objectId;
        bool cached;  // its English picture is in the caches directory
    };

    explicit HomeWorld(GameOptions options = {}) : game(std::move(options)) {
        // The folders start-up makes, so that files can be put in them before it runs.
        auto& files = game.fakes.files;
        files.createDirectory(engine::Directory::Documents, "MoreGameData");
        for (const char* folder : {"MoreGameImage", "MoreGameImage/en", "MoreGameImage/fr"})
            files.createDirectory(engine::Directory::Caches, folder);
    }

    void start() {
        game.start();
        auto& scenes = game.app.engine.scenes();
        categoryList = RecordingScene::stand(scenes, shell::SceneNames::K_CATEGORY_LIST);
        moreGames = RecordingScene::stand(scenes, shell::SceneNames::K_MORE_GAME);
        settings = RecordingScene::stand(scenes, shell::SceneNames::K_SETTING);
    }

    // The probe's answer from now on: any answer of the server counts as online.
    void online(bool on, int delayMs = 0) {
        engine::FakeRoute answer;
        answer.delayMs = delayMs;
        if (!on) answer.failure = engine::HttpOutcome::NetworkError;
        game.fakes.http.route(game.app.settings.probeUrl, answer);
    }

    // The switch and the cached list, in stored order, with a picture for the cached ones.
    void cacheBanners(const std::vector<Banner>& banners, bool enable = true) {
        game.writeDocument("MoreGameData/moregameStatus", core::Json::array({{{"Enable", enable}}}).dump());
        core::Json records = core::Json::array();
        for (const Banner& b : banners) {
            records.push_back({{"objectId", b.objectId},
                               {"storeUrl", "https://example.com/" + b.objectId},
                               {"textBanner", "Try " + b.objectId},
                               {"textBannerFr", "Essayez " + b.objectId}});
            if (b.cached) {
                game.fakes.files.write(engine::Directory::Caches, "MoreGameImage/en/" + b.objectId + ".png", picture());
            }
        }
        game.writeDocument("MoreGameData/moregame-data",
                           core::Json{{"lastUpdatedDate", 0}, {"moreGame", records}}.dump());
    }

    // Leaves home for a recorder as that screen would (removing home), and comes back to a
    // fresh home with the parameters that screen sends.
    void comeBackFrom(const std::string& screen, shell::HomeSceneParams params) {
        auto& scenes = game.app.engine.scenes();
        scenes.gotoScene(screen);
        scenes.removeScene(shell::SceneNames::K_HOME);
        scenes.gotoScene(shell::SceneNames::K_HOME, {.params = params});
    }

    std::shared_ptr<engine::DisplayObject> find(const std::string& name) const { return game.headless.find(name); }
    template <class T>
    std::shared_ptr<T> findAs(const std::string& name) const {
        return game.headless.findAs<T>(name);
    }
    void tap(const std::string& name) {
        auto object = find(name);
        if (!object) throw std::runtime_error("nothing named " + name + " on the screen");
        game.headless.tap(*object);
    }
    // A point in content coordinates of the named object: its centre.
    engine::Point centreOf(const std::string& name) const {
        const engine::Bounds b = find(name)->contentBounds();
        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    }
    bool popUpShows() const { return game.overlay() == shell::SceneNames::K_POP_UP; }

    // A banner picture: a plain 302 x 102 PNG in K_BANNER_COLOR.
    static constexpr unsigned K_BANNER_COLOR = 0x2E86DE;
    static std::string picture() { return bannerPng(K_BANNER_COLOR); }

    GameHarness game;
    std::shared_ptr<RecordingScene::Log> categoryList, moreGames, settings;
};

}  // namespace apptest

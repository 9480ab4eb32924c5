#pragma once
// An App on the headless engine and the fake platform, dated by a calendar clock the test
// sets, with the folders start-up makes for the backend sync, a loaded theme and English as
// the content language. The backend's three classes and the banner addresses answer as each
// test scripts them through the fake HTTP service.
#include "engine/testing/HeadlessApp.h"
#include "engine/testing/fakes/FakePlatform.h"
#include "game/app/App.h"
#include "shell/support/ShellWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace onlinetest {

inline constexpr int64_t kToday = 1'750'000'000;  // seconds since the epoch

// The bytes of a picture the build made, a real PNG.
inline std::string resourcePng(const std::string& name) {
    std::ifstream in(std::string(QUORVANE_RESOURCE_DIR) + "/assets/ui/menus2/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class SyncWorld {
public:
    SyncWorld() {
        auto& files = fakes.files;
        for (const char* folder : {"NewGameState", "MoreGameData"}) files.createDirectory(engine::Directory::Documents, folder);
        for (const char* folder : {"MoreGameImage", "MoreGameImage/en", "MoreGameImage/fr"})
            files.createDirectory(engine::Directory::Caches, folder);
        app->theme.loadRecordedTheme();
        app->selection.modeSelected = "en";
    }

    game::App& operator()() { return *app; }

    std::string classUrl(const std::string& name) const { return app->settings.backendUrl + "classes/" + name + "?"; }
    void serveClass(const std::string& name, int status, const std::string& body, int delayMs = 0) {
        fakes.http.route(classUrl(name), {status, body, delayMs, std::nullopt});
    }
    void failClass(const std::string& name, engine::HttpOutcome failure) {
        fakes.http.route(classUrl(name), {0, "", 0, failure});
    }
    void serveResults(const std::string& name, const core::Json& results, int delayMs = 0) {
        serveClass(name, 200, core::Json{{"results", results}}.dump(), delayMs);
    }

    std::optional<std::string> document(const std::string& name) const { return fileIn(engine::Directory::Documents, name); }
    std::optional<std::string> cached(const std::string& name) const { return fileIn(engine::Directory::Caches, name); }
    core::Json documentJson(const std::string& name) const { return core::Json::parse(document(name).value_or("null")); }
    void writeDocument(const std::string& name, const core::Json& value) {
        ASSERT_TRUE(fakes.files.write(engine::Directory::Documents, name, value.dump())) << name;
    }
    void writeCache(int64_t lastUpdatedDate, const core::Json& records = core::Json::array()) {
        writeDocument("MoreGameData/moregame-data", {{"lastUpdatedDate", lastUpdatedDate}, {"moreGame", records}});
    }

    // Counts "loadMoreGame" in the more-games context, listening again after each one as the
    // screen would while it stays shown.
    void countLoadMoreGame() {
        app->listeners.addEventListener(shell::ListenerContext::K_SCENE_MORE_GAME, "loadMoreGame",
                                        [this](const engine::CustomEvent&) {
                                            ++loadMoreGameEvents;
                                            countLoadMoreGame();
                                        });
    }

    size_t queriesSent() const {
        size_t n = 0;
        for (const auto& sent : fakes.http.sent()) n += sent.isDownload ? 0 : 1;
        return n;
    }
    std::vector<std::string> downloadsSent() const {
        std::vector<std::string> urls;
        for (const auto& sent : fakes.http.sent())
            if (sent.isDownload) urls.push_back(sent.url);
        return urls;
    }

    engine::harness::HeadlessApp headless{{.screenWidth = 640, .screenHeight = 1136, .resourceDir = QUORVANE_RESOURCE_DIR}};
    engine::FakePlatform fakes{headless.engine().mainQueue(), headless.clock()};
    shelltest::LogLines lines;
    int64_t today = kToday;
    int loadMoreGameEvents = 0;
    std::optional<game::App> app{std::in_place, headless.engine(), fakes.platform(),
                                 game::AppOptions{.logSink = lines.sink(), .randomSeed = 7, .wallClock = [this] { return today; }}};

private:
    std::optional<std::string> fileIn(engine::Directory dir, const std::string& name) const {
        const auto all = fakes.files.filesIn(dir);
        const auto found = all.find(name);
        return found == all.end() ? std::nullopt : std::optional(found->second);
    }
};

}  // namespace onlinetest

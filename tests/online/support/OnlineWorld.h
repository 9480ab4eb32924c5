#pragma once
// What the online services' tests start from: the headless engine on its virtual clock, the
// fake platform, a calendar date the test sets, and a fresh App over them whose log lines are
// kept. A second App over the same fakes is the next launch on the same device.
#include "engine/platform/UtcDateTime.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/testing/fakes/FakePlatform.h"
#include "game/app/App.h"
#include "shell/support/ShellWorld.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

namespace onlinetest {

class OnlineWorld {
public:
    OnlineWorld() : fakes(headless.engine().mainQueue(), headless.clock()) {
        for (const char* name : {"assets/languages/languages.languages", "assets/languages/english.json",
                                 "assets/languages/french.json"})
            fakes.files.addResource(name, builtResource(name));
        launch();
    }

    // The next launch: the App is made anew over the same fakes (files, network, alerts...).
    game::App& launch() {
        app.reset();
        app = std::make_unique<game::App>(headless.engine(), fakes.platform(),
                                          game::AppOptions{.logSink = lines.sink(),
                                                           .randomSeed = 7,
                                                           .wallClock = [this] { return utcNow; }});
        app->localization.init(fakes.device.preferredLanguage);
        app->selection.chooseAtStart(app->localization.currentLanguage());
        return *app;
    }

    // The connectivity probe answers, with a connection or without.
    void probe(bool connected) {
        fakes.http.route(app->settings.probeUrl, connected
                                                     ? engine::FakeRoute{200, "", 0, std::nullopt}
                                                     : engine::FakeRoute{0, "", 0, engine::HttpOutcome::NetworkError});
        app->internet.updateInternetStatus();
        settle();
    }

    void setDate(const engine::UtcDateTime& at) { utcNow = engine::UtcTime::toEpochSeconds(at); }
    // Lets the frames run for a while, so that the fakes' answers arrive.
    void settle(int64_t ms = 100) { headless.advance(ms); }

    std::optional<std::string> document(const std::string& name) const {
        const auto& documents = fakes.files.filesIn(engine::Directory::Documents);
        const auto found = documents.find(name);
        return found == documents.end() ? std::nullopt : std::optional(found->second);
    }
    core::Json documentJson(const std::string& name) const { return core::Json::parse(document(name).value_or("null")); }
    // Writes a document, making its folder first as start-up does.
    void writeDocument(const std::string& name, const std::string& text) {
        if (const auto slash = name.rfind('/'); slash != std::string::npos)
            fakes.files.createDirectory(engine::Directory::Documents, name.substr(0, slash));
        ASSERT_TRUE(fakes.files.write(engine::Directory::Documents, name, text)) << name;
    }

    static std::string builtResource(const std::string& name) {
        std::ifstream in(std::filesystem::path(QUORVANE_RESOURCE_DIR) / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    engine::harness::HeadlessApp headless{
        {.screenWidth = 640, .screenHeight = 1136, .resourceDir = QUORVANE_RESOURCE_DIR}};
    engine::FakePlatform fakes;
    shelltest::LogLines lines;
    int64_t utcNow = engine::UtcTime::toEpochSeconds({2024, 3, 9, 10, 15, 30});
    std::unique_ptr<game::App> app;
};

}  // namespace onlinetest

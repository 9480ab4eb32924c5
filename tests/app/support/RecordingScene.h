#pragma once
// A scene that only remembers how it was entered: registered by a test under the name of a
// screen that the screen under test hands over to, so the hand-over can be checked alone.
#include "engine/scene/SceneManager.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace apptest {

class RecordingScene : public engine::Scene {
public:
    struct Log {
        std::vector<std::any> entries;  // the params of each "will" show, in order
    };

    // A screen of nothing, for tests of what shows over any screen.
    static constexpr const char* K_BLANK = "BlankScene";

    explicit RecordingScene(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    void show(const engine::SceneEvent& event) override {
        if (event.phase == engine::ScenePhase::will) log_->entries.push_back(event.params);
    }

    // Registers the recorder under name and returns its log.
    static std::shared_ptr<Log> stand(engine::SceneManager& scenes, const std::string& name) {
        auto log = std::make_shared<Log>();
        scenes.registerScene(name, [log] { return std::make_shared<RecordingScene>(log); });
        return log;
    }

private:
    std::shared_ptr<Log> log_;
};

}  // namespace apptest

#pragma once
// The game's start: brings every shared service and stored file into a known state, in a fixed
// order, opens the first screen and installs the handler of the application's life cycle
// (reminders are cancelled on start and resume and scheduled on suspend). main runs it on the
// desktop App, tests on theirs.
//
// The Startup must live as long as the App runs: its life-cycle handler goes with it.
#include "engine/core/ListenerList.h"
#include "game/app/App.h"
#include "game/menus/HomeScene.h"

#include <optional>

namespace game {

class Startup {
public:
    explicit Startup(App& app) : app_(app) {}
    ~Startup();
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    // The whole sequence, once; it returns with the splash asked for and everything else in
    // callbacks. A second call does nothing.
    void run();

    // The folders made at every start, in this order.
    struct Folder {
        const char* name;
        core::Directory directory;
    };
    static const std::vector<Folder>& folders();

    static constexpr const char* K_GAMECENTER_FILE = menus::HomeScene::K_GAMECENTER_FILE;

private:
    void createFolders();
    void installLifecycleHandler();
    void onLifecycle(engine::SystemEventType type);

    App& app_;
    bool ran_ = false;
    std::optional<engine::ListenerId> lifecycle_;
    std::optional<engine::ListenerId> errorHook_;
};

}  // namespace game

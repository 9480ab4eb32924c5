#pragma once
// The game's own save path on a data folder, as the desktop game builds it: the desktop files
// service (atomic writes), the core's file store over it, the table store, and the owners of
// the files that the kill test saves and loads back.
#include "engine/desktop/DesktopFiles.h"
#include "engine/desktop/XdgDirectories.h"
#include "game/core/ErrorStateTrackingHelper.h"
#include "game/core/GameStateHelper.h"
#include "game/core/GameState1.h"
#include "game/core/LanguageState.h"
#include "game/core/WordContent.h"
#include "game/core/loadsave.h"
#include "game/shell/GameConfigHelper.h"
#include "game/shell/PlatformFileStore.h"
#include "game/shell/VRKLog.h"

#include <filesystem>
#include <string>
#include <vector>

namespace killtest {

class NoAnalytics : public core::Analytics {
public:
    void logEvent(const std::string&) override {}
};

// The files a round saves, each holding the round's number somewhere.
inline const std::vector<std::string>& savedFiles() {
    static const std::vector<std::string> files = {
        "NewGameState/en/newGameState1_0_8", "NewGameState/fr/newGameState1_0_8", "NewGameState/en/cat0001/cat0001",
        "NewGameState/latestState",          "userdefault.txt",                   "errorStateFile"};
    return files;
}

struct SaveStack {
    SaveStack(const std::filesystem::path& dataDir, shell::VRKLog::Sink logSink)
        : log(std::move(logSink)),
          files(engine::desktopDirectories(dataDir.string(), dataDir / "resources", engine::processEnvironment()),
                [this](std::string_view line) { log.print(std::string(line)); }) {}

    shell::VRKLog log;
    engine::DesktopFiles files;
    shell::PlatformFileStore fileStore{files};
    NoAnalytics analytics;
    core::ErrorStateTrackingHelper errors{fileStore, log};
    core::loadsave store{fileStore, analytics, log, errors};
    core::GameStateHelper states{store, errors};
    shell::GameConfigHelper config{store, log};
};

}  // namespace killtest

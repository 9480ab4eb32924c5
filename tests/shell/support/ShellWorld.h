#pragma once
// What most shell tests start from: the platform's files as the in-memory fake, served to the
// puzzle core's table store through the game's adapter, and a logger whose lines are kept.
#include "core/support/Recorders.h"
#include "engine/testing/fakes/FakeFiles.h"
#include "game/core/ErrorStateTrackingHelper.h"
#include "game/core/FileUtils.h"
#include "game/core/loadsave.h"
#include "game/shell/PlatformFileStore.h"
#include "game/shell/VRKLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace shelltest {

class LogLines {
public:
    shell::VRKLog::Sink sink() {
        return [this](std::string_view line) { lines.emplace_back(line); };
    }
    bool saw(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    bool sawContaining(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    std::vector<std::string> lines;
};

class ShellWorld {
public:
    explicit ShellWorld(int logLevel = shell::VRKLog::K_INFO) : log(logLines.sink(), logLevel) {}

    // The document's content, or no value when it does not exist.
    std::optional<std::string> document(const std::string& name) const {
        return files.filesIn(engine::Directory::Documents).count(name)
                   ? std::optional(files.filesIn(engine::Directory::Documents).at(name))
                   : std::nullopt;
    }
    void writeDocument(const std::string& name, const std::string& text) {
        ASSERT_TRUE(files.write(engine::Directory::Documents, name, text)) << name;
    }
    core::Json documentJson(const std::string& name) const { return core::Json::parse(document(name).value_or("null")); }

    engine::FakeFiles files;
    shell::PlatformFileStore fileStore{files};
    LogLines logLines;
    shell::VRKLog log;
    coretest::RecordingAnalytics analytics;
    core::ErrorStateTrackingHelper errors{fileStore, log};
    core::loadsave store{fileStore, analytics, log, errors};
    core::FileUtils fileUtils{fileStore, log};
};

}  // namespace shelltest

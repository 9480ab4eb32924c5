#pragma once
// The table store on a temporary folder, with a recorded console and analytics service: what
// every test of stored files starts from.
#include "game/core/ErrorStateTrackingHelper.h"
#include "game/core/FileUtils.h"
#include "game/core/JsonFile.h"
#include "game/core/loadsave.h"
#include "core/support/FolderFileStore.h"
#include "core/support/Recorders.h"
#include "core/support/TempFolder.h"

#include <string>

namespace coretest {

struct StoreWorld {
    // A file of the documents directory, as text, as JSON, and whether it is there.
    std::string documentText(const std::string& name) { return temp.read("documents/" + name); }
    core::Json document(const std::string& name) { return core::Json::parse(documentText(name)); }
    void putDocument(const std::string& name, const std::string& bytes) { temp.write("documents/" + name, bytes); }
    bool hasDocument(const std::string& name) { return temp.exists("documents/" + name); }

    TempFolder temp;
    FolderFileStore files{temp.path()};
    RecordingLog log;
    RecordingAnalytics analytics;
    core::ErrorStateTrackingHelper errors{files, log};
    core::loadsave store{files, analytics, log, errors};
    core::FileUtils fileUtils{files, log};
};

}  // namespace coretest

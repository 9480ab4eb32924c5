#pragma once
// The game's own language files, copied from the built resource folder into fake files, so
// that the texts of an App on the fake platform are the real ones.
#include "engine/testing/fakes/FakeFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace apptest {

inline void addLanguageResources(engine::FakeFiles& files) {
    const std::filesystem::path resources = QUORVANE_RESOURCE_DIR;
    for (const auto& entry : std::filesystem::directory_iterator(resources / "assets/languages")) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files.addResource("assets/languages/" + entry.path().filename().string(), text.str());
    }
}

}  // namespace apptest

// Fuzzes the start-up version check on damaged stored state: the input is cut at NUL bytes
// into an older English state file, the current French one, an older English category state
// and a solved-word list. Whatever they hold, the check must not throw, and afterwards both
// language state files must exist and decode.
#include "MemoryFileStore.h"
#include "game/core/GameStates.h"
#include "game/core/LanguageState.h"
#include "game/core/SeededRandom.h"
#include "game/core/VersionManager.h"
#include "game/core/WordContent.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

core::LanguageContent smallLanguage() {
    core::LanguageContent content;
    for (const char* code : {"cat0002", "cat0001"}) {
        content.codes.push_back(code);
        content.names.emplace(code, "NAME");
        content.words.emplace(code, std::vector<std::string>{"SAND", "WAVE"});
    }
    return content;
}

std::vector<std::string> split(const uint8_t* data, size_t size) {
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && parts.size() < 4) {
            parts.emplace_back();
        } else {
            parts.back() += static_cast<char>(data[i]);
        }
    }
    parts.resize(4);
    return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const core::WordContent content(smallLanguage(), smallLanguage());
    const auto parts = split(data, size);

    fuzzing::MemoryFileStore files;
    fuzzing::SilentLog log;
    fuzzing::SilentAnalytics analytics;
    core::SeededRandom random(1);
    core::ErrorStateTrackingHelper errors(files, log);
    core::loadsave store(files, analytics, log, errors);
    core::FileUtils fileUtils(files, log);
    core::GameStateHelper states(store, errors);
    core::GUIDHelper guids(store, random);
    core::LanguageState languages(states, content);
    core::VersionManager versions({files, fileUtils, store, errors, states, guids, languages, log});

    for (const char* folder : {"NewGameState", "NewGameState/en", "NewGameState/fr", "NewGameState/en/cat0001"}) {
        files.createFolder(core::Directory::Documents, folder);
    }
    const auto put = [&](const std::string& name, const std::string& text) {
        if (!text.empty()) files.writeFile(core::Directory::Documents, name, text);
    };
    put("NewGameState/en/newGameState1_0_6", parts[0]);
    put("NewGameState/fr/newGameState1_0_8", parts[1]);
    put("NewGameState/en/cat0001/cat0001", parts[2]);
    put("NewGameState/en/cat0001/isUsedWordsList", parts[3]);

    versions.checkVersion();
    for (const char* language : {"en", "fr"}) {
        const auto state = states.loadGameStateAs<core::GameStates>(core::LanguageState::path(language));
        if (!state) std::abort();
    }
    return 0;
}

// Figures of the puzzle core: one word set-up with its decoy-list file round trips, and
// loading and saving a language state of 122 categories, on files in a temporary folder.
#include "../tests/core/support/FolderFileStore.h"
#include "game/core/BlockWordToGuessHelper.h"
#include "game/core/ChanceManager.h"
#include "game/core/DirectoryHelper.h"
#include "game/core/ErrorStateTrackingHelper.h"
#include "game/core/FileUtils.h"
#include "game/core/GameStateHelper.h"
#include "game/core/LanguageState.h"
#include "game/core/SeededRandom.h"
#include "game/core/WordBlockGameLogic.h"
#include "game/core/WordContentLoader.h"
#include "game/core/WordToGuessHelper.h"
#include "game/core/loadsave.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace {

// Drops printed lines, so console output takes no part in the measured times.
class QuietLog : public core::ConsoleLog {
public:
    void print(const std::string&) override {}
};

class QuietAnalytics : public core::Analytics {
public:
    void logEvent(const std::string&) override {}
};

// The shipped content when the resource folder holds all of it; otherwise 122 made-up
// categories of 40 words, so that the figures do not depend on how far the content is.
core::WordContent benchContent(std::string& source) {
    // source is set before the load and overwritten if it throws, so it names the content really
    // used.
    try {
        source = "shipped content";
        return core::WordContentLoader::load(QUORVANE_RESOURCE_DIR);
    } catch (const std::exception&) {
        source = "generated content";
    }
    core::LanguageContent language;
    for (int c = 1; c <= 122; ++c) {
        const std::string digits = std::to_string(c);
        // Pads the number to four digits: 7 gives "cat0007" and 122 gives "cat0122".
        const std::string code = "cat" + std::string(4 - digits.size(), '0') + digits;
        language.codes.push_back(code);
        language.names.emplace(code, "CATEGORY " + digits);
        std::vector<std::string> words;
        for (int w = 0; w < 40; ++w) {
            std::string word;
            // Words run from 4 to 13 letters and are the same on every run: category 1, word 0 has
            // 5 letters and reads "HIJKL".
            for (int l = 0; l < 4 + (c + w) % 10; ++l) word += static_cast<char>('A' + (c * 7 + w * 3 + l) % 26);
            words.push_back(word);
        }
        language.words.emplace(code, std::move(words));
    }
    return core::WordContent(language, language);
}

// A whole puzzle core on its own temporary folder. Members are built in the order they are
// declared and many keep to those above them, so moving one can hand an unbuilt object to
// another's constructor.
struct BenchWorld {
    BenchWorld() : root(std::filesystem::temp_directory_path() / ("quorvane-bench-" + std::to_string(std::random_device{}()))),
                   files(root), content(benchContent(source)) {
        // Parents come before their children, so each folder has somewhere to go.
        for (const char* folder : {"NewGameState", "NewGameState/en", "NewGameState/en/cat0001"}) {
            folders.createDirectory(folder, core::Directory::Documents);
        }
    }
    ~BenchWorld() {
        // Takes the error instead of letting remove_all throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::filesystem::path root;
    coretest::FolderFileStore files;
    QuietLog log;
    QuietAnalytics analytics;
    core::ErrorStateTrackingHelper errors{files, log};
    core::loadsave store{files, analytics, log, errors};
    core::FileUtils fileUtils{files, log};
    core::DirectoryHelper folders{files};
    // Must stay above content, whose initialiser writes into it.
    std::string source;
    core::WordContent content;
    // A fixed seed, so each run starts from the same random sequence and its figures can be
    // compared.
    core::SeededRandom random{20240601};
    core::WordToGuessHelper words{store, content, random};
    core::BlockWordToGuessHelper blocks{words, random};
    core::ChanceManager chances;
    core::WordBlockGameLogic logic{words, blocks, chances};
    core::GameStateHelper states{store, errors};
    core::LanguageState languages{states, content};
};

void BM_CoreWordSetUp(benchmark::State& state) {
    BenchWorld world;
    const std::string code = world.content.CategoryCodeEn().front();
    // Made before the timed loop. The shipped content may start with another code than the cat0001
    // folder BenchWorld makes.
    world.folders.createDirectory("NewGameState/en/" + code, core::Directory::Documents);
    // One record serves all iterations, so each set-up after the first works on what the last one
    // left.
    core::GameState1 record = core::spawnDefaultGameState1();
    for (auto _ : state) {
        world.logic.initStateBlockListForEachCategory(record, code, "en");
        benchmark::DoNotOptimize(record);
    }
    // The label tells which content was measured, as figures from shipped and generated words are
    // not comparable.
    state.SetLabel(world.source);
}
BENCHMARK(BM_CoreWordSetUp)->Unit(benchmark::kMicrosecond);

void BM_CoreLanguageStateSave(benchmark::State& state) {
    BenchWorld world;
    // Built outside the loop, so only saving is timed; each iteration saves to the same path
    // again.
    const core::GameStates record = world.languages.spawnDefaultGameStates("en");
    for (auto _ : state) world.states.saveGameState(record, core::LanguageState::path("en"));
    state.SetLabel(std::to_string(record.categoryList->size()) + " categories, " + world.source);
}
BENCHMARK(BM_CoreLanguageStateSave)->Unit(benchmark::kMicrosecond);

void BM_CoreLanguageStateLoad(benchmark::State& state) {
    BenchWorld world;
    const core::GameStates record = world.languages.spawnDefaultGameStates("en");
    // Puts the file in place that the loop then loads over and over.
    world.states.saveGameState(record, core::LanguageState::path("en"));
    for (auto _ : state) {
        auto loaded = world.states.loadGameStateAs<core::GameStates>(core::LanguageState::path("en"));
        // Keeps the compiler from dropping a result that nothing else reads.
        benchmark::DoNotOptimize(loaded);
    }
    state.SetLabel(std::to_string(record.categoryList->size()) + " categories, " + world.source);
}
BENCHMARK(BM_CoreLanguageStateLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

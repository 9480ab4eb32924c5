// The kill test: the save driver is killed at random moments while it saves, as a crash or a
// phone that stops an app would; after each kill the game's start runs on the same folder and
// every file is loaded back through the game's own loaders. Nothing may be unreadable, no round
// the driver reported saved may be lost, and no temporary file may be left once the start has
// run. Prints the figures; exits 1 when any check failed.
//   quorvane_kill_test --driver <path> [--kills N] [--seed S] [--max-delay-ms M]
#include "SaveStack.h"

#include "engine/desktop/AtomicFile.h"
#include "game/core/ErrorStateRecord.h"
#include "game/core/StoredFile.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

struct Options {
    std::string driver;
    int kills = 100;
    uint32_t seed = std::random_device{}();
    int maxDelayMs = 40;
};

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--driver") options.driver = value;
        else if (name == "--kills") options.kills = std::stoi(value);
        else if (name == "--seed") options.seed = static_cast<uint32_t>(std::stoul(value));
        else if (name == "--max-delay-ms") options.maxDelayMs = std::stoi(value);
        else return std::nullopt;
    }
    if (options.driver.empty() || argc % 2 == 0) return std::nullopt;
    return options;
}

// One run of the driver, killed after delay once it is ready. Answers the last round it
// reported saved (0 when none), or nothing when it did not run as it should.
std::optional<long> runAndKill(const Options& options, const std::filesystem::path& data, int delayMs) {
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string dataArgument = data.string();
    char* args[] = {const_cast<char*>(options.driver.c_str()), const_cast<char*>(dataArgument.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, options.driver.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    bool ready = false;
    while (!ready) {
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
        ready = text.find("ready\n") != std::string::npos;
    }
    if (ready) std::this_thread::sleep_for(std::chrono::microseconds(delayMs * 1000));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    if (!ready || !WIFSIGNALED(status)) return std::nullopt;  // it ended by itself: a failed save
    long last = 0;
    std::istringstream lines(text);
    for (std::string word; lines >> word;) {
        if (word == "saved") lines >> last;
    }
    return last;
}

// The files below folder whose name passes the test.
size_t countFiles(const std::filesystem::path& folder, const std::function<bool(const std::string&)>& test) {
    size_t found = 0;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        found += test(it->path().filename().string());
    }
    return found;
}

size_t temporaryFiles(const std::filesystem::path& folder) {
    return countFiles(folder, [](const std::string& name) { return engine::AtomicFile::isTemporaryName(name); });
}

size_t setAsideFiles(const std::filesystem::path& folder) {
    return countFiles(folder, [](const std::string& name) { return name.ends_with(core::StoredFile::K_UNREADABLE_SUFFIX); });
}

// The round each saved file holds, read through the game's loaders; -1 for a file that gave
// nothing to read.
std::vector<long> storedRounds(killtest::SaveStack& start) {
    const auto number = [](const std::optional<core::Number>& value) { return value ? static_cast<long>(*value) : -1L; };
    std::vector<long> rounds;
    for (const char* code : {"en", "fr"}) {
        const auto state = start.states.loadGameStateAs<core::GameStates>(core::LanguageState::path(code));
        rounds.push_back(state ? number(state->currentTotalCredits) : -1);
    }
    const auto category = start.states.loadGameStateAs<core::GameState1>("NewGameState/en/cat0001/cat0001");
    rounds.push_back(category ? number(category->hintViewed) : -1);
    const auto latest = start.store.loadRecord<core::LatestState>(core::GameStateHelper::K_FILE_LATEST_STATE);
    rounds.push_back(latest && latest->categoryIndex && latest->categoryIndex->is_number_integer()
                         ? latest->categoryIndex->get<long>()
                         : -1);
    const auto settings = start.store.loadStored(shell::GameConfigHelper::K_USER_DEFAULT, core::TopLevel::Object);
    rounds.push_back(settings ? settings->value(shell::GameConfigHelper::K_PROPERTY_TUTORIAL, -1L) : -1);
    const auto errors = start.store.loadRecord<core::ErrorStateRecord>(core::ErrorStateTrackingHelper::K_FILE_ERROR_SCENE);
    const std::string function = errors && errors->errorFunction ? *errors->errorFunction : "";
    rounds.push_back(function.rfind("round ", 0) == 0 ? std::stol(function.substr(6)) : -1);
    return rounds;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: %s --driver <path> [--kills N] [--seed S] [--max-delay-ms M]\n", argv[0]);
        return 2;
    }
    const auto data = std::filesystem::temp_directory_path() / ("quorvane-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::mt19937 random(options->seed);
    std::uniform_int_distribution<int> delay(0, options->maxDelayMs);
    const auto began = std::chrono::steady_clock::now();

    long acknowledged = 0;  // the last round any run reported saved
    size_t leftByKills = 0, leftAfterStart = 0, unreadable = 0, lost = 0, failedRuns = 0, killsMidRound = 0;
    for (int kill = 1; kill <= options->kills; ++kill) {
        const auto last = runAndKill(*options, data, delay(random));
        if (!last) {
            ++failedRuns;
            continue;
        }
        const bool midRound = temporaryFiles(data) > 0;
        leftByKills += temporaryFiles(data);
        acknowledged = std::max(acknowledged, *last);

        size_t problems = 0;
        killtest::SaveStack start(data, [&](std::string_view line) {
            const std::string text(line);
            problems += text.find(" aside ") != std::string::npos || text.find("cannot be read") != std::string::npos;
        });
        start.files.removeStaleTemporaries();
        leftAfterStart += temporaryFiles(data);
        const auto rounds = storedRounds(start);
        unreadable += problems + setAsideFiles(data);
        bool anyLost = false;
        for (size_t i = 0; i < rounds.size(); ++i) {
            if (acknowledged > 0 && rounds[i] < acknowledged) {
                anyLost = true;
                std::fprintf(stderr, "kill %d: %s holds round %ld, round %ld was reported saved\n", kill,
                             killtest::savedFiles()[i].c_str(), rounds[i], acknowledged);
            }
        }
        lost += anyLost;
        killsMidRound += midRound;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::filesystem::remove_all(data);

    std::printf("kill test: %d kills (seed %u, each 0-%d ms after the driver was ready), %.1f s\n", options->kills,
                options->seed, options->maxDelayMs, seconds);
    std::printf("  rounds reported saved:                 %ld (%zu files each)\n", acknowledged,
                killtest::savedFiles().size());
    std::printf("  kills that left a write half done:     %zu\n", killsMidRound);
    std::printf("  temporary files left by the kills:     %zu\n", leftByKills);
    std::printf("  temporary files left after the start:  %zu\n", leftAfterStart);
    std::printf("  unreadable files:                      %zu\n", unreadable);
    std::printf("  kills after which a saved round was lost: %zu\n", lost);
    std::printf("  driver runs that did not run as they should: %zu\n", failedRuns);
    const bool passed = leftAfterStart == 0 && unreadable == 0 && lost == 0 && failedRuns == 0 && acknowledged > 0;
    std::printf("%s\n", passed ? "PASSED" : "FAILED");
    return passed ? 0 : 1;
}

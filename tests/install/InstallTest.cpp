// The game as a player installs it: `cmake --install` into a fresh prefix lays out the program,
// every resource, a valid desktop entry and the icons; the installed game, started from an
// unrelated folder, runs on the installed resources and on nothing of the build folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/VirtualDisplay.h"

namespace fs = std::filesystem;
using testsupport::VirtualDisplay;

namespace {

const fs::path kBuild = QUORVANE_BUILD_DIR;
const fs::path kResources = QUORVANE_RESOURCE_DIR;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A program started in a folder of its own with its output kept in a file; stopped and reaped
// when it goes out of scope.
class Child {
public:
    Child(const std::vector<std::string>& args, const fs::path& folder, const fs::path& output,
          const std::map<std::string, std::string>& env = {}) {
        pid_ = fork();
        if (pid_ != 0) return;
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || chdir(folder.c_str()) != 0) _exit(126);
        dup2(out, 1);
        dup2(out, 2);
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ~Child() {
        if (!status_ && pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    // The exit code once the program has ended within limitMs (-1 when a signal ended it).
    std::optional<int> waitExit(int limitMs) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (!status_ && std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_)
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return status_;
    }
    bool running() { return !waitExit(0); }
    void terminate() { kill(pid_, SIGTERM); }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// One installation into a fresh prefix, removed afterwards.
class Installation : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("quorvane-install-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
        Child install({CMAKE_COMMAND, "--install", kBuild.string(), "--prefix", prefix().string()}, root_,
                      root_ / "install.log");
        ASSERT_EQ(install.waitExit(120000), 0) << readFile(root_ / "install.log");
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    fs::path prefix() const { return root_ / "prefix"; }
    fs::path root_;
};

// The width and height a PNG file declares in its header.
std::pair<int, int> pngSize(const fs::path& file) {
    const std::string bytes = readFile(file).substr(0, 24);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    const auto word = [&](size_t at) {
        int v = 0;
        for (size_t i = at; i < at + 4; ++i) v = v * 256 + static_cast<unsigned char>(bytes[i]);
        return v;
    };
    return {word(16), word(20)};
}

std::map<std::string, std::string> entryKeys(const fs::path& file) {
    std::map<std::string, std::string> keys;
    std::istringstream lines(readFile(file));
    for (std::string line; std::getline(lines, line);) {
        const auto eq = line.find('=');
        if (eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return keys;
}

bool haveCommand(const char* name) { return std::system((std::string("command -v ") + name + " >/dev/null").c_str()) == 0; }

TEST_F(Installation, PutsTheProgramEveryResourceTheDesktopEntryAndTheIconsInTheirPlaces) {
    EXPECT_EQ(access((prefix() / "bin/quorvane").c_str(), X_OK), 0);

    int resources = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kResources)) {
        if (!entry.is_regular_file()) continue;
        ++resources;
        const fs::path installed = prefix() / "share/quorvane" / fs::relative(entry.path(), kResources);
        ASSERT_TRUE(fs::is_regular_file(installed)) << installed << " is missing";
        EXPECT_EQ(fs::file_size(installed), entry.file_size()) << installed;
    }
    EXPECT_GT(resources, 100) << "the build's resource folder looks empty";

    const fs::path desktop = prefix() / "share/applications/quorvane.desktop";
    ASSERT_TRUE(fs::is_regular_file(desktop));
    const auto keys = entryKeys(desktop);
    EXPECT_EQ(keys.at("Exec"), "\"" + (prefix() / "bin/quorvane").string() + "\"");
    EXPECT_EQ(keys.at("Icon"), "quorvane");
    EXPECT_EQ(keys.at("Categories").rfind("Game;", 0), 0u) << keys.at("Categories");
    if (haveCommand("desktop-file-validate")) {
        Child validate({"/usr/bin/desktop-file-validate", desktop.string()}, root_, root_ / "validate.log");
        EXPECT_EQ(validate.waitExit(30000), 0);
        EXPECT_EQ(readFile(root_ / "validate.log"), "") << "desktop-file-validate has remarks";
    } else {
        ADD_FAILURE() << "desktop-file-validate is missing: ./dev setup installs it";
    }

    const fs::path icons = prefix() / "share/icons/hicolor";
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string box = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_EQ(pngSize(icons / box / "apps/quorvane.png"), std::make_pair(size, size)) << box;
    }
    EXPECT_TRUE(fs::is_regular_file(icons / "scalable/apps/quorvane.svg"));
}

TEST_F(Installation, TheInstalledGameRunsFromAnyFolderOnItsInstalledResources) {
    if (!VirtualDisplay::installed()) GTEST_SKIP() << "Xvfb is not installed";
    VirtualDisplay x;
    ASSERT_TRUE(x.name()) << "Xvfb did not start";
    const fs::path elsewhere = root_ / "elsewhere";
    fs::create_directories(elsewhere);
    const std::map<std::string, std::string> env = {{"DISPLAY", *x.name()}, {"SDL_AUDIODRIVER", "dummy"}};
    const std::vector<std::string> game = {(prefix() / "bin/quorvane").string(), "--data-dir",
                                           (root_ / "data").string()};
    {
        Child run(game, elsewhere, root_ / "game.log", env);
        // The language states are written once the words, settings and fonts have been read.
        const fs::path states = root_ / "data/documents/NewGameState/en";
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (run.running() && std::chrono::steady_clock::now() < end &&
               (!fs::is_directory(states) || fs::is_empty(states)))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));  // a few frames drawn
        ASSERT_TRUE(run.running()) << readFile(root_ / "game.log");
        EXPECT_FALSE(fs::is_empty(states));
        run.terminate();  // as the desktop ends a program; the game closes its window
        EXPECT_EQ(run.waitExit(20000), 0) << readFile(root_ / "game.log");
    }
    const std::string log = readFile(root_ / "game.log");
    EXPECT_EQ(log.find("cannot"), std::string::npos) << log;

    // Without its installed settings the game stops, naming the installed file: it reads its
    // installation and never the build folder that is still there.
    fs::remove(prefix() / "share/quorvane/config/settings.json");
    Child broken(game, elsewhere, root_ / "broken.log", env);
    EXPECT_EQ(broken.waitExit(20000), 1);
    const std::string message = readFile(root_ / "broken.log");
    EXPECT_NE(message.find((prefix() / "share/quorvane/config/settings.json").string()), std::string::npos)
        << message;
}

}  // namespace

/*
 * Runs the game as a child process and works its window from outside, with xdotool for input and
 * import for pictures. The constructor returns only after it has found a visible window with a
 * size, so the later calls can rely on the window's id. Input that fails throws, while a picture
 * or memory reading that fails comes back empty.
 */
#include "journey/support/RealGame.h"

#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace journey {
namespace {

constexpr auto kWindowWait = std::chrono::seconds(15);
// Between the steps of a drag: about a frame, so that the game sees each move.
constexpr const char* kDragPause = "0.02";

std::string pixel(double v) { return std::to_string(static_cast<int>(std::lround(v))); }

// DISPLAY is set last, so it replaces one given in the options.
std::map<std::string, std::string> gameEnv(const RealGameOptions& o) {
    auto env = o.env;
    env["DISPLAY"] = o.display;
    return env;
}

}  // namespace

RealGame::RealGame(const RealGameOptions& o)
    : display_(o.display),
      process_({QUORVANE_GAME_BINARY, "--device", o.device, "--lang", o.language, "--data-dir", o.dataDir.string()},
               gameEnv(o), o.log) {
    if (!process_.started()) throw std::runtime_error(std::string("cannot start ") + QUORVANE_GAME_BINARY);
    const auto until = std::chrono::steady_clock::now() + kWindowWait;
    // An empty search result leaves the id empty and the loop asks again; of several ids the first
    // is taken. The process is checked on each round, so an early exit is reported without waiting
    // out the limit.
    while (window_.empty()) {
        if (!process_.running()) throw std::runtime_error("the game ended before it showed a window; see " + o.log.string());
        if (std::chrono::steady_clock::now() > until) throw std::runtime_error("the game showed no window");
        std::istringstream found(
            testsupport::runTool({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(process_.pid())}, xEnv()).out);
        found >> window_;
        if (window_.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::istringstream shell(testsupport::runTool({"xdotool", "getwindowgeometry", "--shell", window_}, xEnv()).out);
    for (std::string line; std::getline(shell, line);) {
        if (line.rfind("WIDTH=", 0) == 0) width_ = std::stoi(line.substr(6));
        if (line.rfind("HEIGHT=", 0) == 0) height_ = std::stoi(line.substr(7));
    }
    if (width_ <= 0 || height_ <= 0) throw std::runtime_error("the game's window has no size");
}

// After the insertion args[1] is the first command of the chain, so a failed drag is reported as
// mousemove.
void RealGame::xdotool(std::vector<std::string> args) const {
    args.insert(args.begin(), "xdotool");
    if (testsupport::runTool(args, xEnv()).exitCode != 0) throw std::runtime_error("xdotool failed: " + args[1]);
}

void RealGame::click(engine::Point at) {
    xdotool({"mousemove", "--window", window_, pixel(at.x), pixel(at.y), "click", "1"});
}

// The whole drag is one xdotool run, so starting processes adds no delay between moves. Nine
// points give ten pauses of 0.02 s, about 0.2 s in all; a single point is pressed and released in
// place.
void RealGame::drag(const std::vector<engine::Point>& path) {
    if (path.empty()) return;
    std::vector<std::string> args = {"mousemove", "--window", window_, pixel(path.front().x),
                                     pixel(path.front().y), "sleep", kDragPause, "mousedown", "1"};
    for (size_t i = 1; i < path.size(); ++i) {
        for (const std::string& a : {std::string("sleep"), std::string(kDragPause), std::string("mousemove"),
                                     std::string("--window"), window_, pixel(path[i].x), pixel(path[i].y)})
            args.push_back(a);
    }
    for (const char* a : {"sleep", kDragPause, "mouseup", "1"}) args.emplace_back(a);
    xdotool(args);
}

void RealGame::pressKey(const std::string& key) {
    // The window takes the keyboard's focus first, as a player's click on it would give it.
    xdotool({"windowfocus", "--sync", window_, "key", key});
}

// Null means that import failed or its file could not be loaded; Journey::see counts that as no
// match yet and tries again, over the same file.
engine::sdl::SurfacePtr RealGame::capture(const std::filesystem::path& file) const {
    if (testsupport::runTool({"import", "-window", window_, file.string()}, xEnv()).exitCode != 0) return nullptr;
    return engine::sdl::SurfacePtr(IMG_Load(file.c_str()));
}

// A line such as "VmRSS: 51200 kB" gives 51200, as stol skips the blanks and stops at the unit.
// Once the process is gone there is no line to read, and the result is empty.
std::optional<long> RealGame::residentKb() const {
    std::ifstream status("/proc/" + std::to_string(process_.pid()) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return std::nullopt;
}

}  // namespace journey

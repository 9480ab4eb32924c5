#include "journey/support/Journey.h"

#include "engine/sdl/Canvas.h"
#include "game/shell/FontUtils.h"
#include "journey/support/ScreenMatch.h"
#include "support/ScreenshotDir.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace journey {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The real game's input reaches it at its next frame, and its picture the window a frame later.
constexpr milliseconds kFrameSlack{60};
// How long the window may lag behind the twin before a step fails: a loaded machine draws late.
constexpr milliseconds kCatchUp{10000};
constexpr milliseconds kPoll{50};
// Of the points read, the share that may differ: anti-aliased edges at another scale, and the
// home screen's tip hand, which blinks on its own timer.
constexpr double kMaxMismatch = 0.01;
// Both games draw their words from this seed, so the twin draws what the real game does.
constexpr uint32_t kSeed = 16;
// Tall enough for the tallest profile's window at full size (the desktop keeps a margin).
constexpr const char* kScreen = "1024x1440x24";

std::string twoDigits(size_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

Journey::Journey(std::string profile, std::string language)
    : profile_(std::move(profile)),
      language_(std::move(language)),
      display_(kScreen),
      dataDir_(fs::path(QUORVANE_SCREENSHOT_DIR).parent_path() / "journey" / profile_) {
    if (!display_.name()) throw std::runtime_error("Xvfb did not start");
    waitForDisplay();
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
    const fs::path shots = testsupport::screenshotDir();
    fs::create_directories(shots);
    for (const auto& entry : fs::directory_iterator(shots)) {
        if (entry.path().filename().string().rfind("journey-" + profile_ + "-", 0) == 0) fs::remove(entry.path());
    }
}

Journey::~Journey() = default;

// Xvfb names its display once it listens; a client may still find it not ready to answer.
void Journey::waitForDisplay() const {
    const auto until = Clock::now() + kCatchUp;
    while (testsupport::runTool({"xdotool", "getdisplaygeometry"}, {{"DISPLAY", *display_.name()}}).exitCode != 0) {
        if (Clock::now() > until) throw std::runtime_error("the virtual display " + *display_.name() + " does not answer");
        std::this_thread::sleep_for(kPoll);
    }
}

void Journey::start() {
    if (real_ && real_->process().running()) throw std::runtime_error("the game is still running");
    ++starts_;
    twinOverlays_.reset();
    twin_ = std::make_unique<apptest::GameHarness>(
        apptest::GameOptions{.device = profile_, .deviceLanguage = language_, .seed = kSeed});
    // The renderer reads the downloaded banners by path: the twin's are files on disk too.
    const fs::path twinCaches = dataDir_ / ("twin-caches-" + std::to_string(starts_));
    fs::remove_all(twinCaches);
    twin_->fakes.files.mirrorOnDisk(engine::Directory::Caches, twinCaches);
    backend_.answer(twin_->fakes.http, twin_->app.settings);
    adoptFiles();
    auto env = backend_.gameEnv();
    env.insert({{"SDL_AUDIODRIVER", "dummy"},
                {"SDL_VIDEODRIVER", "x11"},
                {"QUORVANE_RANDOM_SEED", std::to_string(kSeed)}});
    real_.reset();
    real_ = std::make_unique<RealGame>(RealGameOptions{
        .display = *display_.name(),
        .device = profile_,
        .language = language_,
        .dataDir = dataDir_,
        .log = dataDir_ / ("game-" + std::to_string(starts_) + ".log"),
        .env = env});
    drawOverlaysOnTwin();
    twin_->start();
    twin_->headless.start();
    acted();
}

int Journey::waitForExit() {
    const auto code = real().process().waitFor(std::chrono::seconds(10));
    if (!code) throw std::runtime_error("the game did not end");
    twin_->headless.exit();
    return *code;
}

void Journey::acted() {
    lastAction_ = Clock::now();
    sinceAction_ = milliseconds(0);
}

RealGame& Journey::real() const {
    if (!real_) throw std::runtime_error("the game has not been started");
    return *real_;
}

std::shared_ptr<engine::DisplayObject> Journey::find(const std::string& name) const {
    // A screen left alive and hidden keeps its objects: the one shown counts.
    for (auto& object : twin().headless.findAll(name))
        if (object->isShown()) return object;
    throw std::runtime_error("nothing named " + name + " is shown");
}

engine::Point Journey::centreOf(const std::string& name) const { return find(name)->contentBounds().center(); }

engine::Point Journey::toWindow(engine::Point content) const {
    const engine::Point at = real().letterbox(twin().app.engine.display().area()).toPixels(content);
    return {std::round(at.x), std::round(at.y)};
}

engine::Point Journey::toContent(engine::Point window) const {
    return real().letterbox(twin().app.engine.display().area()).toContent(window);
}

// A point the player can touch: on the screen. (The twin would take a touch anywhere.)
void Journey::requireOnScreen(engine::Point content) const {
    const auto area = twin().app.engine.display().area();
    if (content.x < 0 || content.y < 0 || content.x > area.width || content.y > area.height)
        throw std::runtime_error("the point " + std::to_string(content.x) + "," + std::to_string(content.y) +
                                 " is off the screen");
}

void Journey::tapAt(engine::Point content) {
    requireOnScreen(content);
    const engine::Point at = toWindow(content);
    real().click(at);
    acted();
    twin().headless.tapAt(toContent(at));
}

void Journey::drag(engine::Point from, engine::Point to, int moves) {
    requireOnScreen(from);
    requireOnScreen(to);
    std::vector<engine::Point> path;
    for (int i = 0; i <= moves; ++i) {
        const double t = static_cast<double>(i) / moves;
        path.push_back(toWindow({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}));
    }
    real().drag(path);
    acted();
    auto& twin = this->twin().headless;
    twin.touch(engine::TouchPhase::began, toContent(path.front()));
    for (size_t i = 1; i < path.size(); ++i) twin.touch(engine::TouchPhase::moved, toContent(path[i]));
    twin.touch(engine::TouchPhase::ended, toContent(path.back()));
}

void Journey::back() {
    real().pressKey("Escape");
    acted();
    twin().headless.pressBack();
}

// The spinner while the activity indicator is on, and the banner that the desktop's game
// network shows for each achievement unlocked, as main.cpp and the desktop platform make them.
void Journey::drawOverlaysOnTwin() {
    auto& engine = twin_->app.engine;
    twinOverlays_.emplace(engine, twin_->fakes.system, shell::FontUtils::gameFont_bold);
    twinUnlocksShown_ = 0;
    engine.timers().performWithDelay(
        0,
        [this](const engine::TimerEvent&) {
            for (; twinUnlocksShown_ < twin_->fakes.gameNetwork.unlocks().size(); ++twinUnlocksShown_)
                twinOverlays_->showBanner("Achievement unlocked");
        },
        -1);
}

void Journey::adoptFiles() {
    auto& files = twin().fakes.files;
    for (const auto& [dir, folder] : {std::pair{engine::Directory::Documents, documents()},
                                      std::pair{engine::Directory::Caches, dataDir_ / "caches"}}) {
        if (!fs::exists(folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const std::string name = fs::relative(entry.path(), folder).generic_string();
            if (entry.is_directory()) {
                files.createDirectory(dir, name);
            } else if (entry.is_regular_file()) {
                files.write(dir, name, readText(entry.path()));
            }
        }
    }
}

fs::path Journey::shotFile(const std::string& step, const char* suffix) const {
    return testsupport::screenshotDir() /
           ("journey-" + profile_ + "-" + twoDigits(steps_.size() + 1) + "-" + step + suffix + ".png");
}

void Journey::see(const std::string& step, int64_t ms) {
    twin().advance(ms);
    const auto expected = twin().headless.screenshot();
    const auto area = twin().app.engine.display().area();
    sinceAction_ += milliseconds(ms);
    std::this_thread::sleep_until(lastAction_ + sinceAction_ + kFrameSlack);
    const fs::path file = shotFile(step);
    const auto until = Clock::now() + kCatchUp;
    Mismatch mismatch;
    for (;;) {
        const auto shot = real().capture(file);
        mismatch = compareScreens(shot.get(), expected.get(), area);
        if (shot && mismatch.share <= kMaxMismatch) break;
        if (!real().process().running() || Clock::now() > until) {
            engine::sdl::savePng(expected.get(), shotFile(step, "-expected"));
            std::ostringstream why;
            why << "step " << step << ": the window (" << file.filename().string() << ") does not show what the "
                << "twin draws (" << shotFile(step, "-expected").filename().string() << "): " << mismatch.share * 100
                << " % of the points differ, first at " << mismatch.first.x << "," << mismatch.first.y
                << (real().process().running() ? "" : "; the game has ended");
            throw std::runtime_error(why.str());
        }
        std::this_thread::sleep_for(kPoll);
    }
    steps_.push_back(
        {step, sinceAction_, std::chrono::duration_cast<milliseconds>(Clock::now() - lastAction_), mismatch.share});
}

}  // namespace journey

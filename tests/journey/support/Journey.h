#pragma once
// A player's journey through the real game, step by step. The game runs for real (RealGame)
// and, beside it in the test, its twin: the same game headless on a virtual clock
// (apptest::GameHarness) at the same device profile, in the same language, on the same stored
// files, drawing its words from the same seed. The twin says where things are, by the very
// layout code of the screens; each touch goes to the real window at that place scaled to the
// window, and to the twin at the same content point. After each step both wait the same time,
// and the real window must then show what the twin draws: so the real game has followed, and
// the next positions hold for it.
//
//   journey::Journey j("ipad");
//   j.start();
//   j.see("home", 2400);
//   j.drag(j.centreOf("playBlock"), j.centreOf("targetDot"));
//   j.see("category-list", 1600);
//
// A step that fails throws, with what it expected saved beside what the window showed.
#include "app/support/GameHarness.h"
#include "journey/support/JourneyBackend.h"
#include "journey/support/RealGame.h"
#include "engine/desktop/SystemOverlays.h"
#include "support/VirtualDisplay.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace journey {

class Journey {
public:
    struct Step {
        std::string name;
        std::chrono::milliseconds planned;  // the twin's time from the last action to the step
        std::chrono::milliseconds took;     // the real time from the action to the window showing it
        double mismatch;                    // the share of points where the window and the twin differed
    };

    Journey(std::string profile, std::string language = "en");
    ~Journey();
    Journey(const Journey&) = delete;
    Journey& operator=(const Journey&) = delete;

    // Starts the real game on the data folder (fresh at first, as the last run left it after)
    // and a fresh twin on a copy of the documents and cached pictures it holds. Both are
    // online, with the journey's backend.
    void start();
    // Waits for the real game to end by itself; its exit code.
    int waitForExit();

    // Where things are, as the twin lays them out. Throws when nothing shown has the name.
    std::shared_ptr<engine::DisplayObject> find(const std::string& name) const;
    engine::Point centreOf(const std::string& name) const;
    apptest::GameHarness& twin() const { return *twin_; }

    // Touches at content points on the screen (a point off it throws).
    void tap(const std::string& name) { tapAt(centreOf(name)); }
    void tapAt(engine::Point content);
    void drag(engine::Point from, engine::Point to, int moves = 8);
    void back();

    // Both wait ms more after the last action (and the steps seen since); then the window must show what the twin draws, and
    // is saved as <screenshots>/journey-<profile>-<NN>-<step>.png.
    void see(const std::string& step, int64_t ms);

    // The real game's resident memory now, in kilobytes.
    std::optional<long> residentKb() const { return real().residentKb(); }

    const std::filesystem::path& dataDir() const { return dataDir_; }
    std::filesystem::path documents() const { return dataDir_ / "documents"; }
    const std::vector<Step>& steps() const { return steps_; }

private:
    void waitForDisplay() const;
    void requireOnScreen(engine::Point content) const;
    void acted();
    engine::Point toWindow(engine::Point content) const;
    engine::Point toContent(engine::Point window) const;
    RealGame& real() const;
    void adoptFiles();
    void drawOverlaysOnTwin();
    std::filesystem::path shotFile(const std::string& step, const char* suffix = "") const;

    std::string profile_, language_;
    testsupport::VirtualDisplay display_;
    std::filesystem::path dataDir_;
    JourneyBackend backend_;
    std::unique_ptr<RealGame> real_;
    std::unique_ptr<apptest::GameHarness> twin_;
    // What the desktop draws over the screens, drawn over the twin's too.
    std::optional<engine::SystemOverlays> twinOverlays_;
    size_t twinUnlocksShown_ = 0;
    std::chrono::steady_clock::time_point lastAction_;
    std::chrono::milliseconds sinceAction_{0};  // the twin's time since then
    std::vector<Step> steps_;
    int starts_ = 0;
};

}  // namespace journey

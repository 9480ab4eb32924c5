#pragma once
// The built game as a player starts it: its own process, a real window on a virtual display,
// driven by real X input (xdotool: the pointer and the keyboard through the XTEST extension)
// and captured as the X server shows it (imagemagick's import).
#include "engine/display/ContentArea.h"
#include "engine/sdl/SdlHandles.h"
#include "support/ChildProcess.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace journey {

struct RealGameOptions {
    std::string display;  // ":N"
    std::string device;   // a --device profile
    std::string language;  // --lang
    std::filesystem::path dataDir;
    std::filesystem::path log;  // what the game prints
    std::map<std::string, std::string> env;
};

class RealGame {
public:
    // Starts the game and waits for its window; throws when no window shows.
    explicit RealGame(const RealGameOptions& options);

    // The window's size in pixels and where the content area lands in it.
    int width() const { return width_; }
    int height() const { return height_; }
    engine::Letterbox letterbox(const engine::ContentArea& area) const {
        return engine::Letterbox::fit(area, width_, height_);
    }

    // Window pixels.
    void click(engine::Point at);
    // Pressed at the first point, moved through the others a frame apart, released at the last.
    void drag(const std::vector<engine::Point>& path);
    void pressKey(const std::string& key);

    // The window as the X server shows it, saved to file; null when it could not be taken.
    engine::sdl::SurfacePtr capture(const std::filesystem::path& file) const;

    // The game's resident memory now, in kilobytes (VmRSS); nothing once it has ended.
    std::optional<long> residentKb() const;

    testsupport::ChildProcess& process() { return process_; }

private:
    void xdotool(std::vector<std::string> args) const;
    std::map<std::string, std::string> xEnv() const { return {{"DISPLAY", display_}}; }

    std::string display_;
    testsupport::ChildProcess process_;
    std::string window_;
    int width_ = 0, height_ = 0;
};

}  // namespace journey

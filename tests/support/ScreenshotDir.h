#pragma once
// Where the tests' pictures go, to be looked at: <build>/screenshots, or the folder named by
// $QUORVANE_SCREENSHOT_DIR (./dev screenshots gathers every screen's pictures in one folder).
#include <cstdlib>
#include <filesystem>

namespace testsupport {

inline std::filesystem::path screenshotDir() {
    const char* env = std::getenv("QUORVANE_SCREENSHOT_DIR");
    return env && *env ? std::filesystem::path(env) : std::filesystem::path(QUORVANE_SCREENSHOT_DIR);
}

}  // namespace testsupport

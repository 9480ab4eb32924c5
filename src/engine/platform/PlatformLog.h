#pragma once
// Where platform services write their one-line notes (no sound device, a refused address,
// a notification service that is not there). The game plugs its own logger in; the default
// writes to stderr. Services never pass keys or identifiers to it.
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

using PlatformLog = std::function<void(std::string_view line)>;

inline PlatformLog stderrLog() {
    return [](std::string_view line) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    };
}

}  // namespace engine

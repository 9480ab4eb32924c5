#pragma once
// An X server of the test's own (Xvfb, 1280 x 1024), on a free display number, for as long as
// the object lives: real windows without the machine's display.
//
//   harness::VirtualDisplay x;
//   if (!x.name()) ...            // Xvfb is missing or did not start
//   setenv("DISPLAY", x.name()->c_str(), 1);
#include <sys/types.h>

#include <optional>
#include <string>

namespace engine::harness {

class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":<number>" once the server is up.
    const std::optional<std::string>& name() const { return name_; }

    // True when Xvfb is installed.
    static bool available();

private:
    pid_t pid_ = -1;
    std::optional<std::string> name_;
};

}  // namespace engine::harness

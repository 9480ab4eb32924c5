#pragma once
// The desktop build's command line:
//   --data-dir DIR   keep documents, caches and the platform's records under DIR
//   --device NAME    the device to stand in for (DeviceProfiles: phone, iphone-sd, ...)
//   --size WxH       any screen size in pixels instead of the profile's
//   --lang CODE      the preferred language instead of the desktop's (e.g. fr)
//   --help           the usage text
// Each option takes its value as the next argument or after "=" (--lang=fr).
#include <optional>
#include <string>
#include <vector>

#include "engine/desktop/DeviceProfiles.h"

namespace engine {

struct CommandLineOptions {
    std::optional<std::string> dataDir;
    DeviceProfile device = DeviceProfiles::standard();
    std::optional<PixelSize> size;
    std::optional<std::string> language;
    bool help = false;
};

struct CommandLineResult {
    std::optional<CommandLineOptions> options;  // set when the line was understood
    std::string error;                          // otherwise, what is wrong with it
};

namespace CommandLine {

// args without the program name.
CommandLineResult parse(const std::vector<std::string>& args);
CommandLineResult parse(int argc, const char* const* argv);
std::string usage(const std::string& program);

}  // namespace CommandLine
}  // namespace engine

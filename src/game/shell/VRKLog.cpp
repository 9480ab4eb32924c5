#include "game/shell/VRKLog.h"

#include <cstdio>

namespace shell {

VRKLog::VRKLog(Sink sink, int level) : sink_(std::move(sink)), level_(level) {}

void VRKLog::log(int level, const std::string& message) {
    if (level <= level_) print(message);
}

void VRKLog::dump(const core::Json& record) {
    if (level_ != K_DEBUG) return;
    // Replace rather than throw on a text that is not valid UTF-8: a dump must never fail.
    print(record.dump(4, ' ', false, core::Json::error_handler_t::replace));
}

void VRKLog::print(const std::string& line) {
    if (sink_) sink_(line);
}

VRKLog::Sink VRKLog::stderrSink() {
    return [](std::string_view line) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    };
}

}  // namespace shell

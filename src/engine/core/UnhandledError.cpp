/*
 * Turns the exception being handled into a message and a readable call stack, and prints such
 * records to stderr.
 */
#include "engine/core/UnhandledError.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {
namespace {

std::string demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // A name that is not a mangled one, such as main, comes back unchanged.
    return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

// backtrace_symbols gives "module(mangled+0xoff) [0xaddr]"; show the function readably.
std::string readableFrame(const std::string& raw) {
    const auto open = raw.find('(');
    const auto plus = raw.find('+', open == std::string::npos ? 0 : open);
    // "game(_Z3foov+0x1c) [0x40]" becomes "foo()  [game]"; "game(+0x1c) [0x40]" has no name
    // between the bracket and the plus, so it stays raw.
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return raw;
    const std::string name = raw.substr(open + 1, plus - open - 1);
    return demangle(name.c_str()) + "  [" + raw.substr(0, open) + "]";
}

}  // namespace

std::string captureStackTrace(int skipFrames) {
    void* frames[64];
    const int count = backtrace(frames, 64);
    // The strings live in the same block as the array, so one free releases them all.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string trace;
    // Frame 0 is this function, so skipping 1 starts at its caller.
    for (int i = skipFrames; i < count; ++i) {
        trace += symbols ? readableFrame(symbols.get()[i]) : std::string("?");
        trace += '\n';
    }
    return trace;
}

UnhandledError describeCurrentException() {
    UnhandledError error;
    try {
        // Rethrows to sort the exception by type; with none being handled, this would terminate
        // the program.
        throw;
    } catch (const std::exception& e) {
        error.message = e.what();
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        error.message = std::string("exception of type ") + (type ? demangle(type->name()) : "unknown");
    }
    // Skips captureStackTrace and this function, so the trace starts at the function that caught
    // the error.
    error.stackTrace = captureStackTrace(2);
    return error;
}

void logUnhandledError(const UnhandledError& error) {
    std::fprintf(stderr, "quorvane: unhandled error: %s\n%s", error.message.c_str(), error.stackTrace.c_str());
}

}  // namespace engine

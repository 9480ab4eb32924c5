#pragma once
// Exceptions that escape a callback (a timer, a tween, a touch listener, a scene handler, a
// queued reply) are caught by the part of the engine that called it, turned into an
// UnhandledError and handed to an ErrorHandler (the runtime's unhandled-error listeners in
// the running game). The frame loop then goes on with the next callback.
#include <exception>
#include <functional>
#include <string>

namespace engine {

struct UnhandledError {
    std::string message;     // what() of the exception, or a description of a non-standard one
    std::string stackTrace;  // the call stack where the error was caught, one frame a line
};

using ErrorHandler = std::function<void(const UnhandledError&)>;

// Builds the record for the exception being handled; call only inside a catch block.
UnhandledError describeCurrentException();

// The call stack of the caller, demangled where the names are known, one frame a line.
std::string captureStackTrace(int skipFrames = 1);

// Writes the error and its stack to stderr.
void logUnhandledError(const UnhandledError& error);

// Runs f; an exception that escapes it goes to onError (or, without one, to stderr).
template <class F>
void runGuarded(const ErrorHandler& onError, F&& f) {
    try {
        f();
    } catch (...) {
        UnhandledError error = describeCurrentException();
        if (onError) {
            try {
                onError(error);
                return;
            } catch (...) {
                // An error handler that fails must not take the loop down; fall through to the log.
            }
        }
        logUnhandledError(error);
    }
}

}  // namespace engine

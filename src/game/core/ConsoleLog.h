#pragma once
// The console as the puzzle core sees it: the app passes its logger, tests a recorder.
#include <string>

namespace core {

class ConsoleLog {
public:
    virtual ~ConsoleLog() = default;
    virtual void print(const std::string& line) = 0;
};

}  // namespace core

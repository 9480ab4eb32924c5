#pragma once
// The analytics service as the puzzle core sees it; the app passes its own.
#include <string>

namespace core {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void logEvent(const std::string& name) = 0;
};

}  // namespace core

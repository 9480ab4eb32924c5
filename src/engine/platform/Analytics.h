#pragma once
// Analytics: named events, after the service has been started with the game's key.
#include <string>

namespace engine {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void init(const std::string& key) = 0;
    // Events before init are dropped.
    virtual void logEvent(const std::string& name) = 0;
};

}  // namespace engine

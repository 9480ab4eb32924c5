#pragma once
// The advertising service. The game only ever initialises one network; no ad is requested
// or shown.
#include <functional>
#include <string>

namespace engine {

struct AdEvent {
    std::string provider;
    std::string phase;  // e.g. "init"
    bool isError = false;
};

using AdListener = std::function<void(const AdEvent&)>;

class Ads {
public:
    virtual ~Ads() = default;
    virtual void init(const std::string& provider, const std::string& applicationId, AdListener listener) = 0;
};

}  // namespace engine

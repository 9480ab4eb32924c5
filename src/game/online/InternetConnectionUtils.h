#pragma once
// Whether the device reaches the internet: one GET to the root of a public web site. Any
// answer of the server, error statuses included, counts as connected; only a request that gets
// no answer (refused, unknown host, timed out) counts as offline. The platform's time-out is the
// only one. Until the first probe has answered, the game counts itself offline.
#include "engine/core/Lifeline.h"
#include "engine/platform/Http.h"

#include <functional>
#include <string>

namespace online {

class InternetConnectionUtils {
public:
    struct Services {
        engine::Http& http;
        const std::string& probeUrl;  // plain http, the root of a web site
    };

    explicit InternetConnectionUtils(Services services) : s_(services) {}

    // Starts one probe. When it answers, isWorking() takes its result and then the callback
    // runs. Probes may overlap: each sets the result when it answers and calls its own callback.
    // A screen that passes a callback ties it to its own lifeline (engine::whileAlive).
    void updateInternetStatus(std::function<void()> callback = {});

    // The result of the last probe that answered; false before any has.
    bool isWorking() const { return isWorking_; }

private:
    Services s_;
    bool isWorking_ = false;
    engine::Lifeline lifeline_;  // replies still on their way stop with this object
};

}  // namespace online

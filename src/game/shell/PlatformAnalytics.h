#pragma once
// The puzzle core's analytics (named events) served by the platform's analytics service.
#include "engine/platform/Analytics.h"
#include "game/core/Analytics.h"

namespace shell {

class PlatformAnalytics : public core::Analytics {
public:
    explicit PlatformAnalytics(engine::Analytics& analytics) : analytics_(analytics) {}
    void logEvent(const std::string& name) override { analytics_.logEvent(name); }

private:
    engine::Analytics& analytics_;
};

}  // namespace shell

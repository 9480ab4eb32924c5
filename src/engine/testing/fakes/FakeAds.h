#pragma once
// The advertising service for tests: every initialisation, and a way for the test to send
// the listener an event of its choosing.
#include <string>
#include <vector>

#include "engine/platform/Ads.h"

namespace engine {

class FakeAds : public Ads {
public:
    struct Init {
        std::string provider;
        std::string applicationId;
    };

    void init(const std::string& provider, const std::string& applicationId, AdListener listener) override {
        inits_.push_back({provider, applicationId});
        listener_ = std::move(listener);
    }

    // Sends the last listener an event; false when there is none.
    bool emit(const AdEvent& event) {
        if (!listener_) return false;
        listener_(event);
        return true;
    }

    const std::vector<Init>& inits() const { return inits_; }

private:
    std::vector<Init> inits_;
    AdListener listener_;
};

}  // namespace engine

#pragma once
// Analytics for tests: the key it was started with and every event, in order. Events before
// the start are dropped, as by the real service, and counted.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Analytics.h"

namespace engine {

class FakeAnalytics : public Analytics {
public:
    void init(const std::string& key) override { key_ = key; }
    void logEvent(const std::string& name) override {
        if (key_) events_.push_back(name);
        else ++dropped_;
    }

    const std::optional<std::string>& key() const { return key_; }
    const std::vector<std::string>& events() const { return events_; }
    int dropped() const { return dropped_; }

private:
    std::optional<std::string> key_;
    std::vector<std::string> events_;
    int dropped_ = 0;
};

}  // namespace engine

/*
 * Records the start of an ad provider in a file and posts one "init" event to the listener through
 * the main queue.
 */
#include "engine/desktop/DesktopAds.h"

#include "engine/desktop/RecordFile.h"
#include "engine/platform/UtcDateTime.h"

namespace engine {

DesktopAds::DesktopAds(MainQueue& queue, std::filesystem::path recordFile, WallClock wallClock, PlatformLog log)
    : queue_(queue), file_(std::move(recordFile)), wallClock_(std::move(wallClock)), log_(std::move(log)) {}

void DesktopAds::init(const std::string& provider, const std::string& applicationId, AdListener listener) {
    const nlohmann::json record = {{"provider", provider},
                                   {"initialisedAt", UtcTime::toIso8601(wallClock_())},
                                   {"hasApplicationId", !applicationId.empty()}};
    // A record that cannot be written is logged and nothing more: the listener still gets its
    // event.
    std::string error;
    if (!RecordFile::write(file_, record, &error)) log_("ads: " + error);
    // Posting makes the listener run from the queue, not inside init(); it and the provider's name
    // are captured by value to outlive this call.
    if (listener)
        queue_.post([listener = std::move(listener), provider] { listener(AdEvent{provider, "init", false}); });
}

}  // namespace engine

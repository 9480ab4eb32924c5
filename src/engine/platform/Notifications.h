#pragma once
// Local notifications: reminders scheduled at a UTC date and time, shown by the system
// when they fall due. Cancelling removes every reminder the game has scheduled.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/UtcDateTime.h"

namespace engine {

struct Reminder {
    UtcDateTime at;
    std::string alert;                 // the text shown
    std::optional<std::string> sound;  // a sound file of the resources, e.g. "assets/sounds/x.wav"
    nlohmann::json custom;             // the game's own data, kept with the reminder
};

using ReminderId = uint64_t;

class Notifications {
public:
    virtual ~Notifications() = default;
    virtual ReminderId schedule(const Reminder& reminder) = 0;
    virtual void cancelAll() = 0;
};

}  // namespace engine

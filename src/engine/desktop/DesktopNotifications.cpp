/*
 * Keeps the pending reminders in a list, copies that list to a JSON file after each change, and
 * hands due ones to the presenter from a repeating check on the main queue. Construction loads the
 * file, drops what is already past and starts the check. Two clocks are in play: due times are
 * compared in wall-clock epoch seconds, while the check is timed in milliseconds of the game's
 * clock.
 */
#include "engine/desktop/DesktopNotifications.h"

#include "engine/desktop/RecordFile.h"

namespace engine {
namespace {

constexpr const char* kTitle = "Quorvane";

// load() takes the due time from "epoch" alone and reads neither "id" nor "at". Sound and custom
// data are left out when unset, and load() accepts an entry without them.
nlohmann::json toJson(ReminderId id, int64_t epoch, const Reminder& r) {
    nlohmann::json entry = {{"id", id}, {"at", UtcTime::toIso8601(epoch)}, {"epoch", epoch}, {"alert", r.alert}};
    if (r.sound) entry["sound"] = *r.sound;
    if (!r.custom.is_null()) entry["custom"] = r.custom;
    return entry;
}

}  // namespace

DesktopNotifications::DesktopNotifications(MainQueue& queue, const Clock& clock, Setup setup, PlatformLog log)
    : queue_(queue), clock_(clock), setup_(std::move(setup)), log_(std::move(log)) {
    load();
    const int64_t now = setup_.wallClock();
    const size_t before = scheduled_.size();
    // A reminder due exactly now counts as past, by the same comparison as in deliverDue().
    std::erase_if(scheduled_, [now](const Stored& s) { return s.epoch <= now; });
    if (scheduled_.size() != before) {
        log_("notifications: " + std::to_string(before - scheduled_.size()) +
             " reminder(s) fell due while the game was closed and are dropped");
        save();
    }
    armCheck();
}

DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::armCheck() {
    // Each post runs once, so the callback arms its successor: at 5000 ms with a 1000 ms interval
    // the next check is set for 6000. A second call from elsewhere would start a second chain of
    // checks.
    queue_.postAt(clock_.nowMs() + setup_.checkEveryMs, whileAlive(lifeline_.ref(), [this] {
                      deliverDue();
                      armCheck();
                  }));
}

ReminderId DesktopNotifications::schedule(const Reminder& reminder) {
    const ReminderId id = nextId_++;
    // A time already past is accepted here and goes out with the next check.
    scheduled_.push_back({id, UtcTime::toEpochSeconds(reminder.at), reminder});
    save();
    return id;
}

void DesktopNotifications::cancelAll() {
    scheduled_.clear();
    save();
}

void DesktopNotifications::deliverDue() {
    const int64_t now = setup_.wallClock();
    std::vector<Stored> due;
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        if (it->epoch <= now) {
            due.push_back(std::move(*it));
            it = scheduled_.erase(it);
        } else {
            ++it;
        }
    }
    if (due.empty()) return;
    // The shortened list is saved before anything is shown, so a run that ends midway does not
    // repeat reminders at the next start. One that cannot be shown is not tried again.
    save();
    for (const auto& s : due) {
        std::optional<std::filesystem::path> sound;
        if (s.reminder.sound) sound = setup_.resourceDir / *s.reminder.sound;
        std::string error;
        if (setup_.presenter && setup_.presenter->show(kTitle, s.reminder.alert, sound, &error)) continue;
        if (!failureLogged_) {
            log_("notifications: the desktop notification service is not available (" + error +
                 "); reminders are not shown");
            failureLogged_ = true;
        }
    }
}

void DesktopNotifications::load() {
    const auto stored = RecordFile::load(setup_.storeFile, nlohmann::json::value_t::object, log_, "notifications");
    // Set before the early return below, because save() relies on it for the rest of the run.
    keepFileAsItIs_ = stored.status == RecordFile::Loaded::Status::Unreadable;
    if (stored.status != RecordFile::Loaded::Status::Read) return;
    const nlohmann::json& record = stored.value;
    if (!record.contains("reminders") || !record["reminders"].is_array()) {
        log_("notifications: " + setup_.storeFile.string() + " holds no reminder list; starting without reminders");
        return;
    }
    for (const auto& entry : record["reminders"]) {
        // One malformed entry is skipped without giving up the others; it disappears from the file
        // at the next save.
        if (!entry.is_object() || !entry.contains("epoch") || !entry["epoch"].is_number_integer() ||
            !entry.contains("alert") || !entry["alert"].is_string())
            continue;
        Reminder r;
        r.at = UtcTime::fromEpochSeconds(entry["epoch"].get<int64_t>());
        r.alert = entry["alert"].get<std::string>();
        if (entry.contains("sound") && entry["sound"].is_string()) r.sound = entry["sound"].get<std::string>();
        if (entry.contains("custom")) r.custom = entry["custom"];
        // Ids are handed out afresh on loading: stored ids 4 and 7 become 1 and 2, so an id does
        // not carry over from one run to the next.
        scheduled_.push_back({nextId_++, entry["epoch"].get<int64_t>(), std::move(r)});
    }
}

void DesktopNotifications::save() {
    if (keepFileAsItIs_) return;  // it could not be read: what it holds is not ours to replace
    nlohmann::json list = nlohmann::json::array();
    for (const auto& s : scheduled_) list.push_back(toJson(s.id, s.epoch, s.reminder));
    std::string error;
    if (!RecordFile::write(setup_.storeFile, nlohmann::json{{"reminders", list}}, &error))
        log_("notifications: " + error);
}

}  // namespace engine

// The platform's own records under damage: whatever stands where "notifications.json" or
// "gamenetwork.json" belongs, the service comes up, starts afresh or with what it could read,
// and the original bytes stay on disk, moved aside or untouched. Both used to stop every start
// when a folder stood in their place.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/support/DamageKinds.h"
#include "engine/desktop/DesktopGameNetwork.h"
#include "engine/desktop/DesktopNotifications.h"
#include "engine/desktop/WholeFile.h"
#include "engine/testing/fakes/FakeSystem.h"
#include "platform/TestSupport.h"

using namespace engine;
using coretest::Damage;

namespace {

constexpr int64_t kNow = 1709208000;  // 2024-02-29 12:00:00 UTC

// Claims success for each notification without showing anything, so a test run needs no desktop
// session.
class NoPresenter : public NotificationPresenter {
public:
    bool show(const std::string&, const std::string&, const std::optional<std::filesystem::path>&,
              std::string*) override {
        return true;
    }
};

// One service over its record: started, asked what it kept, and made to write.
struct RecordOwner {
    const char* file;
    coretest::FileSamples samples;
    // Starts the service on the record, makes it write once, and answers what it had kept.
    std::function<size_t(const std::filesystem::path& record, MainQueue&, FakeSystem&, const PlatformLog&)> run;
    // How many entries run has to report for the good sample, and below it for the one with
    // mistyped fields.
    size_t keptWhenGood;
    size_t keptWhenMistyped;
};

size_t runNotifications(const std::filesystem::path& record, MainQueue& queue, FakeSystem&, const PlatformLog& log) {
    platform_test::ManualClock clock;
    DesktopNotifications::Setup setup;
    setup.storeFile = record;
    setup.presenter = std::make_unique<NoPresenter>();
    setup.wallClock = [] { return kNow; };
    DesktopNotifications notifications(queue, clock, std::move(setup), log);
    // Counted before scheduling, as the new reminder would otherwise be included. That reminder
    // lies an hour after the fixed clock, and scheduling it is what makes the service write its
    // record.
    const size_t kept = notifications.scheduledCount();
    Reminder later;
    later.at = UtcTime::fromEpochSeconds(kNow + 3600);
    later.alert = "come back";
    notifications.schedule(later);
    return kept;
}

size_t runGameNetwork(const std::filesystem::path& record, MainQueue& queue, FakeSystem& system, const PlatformLog& log) {
    DesktopGameNetwork::Setup setup;
    setup.recordFile = record;
    setup.wallClock = [] { return kNow; };
    DesktopGameNetwork network(queue, system, std::move(setup), log);
    // The kept achievements are read from the alert this call raises. It has to raise one at once,
    // even with nothing kept, because back() on an empty list is undefined.
    network.showAchievements();
    const std::string& listed = system.alerts().back().message;
    // The samples hold one well-formed achievement, so the count is either 0 or 1.
    const size_t kept = listed.find("ach.kept") != std::string::npos ? 1 : 0;
    // Makes the service write, so that the test can look for a fresh record afterwards.
    network.init("google");
    return kept;
}

// Due 82000 seconds after kNow, a little under 23 hours, so it still lies ahead when the record is
// read. It must stay above kOwners, whose texts are joined from it during start-up.
const std::string kReminder = R"({"epoch": 1709290000, "alert": "kept"})";

// Each owner has three samples: a good record, one where bad entries stand beside the good one,
// and valid JSON whose top level is not an object. In the second, the reminder with epoch "soon"
// and the achievement with the value 5 are dropped while their neighbours stay, so both owners
// still keep 1.
const RecordOwner kOwners[] = {
    {"notifications.json",
     {R"({"reminders": [)" + kReminder + "]}", R"({"reminders": [{"epoch": "soon", "alert": "x"}, )" + kReminder + "]}",
      "[1, 2]"},
     runNotifications, 1, 1},
    {"gamenetwork.json",
     {R"({"achievements": {"ach.kept": "2024-02-29T12:00:00Z"}, "leaderboards": {}})",
      R"({"achievements": {"ach.kept": "2024-02-29T12:00:00Z", "ach.odd": 5}, "leaderboards": {"b": {"best": "x"}}})",
      R"("a record")"},
     runGameNetwork, 1, 1},
};

struct Case {
    const RecordOwner* owner;
    Damage damage;
};

// The test framework finds this by argument lookup, so it has to stay in the namespace of Case.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.owner->file << " " << coretest::nameOf(c.damage); }

// The fallback text is not valid JSON, so a record that cannot be read also fails the "written
// afresh" check below.
std::string readAll(const std::filesystem::path& file) { return WholeFile::read(file).value_or("<unreadable>"); }

class DamagedPlatformRecord : public ::testing::TestWithParam<Case> {};

// Puts the damage in place, runs the service once and then checks one of three outcomes: moved
// aside with a new record written, left alone because it cannot be read, or read as far as
// possible without being moved.
TEST_P(DamagedPlatformRecord, TheServiceComesUpAndTheBytesStayOnDisk) {
    const auto& [owner, damage] = GetParam();
    platform_test::TempDir temp;
    const auto record = temp.path() / "platform" / owner->file;
    auto setAside = record;
    // += joins text without a separator, giving "notifications.json.unreadable" beside the record;
    // /= would name a file inside it.
    setAside += ".unreadable";
    std::filesystem::create_directories(record.parent_path());
    // Holds no value where the damage is not a matter of file content. Each kind that reaches the
    // last branch below must supply bytes, as they are dereferenced there.
    const auto bytes = coretest::damagedBytes(damage, owner->samples);
    if (damage == Damage::Folder) {
        std::filesystem::create_directories(record);
        std::ofstream(record / "inside") << "mine";
    } else if (damage == Damage::Unreadable) {
        // A kernel file that answers every read with EIO: permission bits do not stop root.
        std::filesystem::create_symlink("/proc/self/mem", record);
    } else {
        std::ofstream(record, std::ios::binary) << *bytes;
    }

    MainQueue queue;
    FakeSystem system{queue};
    platform_test::CapturedLog log;
    size_t kept = 0;
    ASSERT_NO_THROW(kept = owner->run(record, queue, system, log.sink()));

    // Only a mistyped field leaves something to keep; with each other kind of damage the service
    // starts empty.
    EXPECT_EQ(kept, damage == Damage::MistypedField ? owner->keptWhenMistyped : 0u);
    if (coretest::isSetAside(damage)) {
        // A damaged file is compared byte for byte, while a folder must have been moved whole,
        // with its content still inside.
        if (bytes) {
            EXPECT_EQ(readAll(setAside), *bytes);
        } else {
            EXPECT_EQ(readAll(setAside / "inside"), "mine");
        }
        // The false turns off exceptions, so bad JSON gives a discarded value that is no object,
        // and the test fails with a message instead of a throw.
        EXPECT_TRUE(nlohmann::json::parse(readAll(record), nullptr, false).is_object()) << "written afresh";
        EXPECT_TRUE(log.mentions("moved aside to " + setAside.filename().string()));
    } else if (damage == Damage::Unreadable) {
        EXPECT_TRUE(std::filesystem::is_symlink(record)) << "never written over";
        EXPECT_FALSE(std::filesystem::exists(setAside));
        EXPECT_TRUE(log.mentions("left as it is"));
    } else {
        EXPECT_FALSE(std::filesystem::exists(setAside));
    }
}

TEST(PlatformRecord, AGoodRecordIsKept) {
    for (const auto& owner : kOwners) {
        SCOPED_TRACE(owner.file);
        platform_test::TempDir temp;
        const auto record = temp.path() / "platform" / owner.file;
        std::filesystem::create_directories(record.parent_path());
        std::ofstream(record) << owner.samples.good;
        MainQueue queue;
        FakeSystem system{queue};
        platform_test::CapturedLog log;
        EXPECT_EQ(owner.run(record, queue, system, log.sink()), owner.keptWhenGood);
        // A good record is read and written again without a single log line, so a line in the
        // other tests really does point to damage.
        EXPECT_TRUE(log.lines.empty());
    }
}

// Pairs each owner with each kind of damage. The cases hold pointers into kOwners, which lives as
// long as the program.
std::vector<Case> everyCase() {
    std::vector<Case> cases;
    for (const auto& owner : kOwners)
        for (Damage damage : coretest::everyDamage()) cases.push_back({&owner, damage});
    return cases;
}

// Test names may hold only letters, digits and underscores, so the name is cut at the dot:
// "gamenetwork.json" becomes "gamenetwork_" and the kind of damage.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string file = info.param.owner->file;
    file = file.substr(0, file.find('.'));
    return file + "_" + coretest::nameOf(info.param.damage);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedPlatformRecord, ::testing::ValuesIn(everyCase()), caseName);

}  // namespace

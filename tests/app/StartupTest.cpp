// The start-up sequence on a fresh data folder and on a used one, and the life-cycle handler.
#include "app/support/GameHarness.h"
#include "game/shell/SceneNames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Runs the game's start-up on a harness with fake files, network, ads and notifications, then
// judges it by what those fakes recorded. Documents that a case needs are written before the
// start, so that the start-up finds them as a used data folder. The order of the steps is read
// from the positions of the recorded file calls. Because starting the same game again does
// nothing, a case that needs another launch builds a new harness.
struct Start : ::testing::Test {
    apptest::GameHarness game;

    // Where the first call of that operation on that name stands among the files' calls; any
    // operation for "look".
    long firstCall(const std::string& operation, const std::string& name) const {
        const auto& calls = game.fakes.files.calls();
        const auto found = std::find_if(calls.begin(), calls.end(), [&](const engine::FakeFiles::Call& call) {
            // "look" suits files that a first launch may only check or read: whichever call names
            // the file first counts.
            return (operation == "look" || call.operation == operation) && call.name == name;
        });
        // A call that was never made gives -1, which is lower than every real position, so callers
        // must rule it out before they compare.
        return found == calls.end() ? -1 : found - calls.begin();
    }
};

TEST_F(Start, AFirstLaunchLeavesEveryFileAndFolderInPlace) {
    game.start();
    for (const auto& folder : game::Startup::folders()) {
        // A file can be written only into a folder that exists.
        const auto directory = static_cast<engine::Directory>(folder.directory);
        EXPECT_TRUE(game.fakes.files.write(directory, std::string(folder.name) + "/probe", "")) << folder.name;
    }
    for (const char* name : {"guidFile", "errorStateFile", "NewGameState/latestState", "NewGameState/en/newGameState1_0_8",
                             "NewGameState/fr/newGameState1_0_8", "userdefault.txt", "preference"}) {
        EXPECT_TRUE(game.hasDocument(name)) << name;
    }
    // Compared as parsed JSON, so spacing in the stored text makes no difference.
    EXPECT_EQ(game.documentJson("NewGameState/creditsState"), core::Json::parse(R"({"isAlreadyInitCredits":false})"));
    EXPECT_EQ(game.app.selection.modeSelected, "en");
    EXPECT_TRUE(game.fakes.system.statusBarHidden());
    EXPECT_EQ(game.currentScene(), shell::SceneNames::K_HOME);
    EXPECT_EQ(game.previousScene(), shell::SceneNames::K_SPLASH);
}

TEST_F(Start, TheStepsRunInTheirOrder) {
    game.start();
    const long preference = firstCall("write", "preference");
    const long folders = firstCall("createDirectory", "MoreGameData");
    const long language = firstCall("look", "languageFile");
    const long guid = firstCall("write", "guidFile");
    const long errors = firstCall("write", "errorStateFile");
    const long latest = firstCall("write", "NewGameState/latestState");
    const long english = firstCall("write", "NewGameState/en/newGameState1_0_8");
    const long settings = firstCall("write", "userdefault.txt");
    const long signIn = firstCall("look", "gamecenterFile");
    // Without this stop, a step that never ran would stand at -1 and pass as earlier than its
    // successor.
    for (long at : {preference, folders, language, guid, errors, latest, english, settings, signIn}) ASSERT_GE(at, 0);
    // Each step is compared with its neighbour only; together the pairs fix the whole order.
    EXPECT_LT(preference, folders);
    EXPECT_LT(folders, language);
    EXPECT_LT(language, guid);
    EXPECT_LT(guid, errors);
    EXPECT_LT(errors, latest);
    EXPECT_LT(latest, english);
    EXPECT_LT(english, settings);
    EXPECT_LT(settings, signIn);
    // The folders in their own order.
    long last = -1;
    for (const auto& folder : game::Startup::folders()) {
        const long at = firstCall("createDirectory", folder.name);
        EXPECT_GT(at, last) << folder.name;
        last = at;
    }
}

TEST_F(Start, TheStoredLanguageChoosesTheContentWhileTextsFollowTheDevice) {
    struct Case {
        const char* stored;  // nullptr: no "languageFile"
        const char* device;
        const char* content;
    };
    // A stored "fr" wins over an English device, and a stored "en" over a French one. With no
    // file, or one that doesn't parse, a French device gets French content. The stored "de" ends
    // as "en", which is also that case's device language.
    for (const Case c : {Case{R"("fr")", "en", "fr"}, Case{R"("en")", "fr", "en"}, Case{nullptr, "fr", "fr"},
                         Case{R"("de")", "en", "en"}, Case{"{broken", "fr", "fr"}}) {
        apptest::GameHarness fresh({.deviceLanguage = c.device});
        if (c.stored) fresh.writeDocument("languageFile", c.stored);
        fresh.start();
        const std::string label = c.stored ? c.stored : "none";
        EXPECT_EQ(fresh.app.selection.modeSelected, c.content) << label;
        EXPECT_EQ(fresh.app.localization.currentLanguage(), c.device) << label;
    }
}

TEST_F(Start, TheSignInMarkerOfTheLastLaunchIsGone) {
    game.writeDocument("gamecenterFile", R"("showSignIn")");
    game.start();
    EXPECT_FALSE(game.hasDocument("gamecenterFile"));
}

TEST_F(Start, ASecondStartDoesNothing) {
    game.start();
    // Counting the file calls catches even a repeated read or folder creation, which would leave
    // the documents unchanged.
    const size_t calls = game.fakes.files.calls().size();
    game.start();
    EXPECT_EQ(game.fakes.files.calls().size(), calls);
    const auto& events = game.fakes.analytics.events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Screen_Home"), 2);  // one show: "will" and "did"
}

TEST_F(Start, AFirstStartAsksTheBackendForItsThreeClassesAndASecondWithinFiveDaysDoesNot) {
    // Cuts each address down to the part from "classes/" on, so the backend's own address drops
    // out, and skips requests without that part. The order of sending is kept.
    const auto queries = [](const apptest::GameHarness& g) {
        std::vector<std::string> classes;
        for (const auto& sent : g.fakes.http.sent())
            if (auto at = sent.url.find("classes/"); at != std::string::npos) classes.push_back(sent.url.substr(at));
        return classes;
    };
    const std::string backend = game.app.settings.backendUrl;
    // Each class is answered with a valid but empty result list, set up before the start because
    // the requests go out during it.
    engine::FakeRoute empty;
    empty.body = R"({"results":[]})";
    for (const char* name : {"Credits", "MoreGameStatus", "MoreGames"}) game.fakes.http.route(backend + "classes/" + name + "?", empty);
    game.start();
    EXPECT_EQ(queries(game), (std::vector<std::string>{"classes/Credits?", "classes/MoreGameStatus?", "classes/MoreGames?"}));
    game.advance(100);
    // A missing date reads as 0 and fails here too.
    EXPECT_GT(game.documentJson("MoreGameData/moregame-data").value("lastUpdatedDate", 0), 0);

    // The second launch: a new game given the first one's documents.
    apptest::GameHarness again;
    for (const auto& [name, text] : game.fakes.files.filesIn(engine::Directory::Documents)) {
        // Names with a slash lie in subfolders that the new game doesn't have yet; of those, only
        // the more-games data is carried over, once its folder is created.
        if (name.find('/') == std::string::npos) again.writeDocument(name, text);
    }
    again.fakes.files.createDirectory(engine::Directory::Documents, "MoreGameData");
    again.writeDocument("MoreGameData/moregame-data", *game.document("MoreGameData/moregame-data"));
    again.start();
    EXPECT_TRUE(queries(again).empty());
}

TEST_F(Start, TheVideoAdNetworkIsStartedOnce) {
    game.start();
    // Stops the test on any other count, so the index below is valid.
    ASSERT_EQ(game.fakes.ads.inits().size(), 1u);
    EXPECT_EQ(game.fakes.ads.inits()[0].applicationId, game.app.settings.videoAdAppId);
}

TEST_F(Start, RemindersAreScheduledOnSuspendOnlyWithNotifAtExactlyOneAndCancelledOnStartAndResume) {
    struct Case {
        const char* settings;  // "userdefault.txt", or null for none
        bool schedules;
    };
    // A value of 2 schedules nothing here, although the settings screen shows every value but 0 as
    // on.
    for (const Case c : {Case{nullptr, false}, Case{R"({"notif":0})", false}, Case{R"({"notif":2})", false},
                         Case{R"({"notif":1})", true}}) {
        apptest::GameHarness fresh;
        if (c.settings) fresh.writeDocument("userdefault.txt", c.settings);
        fresh.start();
        // With a word and category set in every case, an empty schedule comes from the notif value
        // and not from a lack of something to remind of.
        fresh.app.notificationScheduler.currentWord = "PLANET";
        fresh.app.notificationScheduler.currentCategory = "SPACE";
        const std::string label = c.settings ? c.settings : "no settings";
        // Sends the life-cycle event, unlike the line above that runs the start-up; after both,
        // the count of cancels is 1, and the resume brings it to 2.
        fresh.headless.start();
        EXPECT_EQ(fresh.fakes.notifications.cancelCalls(), 1) << label;
        fresh.headless.suspend();
        EXPECT_EQ(fresh.fakes.notifications.scheduled().empty(), !c.schedules) << label;
        fresh.headless.resume();
        EXPECT_EQ(fresh.fakes.notifications.cancelCalls(), 2) << label;
        EXPECT_TRUE(fresh.fakes.notifications.scheduled().empty()) << label;
    }
}

TEST_F(Start, TheLifeCycleIsPrintedOnTheConsole) {
    game.start();
    game.headless.start();
    game.headless.suspend();
    game.headless.resume();
    game.headless.exit();
    std::vector<std::string> printed;
    // Only lines that match a name exactly are kept, so other output doesn't matter, but a
    // repeated or misplaced event fails the comparison.
    for (const auto& line : game.log.lines)
        if (line == "start" || line == "suspend" || line == "resume" || line == "exit") printed.push_back(line);
    EXPECT_EQ(printed, (std::vector<std::string>{"start", "suspend", "resume", "exit"}));
}

}  // namespace

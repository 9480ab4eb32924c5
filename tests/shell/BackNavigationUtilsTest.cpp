// The back key: its phases, claiming, and the one handler slot.
#include "game/shell/BackNavigationUtils.h"
#include "shell/support/ShellWorld.h"

#include <gtest/gtest.h>

namespace {

using shell::BackNavigationUtils;

// Sends key events straight into a bare Runtime and reads from the result of dispatchKey whether
// the back listener claimed them. The fixture registers the listener before each test, so a test
// usually only fills the handler slot and presses keys. The up phase of "back" with a handler set
// runs it and returns true; the other combinations tried here return false. The listener is built
// on the runtime and the log, and the log on the line collector, so the fields must keep their
// order.
class BackKey : public ::testing::Test {
protected:
    BackKey() { back.addKeyListener(); }

    bool press(const std::string& key, engine::KeyPhase phase) { return runtime.dispatchKey({key, phase}); }

    engine::Runtime runtime;
    shelltest::LogLines lines;
    shell::VRKLog log{lines.sink()};
    BackNavigationUtils back{runtime, log};
};

TEST_F(BackKey, APressCallsTheHandlerOnceOnItsUpPhaseAndClaimsIt) {
    int calls = 0;
    back.detectKeyBackPress([&] { ++calls; });
    EXPECT_FALSE(press("back", engine::KeyPhase::down));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(press("back", engine::KeyPhase::up));
    EXPECT_EQ(calls, 1);
}

TEST_F(BackKey, WhatTheListenerLeavesUnclaimed) {
    int calls = 0;
    struct Case {
        const char* key;
        engine::KeyPhase phase;
        bool withHandler;
    };
    const std::vector<Case> cases = {{"back", engine::KeyPhase::up, false},   {"back", engine::KeyPhase::down, true},
                                     {"a", engine::KeyPhase::up, true},       {"return", engine::KeyPhase::up, true},
                                     {"Back", engine::KeyPhase::up, true},    {"escape", engine::KeyPhase::up, true}};
    // A fresh runtime and listener for each case keep the fixture's listener and earlier handlers
    // out of the result. The counter is shared, so the one check after the loop covers all the
    // cases. "Back" is among them because key names are matched with their case.
    for (const auto& c : cases) {
        engine::Runtime fresh;
        BackNavigationUtils listener{fresh, log};
        listener.addKeyListener();
        if (c.withHandler) listener.detectKeyBackPress([&] { ++calls; });
        EXPECT_FALSE(fresh.dispatchKey({c.key, c.phase})) << c.key;
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(BackKey, EveryKeyEventIsPrinted) {
    press("back", engine::KeyPhase::down);
    press("a", engine::KeyPhase::up);
    // The whole list is compared, so an event must print exactly one line, whatever its key or
    // phase and even with no handler set.
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"Key 'back' was pressed down", "Key 'a' was pressed up"}));
}

TEST_F(BackKey, TheLastHandlerSetReplacesTheOneBefore) {
    std::vector<std::string> calls;
    back.detectKeyBackPress([&] { calls.push_back("home"); });
    back.detectKeyBackPress([&] { calls.push_back("category list"); });
    press("back", engine::KeyPhase::up);
    EXPECT_EQ(calls, std::vector<std::string>{"category list"});
}

TEST_F(BackKey, AHandlerMaySetTheNextOne) {
    std::vector<std::string> calls;
    // The handler overwrites the slot it was called from. The old function must stay alive until
    // it returns, and the new one must wait for the next press: the first press gives "play", the
    // second "category list".
    back.detectKeyBackPress([&] {
        calls.push_back("play");
        back.detectKeyBackPress([&] { calls.push_back("category list"); });
    });
    press("back", engine::KeyPhase::up);
    press("back", engine::KeyPhase::up);
    EXPECT_EQ(calls, (std::vector<std::string>{"play", "category list"}));
}

TEST_F(BackKey, TheListenerIsRegisteredOnce) {
    int calls = 0;
    // The fixture's constructor has already registered the listener. A second registration would
    // run the handler twice for one press and give 2.
    back.addKeyListener();
    back.detectKeyBackPress([&] { ++calls; });
    press("back", engine::KeyPhase::up);
    EXPECT_EQ(calls, 1);
}

TEST_F(BackKey, WithoutTheListenerTheKeyIsLeftAlone) {
    engine::Runtime fresh;
    int calls = 0;
    {
        BackNavigationUtils gone{fresh, log};
        gone.addKeyListener();
        gone.detectKeyBackPress([&] { ++calls; });
    }
    // The listener went out of scope with its handler still set, so its destructor must have taken
    // it off the runtime.
    EXPECT_FALSE(fresh.dispatchKey({"back", engine::KeyPhase::up}));
    BackNavigationUtils notListening{fresh, log};
    // Setting a handler does not start the listening; that takes addKeyListener, which is left out
    // here on purpose.
    notListening.detectKeyBackPress([&] { ++calls; });
    EXPECT_FALSE(fresh.dispatchKey({"back", engine::KeyPhase::up}));
    EXPECT_EQ(calls, 0);
}

}  // namespace

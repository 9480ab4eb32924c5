/*
 * Checks how Runtime hands key, system and custom events to the listeners added to it, and where
 * exceptions thrown by those listeners end up. Each test builds its own Runtime, adds lambdas that
 * append to a local vector, dispatches events and compares the vector with the expected order. The
 * lambdas capture these locals by reference, so events are dispatched while the locals are in
 * scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Runtime.h"

using namespace engine;

TEST(Runtime, KeysGoToListenersInOrderUntilOneClaimsThem) {
    Runtime runtime;
    std::vector<std::string> log;
    runtime.addKeyListener([&](const KeyEvent& e) {
        log.push_back("first " + e.keyName + " " + std::string(e.phaseName()));
        return false;
    });
    const auto second = runtime.addKeyListener([&](const KeyEvent& e) {
        log.push_back("second");
        // Claims the release of "back" but not its press, so the same listener stops the first
        // event below and lets the second through to "third".
        return e.keyName == "back" && e.phase == KeyPhase::up;
    });
    runtime.addKeyListener([&](const KeyEvent&) {
        log.push_back("third");
        return false;
    });
    EXPECT_TRUE(runtime.dispatchKey({"back", KeyPhase::up}));
    EXPECT_EQ(log, (std::vector<std::string>{"first back up", "second"}));
    log.clear();
    EXPECT_FALSE(runtime.dispatchKey({"back", KeyPhase::down}));
    EXPECT_EQ(log, (std::vector<std::string>{"first back down", "second", "third"}));
    log.clear();
    runtime.removeKeyListener(second);
    EXPECT_FALSE(runtime.dispatchKey({"back", KeyPhase::up}));
    // The two entries come from the first and third listeners; the one that would have claimed
    // this event is gone.
    EXPECT_EQ(log.size(), 2u);
}

TEST(Runtime, SystemEventsHaveTheirNames) {
    Runtime runtime;
    std::vector<std::string> seen;
    runtime.addSystemListener([&](const SystemEvent& e) { seen.emplace_back(e.name()); });
    for (auto t : {SystemEventType::applicationStart, SystemEventType::applicationSuspend,
                   SystemEventType::applicationResume, SystemEventType::applicationExit})
        runtime.dispatchSystemEvent(t);
    EXPECT_EQ(seen, (std::vector<std::string>{"applicationStart", "applicationSuspend", "applicationResume",
                                              "applicationExit"}));
}

TEST(Runtime, CustomEventsReachTheirOwnListenersWhichMayRemoveThemselves) {
    Runtime runtime;
    std::vector<std::string> log;
    // Declared ahead of the call that fills it, because the lambda reads the id through its
    // reference when the event arrives, after registration has returned.
    ListenerId once = 0;
    once = runtime.addEventListener("loadMoreGame", [&](const CustomEvent& e) {
        log.push_back("once " + std::any_cast<std::string>(e.data));
        runtime.removeEventListener("loadMoreGame", once);
    });
    runtime.addEventListener("loadMoreGame", [&](const CustomEvent&) {
        log.push_back("always");
        // Adds one more "late" listener at every dispatch. The second dispatch therefore logs
        // "late" once, from the listener added during the first.
        runtime.addEventListener("loadMoreGame", [&](const CustomEvent&) { log.push_back("late"); });
    });
    runtime.addEventListener("other", [&](const CustomEvent&) { log.push_back("other"); });
    runtime.dispatchEvent({"loadMoreGame", std::string("list")});
    EXPECT_EQ(log, (std::vector<std::string>{"once list", "always"})) << "a listener added during the event waits";
    log.clear();
    runtime.dispatchEvent({"loadMoreGame", std::string("list")});
    EXPECT_EQ(log, (std::vector<std::string>{"always", "late"}));
    runtime.dispatchEvent({"nobody listens"});
    EXPECT_TRUE(runtime.hasEventListener("other"));
    EXPECT_FALSE(runtime.hasEventListener("nobody listens"));
}

TEST(Runtime, ErrorsEscapingListenersReachTheErrorListenersWithAStack) {
    Runtime runtime;
    std::vector<UnhandledError> errors;
    runtime.addUnhandledErrorListener([&](const UnhandledError& e) { errors.push_back(e); });
    // Its own failure must not come back as a further error: the count below stays at two, one for
    // each failing event listener.
    runtime.addUnhandledErrorListener([](const UnhandledError&) { throw std::runtime_error("listener fails too"); });
    int after = 0;
    runtime.addSystemListener([](const SystemEvent&) { throw std::out_of_range("no such slot"); });
    runtime.addSystemListener([&](const SystemEvent&) { ++after; });
    // An int has no what(), so the message expected below is built from the type of the thrown
    // value.
    runtime.addEventListener("e", [](const CustomEvent&) { throw 42; });
    runtime.dispatchSystemEvent(SystemEventType::applicationSuspend);
    runtime.dispatchEvent({"e"});
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].message, "no such slot");
    EXPECT_NE(errors[0].stackTrace.find('\n'), std::string::npos);
    EXPECT_EQ(errors[1].message, "exception of type int");
    EXPECT_EQ(after, 1) << "the next listener still runs";
}

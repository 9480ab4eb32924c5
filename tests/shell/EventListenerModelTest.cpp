// One-shot listeners of runtime events, grouped by screen context.
#include "game/shell/EventListenerModel.h"
#include "game/shell/SharedTimerManager.h"
#include "game/shell/SharedTransitionManager.h"
#include "shell/support/KeyNumbers.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using shell::EventListenerModel;

// Gives each test a fresh runtime with one model over it. The tests dispatch through the model,
// which uses a listener up, or straight through the runtime, which leaves it registered.
class ListenerContexts : public ::testing::Test {
protected:
    // Declared before the model and so destroyed after it: a model unregisters its listeners from
    // the runtime when it goes away.
    engine::Runtime runtime;
    EventListenerModel model{runtime};

    // The listener holds a reference to the caller's counter, so nothing may be dispatched to it
    // once that variable is gone.
    EventListenerModel::Listener counting(int& calls) {
        return [&calls](const engine::CustomEvent&) { ++calls; };
    }
};

TEST_F(ListenerContexts, ADispatchReachesAListenerOnce) {
    int calls = 0;
    model.addEventListener(EventListenerModel::K_SCENE_MORE_GAME, "loadMoreGame", counting(calls));
    model.dispatchEvent(EventListenerModel::K_SCENE_MORE_GAME, {"loadMoreGame"});
    EXPECT_EQ(calls, 1);
    // The same event again must find nobody, because the first dispatch took the listener out.
    model.dispatchEvent(EventListenerModel::K_SCENE_MORE_GAME, {"loadMoreGame"});
    EXPECT_EQ(calls, 1);
    // Both sides are checked, since a listener dropped by the model but left in the runtime would
    // still hear runtime events.
    EXPECT_EQ(model.listenerCount(EventListenerModel::K_SCENE_MORE_GAME), 0u);
    EXPECT_FALSE(runtime.hasEventListener("loadMoreGame"));
}

// A dispatch takes a listener only when context and name both match. Of the three here, the second
// differs in name and the third in context.
TEST_F(ListenerContexts, OnlyListenersOfTheEventsNameAreTakenAndOtherContextsAreLeft) {
    int load = 0, status = 0, otherContext = 0;
    model.addEventListener(EventListenerModel::K_SCENE_MORE_GAME, "loadMoreGame", counting(load));
    model.addEventListener(EventListenerModel::K_SCENE_MORE_GAME, "loadMoreGameStatus", counting(status));
    model.addEventListener(EventListenerModel::K_SCENE_GAME, "loadMoreGame", counting(otherContext));
    model.dispatchEvent(EventListenerModel::K_SCENE_MORE_GAME, {"loadMoreGame"});
    EXPECT_EQ(load, 1);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(otherContext, 0);
    // One of the two listeners in this context was used up; the one for "loadMoreGameStatus" is
    // still waiting.
    EXPECT_EQ(model.listenerCount(EventListenerModel::K_SCENE_MORE_GAME), 1u);
    EXPECT_EQ(model.listenerCount(EventListenerModel::K_SCENE_GAME), 1u);
}

// Two listeners under the same name and context are both kept: the second does not replace the
// first, and one dispatch serves both.
TEST_F(ListenerContexts, EveryListenerOfTheNameInTheContextHearsIt) {
    int first = 0, second = 0;
    model.addEventListener(EventListenerModel::K_SCENE_MORE_GAME, "loadMoreGame", counting(first));
    model.addEventListener(EventListenerModel::K_SCENE_MORE_GAME, "loadMoreGame", counting(second));
    model.dispatchEvent(EventListenerModel::K_SCENE_MORE_GAME, {"loadMoreGame"});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(ListenerContexts, AContextWhereNothingListensDeliversNothing) {
    int calls = 0;
    model.addEventListener(EventListenerModel::K_SCENE_MORE_GAME, "loadMoreGameStatus", counting(calls));
    // A known context without listeners is not an error, unlike the unknown contexts further down,
    // which throw.
    EXPECT_NO_THROW(model.dispatchEvent(EventListenerModel::K_SCENE_HOME, {"loadMoreGameStatus"}));
    EXPECT_EQ(calls, 0);
}

TEST_F(ListenerContexts, ListenersAreRegisteredWithTheRuntimeUntilTheyAreRemoved) {
    int calls = 0;
    model.addEventListener(EventListenerModel::K_SCENE_MORE_GAME, "loadMoreGame", counting(calls));
    EXPECT_TRUE(runtime.hasEventListener("loadMoreGame"));
    // Goes past the model, straight to the runtime, which shows that the model registers the
    // listener there and does not just keep it in a list of its own.
    runtime.dispatchEvent({"loadMoreGame"});
    EXPECT_EQ(calls, 1);
    model.removeListenerForScene(EventListenerModel::K_SCENE_MORE_GAME);
    EXPECT_FALSE(runtime.hasEventListener("loadMoreGame"));
    runtime.dispatchEvent({"loadMoreGame"});
    // After the removal both ways are tried, and the count must stay at 1.
    model.dispatchEvent(EventListenerModel::K_SCENE_MORE_GAME, {"loadMoreGame"});
    EXPECT_EQ(calls, 1);
}

// A listener may register itself again from inside its own call. The new registration must wait
// for the next dispatch; if the running one picked it up, the listener would be called over and
// over.
TEST_F(ListenerContexts, AListenerThatRegistersAgainIsCalledOnceAndHearsTheNextDispatch) {
    int calls = 0;
    // A named std::function, because the lambda has to refer to itself. It captures by reference,
    // so it must not be called after this test's body has ended.
    std::function<void(const engine::CustomEvent&)> again = [&](const engine::CustomEvent&) {
        ++calls;
        model.addEventListener(EventListenerModel::K_SCENE_MORE_GAME, "loadMoreGame", again);
    };
    model.addEventListener(EventListenerModel::K_SCENE_MORE_GAME, "loadMoreGame", again);
    model.dispatchEvent(EventListenerModel::K_SCENE_MORE_GAME, {"loadMoreGame"});
    EXPECT_EQ(calls, 1);
    model.dispatchEvent(EventListenerModel::K_SCENE_MORE_GAME, {"loadMoreGame"});
    EXPECT_EQ(calls, 2);
    // The second call registered the listener once more. It is removed here because the model
    // lives longer than the local variables the listener refers to.
    model.removeListenerForScene(EventListenerModel::K_SCENE_MORE_GAME);
}

TEST_F(ListenerContexts, AFailingListenerIsReportedAndTheOthersStillHearTheEvent) {
    int calls = 0;
    std::vector<std::string> errors;
    // Collects what the runtime reports, as an exception from a listener goes there and does not
    // come out of dispatchEvent.
    runtime.addUnhandledErrorListener([&](const engine::UnhandledError& e) { errors.push_back(e.message); });
    // Registered ahead of the counting listener, so that the count of 1 shows the dispatch went on
    // after the failure.
    model.addEventListener(EventListenerModel::K_SCENE_MORE_GAME, "loadMoreGame",
                           [](const engine::CustomEvent&) { throw std::runtime_error("broken banner"); });
    model.addEventListener(EventListenerModel::K_SCENE_MORE_GAME, "loadMoreGame", counting(calls));
    model.dispatchEvent(EventListenerModel::K_SCENE_MORE_GAME, {"loadMoreGame"});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(errors, std::vector<std::string>{"broken banner"});
}

TEST_F(ListenerContexts, UnknownContextsFailWithTheirMessages) {
    // Numbers that stand for no listener context. They go through a helper because a plain int is
    // not accepted as a key, as the assertions at the end check.
    for (const auto context : shelltest::keysNumbered<shell::ListenerContext>({0, 4, 6, -1})) {
        int calls = 0;
        try {
            model.addEventListener(context, "loadMoreGame", counting(calls));
            // Reached only when nothing was thrown; it fails the test and prints the number of the
            // key concerned.
            ADD_FAILURE() << shell::keyNumber(context);
        } catch (const shell::RegistryError& e) {
            // The wording is compared letter for letter, so the spelling here must match the
            // message in the code. Adding has its own message; dispatching and removing share the
            // other.
            EXPECT_STREQ(e.what(), "You are not suppose to intergrate the event listener in a not recognize context");
        }
        // The refused call must not have registered anything with the runtime before it threw.
        EXPECT_FALSE(runtime.hasEventListener("loadMoreGame"));
        // Each lambda has a type of its own, so both are wrapped in std::function to fit in one
        // list.
        for (auto action : {std::function<void()>([&] { model.dispatchEvent(context, {"loadMoreGame"}); }),
                            std::function<void()>([&] { model.removeListenerForScene(context); })}) {
            try {
                action();
                ADD_FAILURE() << shell::keyNumber(context);
            } catch (const shell::RegistryError& e) {
                EXPECT_STREQ(e.what(), "You are not suppose to dispatch the event listener in a not recognize context");
            }
        }
    }
}

TEST_F(ListenerContexts, AModelThatGoesAwayUnregistersItsListeners) {
    int calls = 0;
    {
        // Lives in the inner scope only, so its destructor runs before the checks, while the
        // runtime goes on.
        EventListenerModel shortLived{runtime};
        shortLived.addEventListener(EventListenerModel::K_SCENE_HOME, "loadMoreGameStatus", counting(calls));
    }
    EXPECT_FALSE(runtime.hasEventListener("loadMoreGameStatus"));
    runtime.dispatchEvent({"loadMoreGameStatus"});
    EXPECT_EQ(calls, 0);
}

TEST_F(ListenerContexts, AListenerTiedToAScreenHearsNothingOnceItsLifelineIsCut) {
    int tied = 0, untied = 0;
    engine::Lifeline screen;
    // The optional last argument ties the listener to a lifeline; the listener below goes without
    // one.
    model.addEventListener(EventListenerModel::K_SCENE_MORE_GAME, "loadMoreGame", counting(tied), screen.ref());
    model.addEventListener(EventListenerModel::K_SCENE_MORE_GAME, "loadMoreGame", counting(untied));
    // Nothing is removed from the model here. Cutting the lifeline alone must silence the tied
    // listener on both ways of dispatching.
    screen.cut();
    runtime.dispatchEvent({"loadMoreGame"});
    model.dispatchEvent(EventListenerModel::K_SCENE_MORE_GAME, {"loadMoreGame"});
    EXPECT_EQ(tied, 0);
    // One call from the runtime and one from the model: a dispatch through the runtime does not
    // use a listener up.
    EXPECT_EQ(untied, 2);
}

// The tables are three types: a key of one registry does not compile where another's is asked for.
static_assert(std::is_invocable_v<decltype(&EventListenerModel::removeListenerForScene), EventListenerModel&,
                                  shell::ListenerContext>);
// The assertion above is the positive case. Without it, these refusals could also pass because the
// call was malformed in some other way.
static_assert(!std::is_invocable_v<decltype(&EventListenerModel::removeListenerForScene), EventListenerModel&,
                                   shell::TimerKey>);
// A bare number must not convert to a key either, or the separate types would protect nothing.
static_assert(!std::is_invocable_v<decltype(&EventListenerModel::removeListenerForScene), EventListenerModel&, int>);
static_assert(!std::is_invocable_v<decltype(&shell::SharedTimerManager::stopCurrentTimersForScene),
                                   shell::SharedTimerManager&, shell::TransitionKey>);
static_assert(!std::is_invocable_v<decltype(&shell::SharedTransitionManager::stopCurrentTransitionsForScene),
                                   shell::SharedTransitionManager&, shell::TimerKey>);

}  // namespace

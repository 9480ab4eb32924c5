// Secured tap and touch listeners, and the enlarged hit areas of small buttons.
#include "game/shell/ColorUtils.h"
#include "game/shell/EventListenerUtils.h"

#include <gtest/gtest.h>

namespace {

using shell::EventListenerUtils;

// Taps and touches are sent directly to one object, so the tests see the lock and the claim on the
// event without any hit testing.
class SecuredListeners : public ::testing::Test {
protected:
    EventListenerUtils utils;
    std::shared_ptr<engine::Rect> button = engine::Rect::create(40, 20);

    // Answers what the dispatch answers: whether a listener claimed the event. The target is a raw
    // pointer, valid because the caller holds the object during the call.
    bool tap(const std::shared_ptr<engine::DisplayObject>& object) {
        engine::TapEvent event;
        event.target = object.get();
        return object->dispatchTap(event);
    }
    bool touch(const std::shared_ptr<engine::DisplayObject>& object, engine::TouchPhase phase) {
        engine::TouchEvent event;
        event.phase = phase;
        event.target = object.get();
        return object->dispatchTouch(event);
    }
};

TEST_F(SecuredListeners, ALockedButtonIgnoresTapsUntilItIsUnlocked) {
    int calls = 0;
    utils.applySecuredListener(button, "tap", false, [&](const engine::TapEvent&) { ++calls; });
    // Applying the listener already sets the state, before any tap.
    EXPECT_EQ(utils.securedListenerStatus(button), EventListenerUtils::K_READY);
    tap(button);
    EXPECT_EQ(calls, 1);
    // Without auto unlock the object stays locked after the handler has returned, until
    // unlockManually is called.
    EXPECT_EQ(utils.securedListenerStatus(button), EventListenerUtils::K_LOCKED);
    tap(button);
    tap(button);
    EXPECT_EQ(calls, 1);
    utils.unlockManually(button);
    EXPECT_EQ(utils.securedListenerStatus(button), EventListenerUtils::K_READY);
    tap(button);
    EXPECT_EQ(calls, 2);
}

TEST_F(SecuredListeners, WithAutoUnlockEveryTapRunsTheHandler) {
    int calls = 0;
    utils.applySecuredListener(button, "tap", true, [&](const engine::TapEvent&) { ++calls; });
    for (int i = 0; i < 3; ++i) tap(button);
    EXPECT_EQ(calls, 3);
    // Looked at after the last tap: the lock has been released again without a call to
    // unlockManually.
    EXPECT_EQ(utils.securedListenerStatus(button), EventListenerUtils::K_READY);
}

TEST_F(SecuredListeners, ATouchHandlerThatUnlocksGetsEveryPhaseInTurn) {
    std::vector<engine::TouchPhase> seen;
    utils.applySecuredListener(button, "touch", false, [&](const engine::TouchEvent& event) {
        seen.push_back(event.phase);
        // Unlocks from inside the handler. This must still count once the handler returns; if the
        // lock were set again afterwards, moved and ended would be lost.
        utils.unlockManually(button);
    });
    for (auto phase : {engine::TouchPhase::began, engine::TouchPhase::moved, engine::TouchPhase::ended}) touch(button, phase);
    EXPECT_EQ(seen, (std::vector<engine::TouchPhase>{engine::TouchPhase::began, engine::TouchPhase::moved,
                                                      engine::TouchPhase::ended}));
}

// The other side of the test above: a touch sends several events, so a handler that leaves the
// lock in place sees began and misses the rest.
TEST_F(SecuredListeners, ATouchHandlerThatDoesNotUnlockGetsOnlyTheFirstEvent) {
    std::vector<engine::TouchPhase> seen;
    utils.applySecuredListener(button, "touch", false, [&](const engine::TouchEvent& event) { seen.push_back(event.phase); });
    for (auto phase : {engine::TouchPhase::began, engine::TouchPhase::moved, engine::TouchPhase::ended}) touch(button, phase);
    EXPECT_EQ(seen, std::vector<engine::TouchPhase>{engine::TouchPhase::began});
}

TEST_F(SecuredListeners, TheEventIsClaimedOnlyWithConsumeWhetherOrNotTheHandlerRan) {
    for (bool consume : {false, true}) {
        // A new object for each round, so that the lock of the first does not carry over into the
        // second.
        auto object = engine::Rect::create(10, 10);
        utils.applySecuredListener(object, "tap", false, [](const engine::TapEvent&) {}, consume);
        EXPECT_EQ(tap(object), consume) << "handler ran";
        // The second tap finds the object locked and the handler does not run, yet the answer is
        // the same. A consuming button so keeps taps from going further even while it is locked.
        EXPECT_EQ(tap(object), consume) << "locked";
    }
}

TEST_F(SecuredListeners, AnUnclaimedTapGoesOnToTheNextListener) {
    int after = 0;
    utils.applySecuredListener(button, "tap", false, [](const engine::TapEvent&) {});
    // A plain listener without a lock, added after the secured one; it is reached because the
    // secured one did not claim the tap.
    button->addTapListener([&](const engine::TapEvent&) { ++after; return true; });
    tap(button);
    EXPECT_EQ(after, 1);
}

// The lock belongs to the object and not to a single listener: the touch locks it, and the tap
// that follows is ignored although the tap handler has never run.
TEST_F(SecuredListeners, SecuredListenersOfOneObjectShareItsLock) {
    int taps = 0, touches = 0;
    utils.applySecuredListener(button, "tap", false, [&](const engine::TapEvent&) { ++taps; });
    utils.applySecuredListener(button, "touch", false, [&](const engine::TouchEvent&) { ++touches; });
    touch(button, engine::TouchPhase::began);
    tap(button);
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(taps, 0);
}

TEST_F(SecuredListeners, ApplyingAgainMakesTheObjectReady) {
    int calls = 0;
    utils.applySecuredListener(button, "tap", false, [&](const engine::TapEvent&) { ++calls; });
    tap(button);
    // Applying any secured listener resets the lock of the whole object, so the earlier tap
    // handler, locked by the first tap, runs a second time.
    utils.applySecuredListener(button, "touch", false, [](const engine::TouchEvent&) {});
    tap(button);
    EXPECT_EQ(calls, 2);
}

// The name and the parameter type of the handler must agree, and a name other than "tap" or
// "touch" is refused as well.
TEST_F(SecuredListeners, TheEventNameMustMatchTheHandler) {
    EXPECT_THROW(utils.applySecuredListener(button, "touch", false, [](const engine::TapEvent&) {}), std::invalid_argument);
    EXPECT_THROW(utils.applySecuredListener(button, "tap", false, [](const engine::TouchEvent&) {}), std::invalid_argument);
    EXPECT_THROW(utils.applySecuredListener(button, "press", false, [](const engine::TapEvent&) {}), std::invalid_argument);
    // The refusal must come before anything is attached or any state is set, so the object is left
    // as it was.
    EXPECT_FALSE(button->hasTapListeners());
    EXPECT_FALSE(button->hasTouchListeners());
    EXPECT_FALSE(utils.securedListenerStatus(button));
}

TEST_F(SecuredListeners, UnlockingAnObjectWithoutASecuredListenerDoesNothing) {
    EXPECT_NO_THROW(utils.unlockManually(button));
    // A null object is accepted too, so callers need not check before unlocking.
    EXPECT_NO_THROW(utils.unlockManually(nullptr));
    EXPECT_FALSE(utils.securedListenerStatus(button));
}

// Without a given size the area is 1.8 times the object, and a given width or height replaces that
// side alone.
TEST(TouchableArea, IsCentredOnTheObjectAndAlmostTwiceItsSize) {
    struct Case {
        std::optional<double> width, height;
        double expectedWidth, expectedHeight;
    };
    // For the 20 by 10 object: 20 * 1.8 = 36 and 10 * 1.8 = 18. With a width of 50 the height
    // stays 18, and with a height of 44 the width stays 36.
    const std::vector<Case> cases = {{{}, {}, 36, 18}, {50, {}, 50, 18}, {{}, 44, 36, 44}, {60, 70, 60, 70}};
    auto object = engine::Rect::create(20, 10);
    // Moved away from the origin, so that an area left at 0, 0 would fail the checks on the
    // centre.
    object->x = 120;
    object->y = 45;
    for (const auto& c : cases) {
        auto area = EventListenerUtils::getTouchableArea("#0d0b14", *object, c.width, c.height);
        EXPECT_DOUBLE_EQ(area->width, c.expectedWidth);
        EXPECT_DOUBLE_EQ(area->height, c.expectedHeight);
        const engine::Bounds box = area->contentBounds();
        EXPECT_DOUBLE_EQ((box.xMin + box.xMax) / 2, 120);
        EXPECT_DOUBLE_EQ((box.yMin + box.yMax) / 2, 45);
        // The colour is read as pairs of hex digits: 0d is 13, 0b is 11 and 14 is 20, each divided
        // by 255.
        EXPECT_FLOAT_EQ(area->fill.r, 13 / 255.0f);
        EXPECT_FLOAT_EQ(area->fill.g, 11 / 255.0f);
        EXPECT_FLOAT_EQ(area->fill.b, 20 / 255.0f);
    }
    // Two digits do not make a full colour, so the call throws instead of answering an area with a
    // guessed fill.
    EXPECT_THROW(EventListenerUtils::getTouchableArea("#12", *object), shell::ColorError);
}

}  // namespace

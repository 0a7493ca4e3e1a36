// The countdown button's state, run with a hand-moved clock: phases, the seconds left, the
// one-second timer and the collapse and expand runs.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "../support/manual_clock.h"
#include "pages/argon_timer_button_state.h"

using namespace korvath;
using korvath::testing_support::ManualClock;

namespace {

struct Countdown : ::testing::Test {
    ManualClock clock;
    int redraws = 0;
    ArgonTimerButtonState state{ArgonTimerSettings{}, clock, [this] { ++redraws; }};
};

}  // namespace

TEST(ArgonTimerShape, WidthAndRadiusFollowTheAnimationValue) {
    const ArgonTimerSettings s;  // 200 wide, 30 high, radius 5, collapsed width from the height
    EXPECT_DOUBLE_EQ(collapsedWidth(s), 30);
    EXPECT_DOUBLE_EQ(*argonButtonWidth(s, 0), 200);
    EXPECT_DOUBLE_EQ(argonButtonRadius(s, 0), 5);
    EXPECT_DOUBLE_EQ(*argonButtonWidth(s, 0.5), 115);
    EXPECT_DOUBLE_EQ(argonButtonRadius(s, 0.5), 10);
    EXPECT_DOUBLE_EQ(*argonButtonWidth(s, 1), 30);
    EXPECT_DOUBLE_EQ(argonButtonRadius(s, 1), 15);

    ArgonTimerSettings wide;
    wide.minWidth = 40;
    wide.height = 60;
    EXPECT_DOUBLE_EQ(collapsedWidth(wide), 40);
    ArgonTimerSettings free;
    free.width = 0;
    EXPECT_FALSE(argonButtonWidth(free, 0.3).has_value());
}

TEST(ArgonTimerShape, EaseInOutCircularCurve) {
    EXPECT_DOUBLE_EQ(kEaseInOutCirc.transform(0), 0);
    EXPECT_DOUBLE_EQ(kEaseInOutCirc.transform(1), 1);
    // Points of the Bézier worked out by hand at the parameters 0.5 and 0.25.
    EXPECT_NEAR(kEaseInOutCirc.transform(0.475625), 0.498125, 1e-9);
    EXPECT_NEAR(kEaseInOutCirc.transform(0.367890625), 0.193515625, 1e-9);
    // Slow at both ends, steep in the middle.
    EXPECT_LT(kEaseInOutCirc.transform(0.1), 0.1);
    EXPECT_GT(kEaseInOutCirc.transform(0.9), 0.9);
}

TEST(ArgonTimerShape, ButtonStateTextAndOrder) {
    EXPECT_EQ(toString(ButtonState::Busy), "ButtonState.Busy");
    EXPECT_EQ(toString(ButtonState::Idle), "ButtonState.Idle");
    EXPECT_EQ(static_cast<int>(ButtonState::Busy), 0);
    EXPECT_EQ(static_cast<int>(ButtonState::Idle), 1);
}

TEST_F(Countdown, ANewStateIsIdleAtRest) {
    EXPECT_EQ(state.btnState(), ButtonState::Idle);
    EXPECT_EQ(state.secondsLeft(), 0);
    EXPECT_DOUBLE_EQ(state.minWidth(), 30);
    EXPECT_DOUBLE_EQ(state.animation(), 0);
    EXPECT_DOUBLE_EQ(*state.buttonWidth(), 200);
    EXPECT_DOUBLE_EQ(state.buttonRadius(), 5);
    EXPECT_FALSE(state.timerRunning());
    EXPECT_EQ(clock.activeTimers(), 0);
}

TEST_F(Countdown, FromAHundredOneStepASecondThenBackToRest) {
    state.startTimer(100);
    EXPECT_EQ(state.btnState(), ButtonState::Busy);
    EXPECT_EQ(state.secondsLeft(), 100);
    EXPECT_DOUBLE_EQ(*state.buttonWidth(), 200);  // the collapse run has just begun

    // Collapsed within 450 ms (plus a frame), and the end of the forward run keeps it Busy.
    clock.advanceTo(470);
    EXPECT_DOUBLE_EQ(*state.buttonWidth(), 30);
    EXPECT_DOUBLE_EQ(state.buttonRadius(), 15);
    EXPECT_FALSE(state.animating());
    EXPECT_EQ(state.btnState(), ButtonState::Busy);
    EXPECT_EQ(state.secondsLeft(), 100);

    for (int k = 1; k <= 100; ++k) {
        clock.advanceTo(k * 1000 - 1);
        ASSERT_EQ(state.secondsLeft(), 100 - k + 1) << "just before second " << k;
        const int before = redraws;
        clock.advanceTo(k * 1000);
        ASSERT_EQ(state.secondsLeft(), 100 - k) << "at second " << k;
        ASSERT_GT(redraws, before);
    }
    // At 0 the expand run starts; the caption returns once it has ended.
    EXPECT_EQ(state.btnState(), ButtonState::Busy);
    EXPECT_TRUE(state.animating());
    clock.advanceTo(100000 + 430);
    EXPECT_EQ(state.btnState(), ButtonState::Busy);
    EXPECT_GT(*state.buttonWidth(), 30);
    clock.advanceTo(100000 + 470);
    EXPECT_EQ(state.btnState(), ButtonState::Idle);
    EXPECT_DOUBLE_EQ(*state.buttonWidth(), 200);
    EXPECT_DOUBLE_EQ(state.buttonRadius(), 5);
    // The timer stops one second after the count reached 0.
    EXPECT_TRUE(state.timerRunning());
    clock.advanceTo(100999);
    EXPECT_TRUE(state.timerRunning());
    clock.advanceTo(101000);
    EXPECT_FALSE(state.timerRunning());
    EXPECT_EQ(clock.activeTimers(), 0);
    EXPECT_EQ(state.secondsLeft(), 0);
}

TEST_F(Countdown, StartingAgainLeavesOneTimerCountingFromTheNewTime) {
    state.startTimer(100);
    clock.advanceTo(10000);
    EXPECT_EQ(state.secondsLeft(), 90);
    clock.advanceTo(20500);
    state.startTimer(50);
    EXPECT_EQ(state.secondsLeft(), 50);
    EXPECT_EQ(clock.activeTimers(), 1);  // the old timer is gone; the button is already collapsed
    clock.advanceTo(21000);
    EXPECT_EQ(state.secondsLeft(), 50);
    clock.advanceTo(21500);
    EXPECT_EQ(state.secondsLeft(), 49);
}

TEST_F(Countdown, StartingDuringTheExpandRunCollapsesAgain) {
    state.startTimer(1);
    clock.advanceTo(1200);  // the expand run is under way
    EXPECT_TRUE(state.animating());
    state.startTimer(2);
    EXPECT_EQ(state.btnState(), ButtonState::Busy);
    clock.advanceTo(1800);
    EXPECT_DOUBLE_EQ(*state.buttonWidth(), 30);
    EXPECT_EQ(state.btnState(), ButtonState::Busy);
    clock.advanceTo(3200 + 470);
    EXPECT_EQ(state.btnState(), ButtonState::Idle);
}

TEST_F(Countdown, ZeroSecondsFailsAndChangesNothing) {
    try {
        state.startTimer(0);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "Count Down Time can not be null");
    }
    EXPECT_EQ(state.btnState(), ButtonState::Idle);
    EXPECT_FALSE(state.timerRunning());
    EXPECT_FALSE(state.animating());
    EXPECT_EQ(redraws, 0);

    state.startTimer(5);
    clock.advanceTo(2000);
    EXPECT_THROW(state.startTimer(0), std::invalid_argument);
    EXPECT_EQ(state.secondsLeft(), 3);
    clock.advanceTo(3000);
    EXPECT_EQ(state.secondsLeft(), 2);
}

TEST_F(Countdown, DisposingStopsTheCountdown) {
    state.dispose();  // at rest: nothing to cancel
    EXPECT_EQ(clock.activeTimers(), 0);

    ManualClock other;
    int changes = 0;
    ArgonTimerButtonState running(ArgonTimerSettings{}, other, [&] { ++changes; });
    running.startTimer(100);
    other.advanceTo(3000);
    EXPECT_EQ(running.secondsLeft(), 97);
    running.dispose();
    EXPECT_EQ(other.activeTimers(), 0);
    const int before = changes;
    other.advanceTo(10000);
    EXPECT_EQ(running.secondsLeft(), 97);
    EXPECT_EQ(changes, before);
}

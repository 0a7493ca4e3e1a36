#pragma once
// The state of the countdown button: its phase (`ButtonState`), the seconds left, the
// one-second timer and the animation that narrows the button into a disc while it counts and
// widens it back afterwards. Widget-free: the button widget draws from it and hands it its
// presses; time comes from a CountdownClock, so a test can run a whole countdown at once.
#include <functional>
#include <optional>
#include <string>

#include "pages/countdown_clock.h"
#include "pages/cubic_bezier.h"

namespace korvath {

enum class ButtonState { Busy, Idle };

// "ButtonState.Busy", "ButtonState.Idle".
std::string toString(ButtonState state);

// The button's settings that its state reads (sizes in logical pixels).
struct ArgonTimerSettings {
    double height = 30;        // in both phases; the collapsed width while minWidth is 0
    double width = 200;        // at rest
    double minWidth = 0;       // the collapsed width; 0 stands for height
    double borderRadius = 5;   // the corner radius at rest
    int animationDurationMs = 450;
    CubicBezier curve = kEaseInOutCirc;         // the collapse run
    CubicBezier reverseCurve = kEaseInOutCirc;  // the expand run
};

// The collapsed width of a button: its minWidth setting, or its height when that is 0.
double collapsedWidth(const ArgonTimerSettings& settings);
// The button's width at animation value t: width + (collapsed - width) * t; nothing (no fixed
// width) when the width setting or the collapsed width is 0.
std::optional<double> argonButtonWidth(const ArgonTimerSettings& settings, double t);
// The corner radius at t: from borderRadius at rest to half the height collapsed.
double argonButtonRadius(const ArgonTimerSettings& settings, double t);

class ArgonTimerButtonState {
public:
    // How often a running animation advances.
    static constexpr int kFrameIntervalMs = 16;

    // Made and set up at once: Idle, 0 seconds left, at rest. `redraw` runs after every change
    // (each change is one redraw request of the button).
    ArgonTimerButtonState(const ArgonTimerSettings& settings, CountdownClock& clock, std::function<void()> redraw);
    ~ArgonTimerButtonState();
    ArgonTimerButtonState(const ArgonTimerButtonState&) = delete;
    ArgonTimerButtonState& operator=(const ArgonTimerButtonState&) = delete;

    ButtonState btnState() const { return btnState_; }
    int secondsLeft() const { return secondsLeft_; }
    // The collapsed width: the minWidth setting, or the height when that is 0.
    double minWidth() const { return minWidth_; }
    // The controller's value, 0 at rest and 1 collapsed, and the eased value t drawn from it.
    double controllerValue() const { return value_; }
    double animation() const;
    bool timerRunning() const { return timer_.has_value(); }
    bool animating() const { return frames_.has_value(); }

    // The shape for the current t: the width (nothing when the width setting or the
    // collapsed width is 0: no fixed width) and the corner radius.
    std::optional<double> buttonWidth() const;
    double buttonRadius() const;

    // Starts the countdown with `time` seconds, or starts it again: Busy and the collapse run,
    // secondsLeft = time, the previous timer cancelled and a new one-second timer started.
    // Throws std::invalid_argument("Count Down Time can not be null") for 0, changing nothing.
    void startTimer(int time);
    // Busy, then the controller runs forward from its value to 1.
    void animateForward();
    // The controller runs in reverse from its value to 0; once it is back at 0 the button is
    // Idle again. A request during a reverse run goes on at the same speed.
    void animateReverse();

    // Cancels the timer and stops the animation; nothing runs afterwards. The destructor
    // calls it.
    void dispose();

private:
    enum class Status { dismissed, forward, reverse, completed };

    void tick();
    void frame();
    void runTo(double target);
    void stopFrames();
    void changed();

    ArgonTimerSettings settings_;
    CountdownClock& clock_;
    std::function<void()> redraw_;
    ButtonState btnState_ = ButtonState::Idle;
    int secondsLeft_ = 0;
    double minWidth_ = 0;
    std::optional<CountdownClock::TimerId> timer_;
    std::optional<CountdownClock::TimerId> frames_;
    double value_ = 0;
    double runFrom_ = 0;
    double runTarget_ = 0;
    std::int64_t runStartMs_ = 0;
    Status status_ = Status::dismissed;
    bool disposed_ = false;
};

}  // namespace korvath

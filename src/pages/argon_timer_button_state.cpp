/*
 * Drives the countdown button. startTimer sets it Busy, starts a collapse animation of the
 * controller value toward 1, and starts a one-second repeating timer. tick counts secondsLeft
 * down; on reaching 0 while Busy, it runs the value back to 0, and only then does the button
 * return to Idle. The countdown timer and the frame timer both come from the CountdownClock and
 * are cancelled through it. Every change calls the redraw callback until dispose.
 */
#include "pages/argon_timer_button_state.h"

#include <algorithm>
#include <stdexcept>

namespace korvath {

std::string toString(ButtonState state) {
    return state == ButtonState::Busy ? "ButtonState.Busy" : "ButtonState.Idle";
}

double collapsedWidth(const ArgonTimerSettings& settings) {
    // A minWidth of 0 means the height is used: height 30 and minWidth 0 give a collapsed width of
    // 30.
    return settings.minWidth != 0 ? settings.minWidth : settings.height;
}

std::optional<double> argonButtonWidth(const ArgonTimerSettings& settings, double t) {
    const double collapsed = collapsedWidth(settings);
    if (settings.width == 0 || collapsed == 0) return std::nullopt;
    // Linear in t: with width 200 and collapsed 30, t = 0.5 gives 200 + (30 - 200) * 0.5 = 115.
    return settings.width + (collapsed - settings.width) * t;
}

double argonButtonRadius(const ArgonTimerSettings& settings, double t) {
    // With borderRadius 5 and height 30, the radius goes from 5 at t = 0 to 15 at t = 1, and is 10
    // at t = 0.5.
    return settings.borderRadius + (settings.height / 2 - settings.borderRadius) * t;
}

ArgonTimerButtonState::ArgonTimerButtonState(const ArgonTimerSettings& settings, CountdownClock& clock,
                                             std::function<void()> redraw)
    : settings_(settings), clock_(clock), redraw_(std::move(redraw)) {
    btnState_ = ButtonState::Idle;
    minWidth_ = collapsedWidth(settings_);
}

ArgonTimerButtonState::~ArgonTimerButtonState() { dispose(); }

void ArgonTimerButtonState::dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (timer_) clock_.cancel(*timer_);
    timer_.reset();
    stopFrames();
}

double ArgonTimerButtonState::animation() const {
    // Forward runs ease by the curve, reverse runs by the reverse curve; at rest both give 0 or 1.
    const CubicBezier& c = status_ == Status::reverse ? settings_.reverseCurve : settings_.curve;
    return c.transform(value_);
}

std::optional<double> ArgonTimerButtonState::buttonWidth() const { return argonButtonWidth(settings_, animation()); }

double ArgonTimerButtonState::buttonRadius() const { return argonButtonRadius(settings_, animation()); }

void ArgonTimerButtonState::changed() {
    if (redraw_ && !disposed_) redraw_();
}

void ArgonTimerButtonState::startTimer(int time) {
    // The zero check comes before the disposed check, so 0 throws even after dispose.
    if (time == 0) throw std::invalid_argument("Count Down Time can not be null");
    if (disposed_) return;
    animateForward();
    secondsLeft_ = time;
    changed();
    // Only one countdown timer ticks at a time: restarting cancels the earlier one.
    if (timer_) clock_.cancel(*timer_);
    timer_ = clock_.startRepeating(1000, [this] { tick(); });
}

void ArgonTimerButtonState::tick() {
    // With time 3 the ticks leave 2, 1, 0. The tick that reaches 0 starts the expand run, and the
    // next tick finds 0 and cancels the timer.
    if (secondsLeft_ < 1) {
        if (timer_) clock_.cancel(*timer_);
        timer_.reset();
    } else {
        --secondsLeft_;
    }
    changed();
    // The busy face drawn at 0 seconds starts the expand run.
    if (btnState_ == ButtonState::Busy && secondsLeft_ == 0) animateReverse();
}

void ArgonTimerButtonState::animateForward() {
    if (disposed_) return;
    btnState_ = ButtonState::Busy;
    changed();
    runTo(1.0);
}

void ArgonTimerButtonState::animateReverse() {
    if (disposed_) return;
    runTo(0.0);
}

void ArgonTimerButtonState::runTo(double target) {
    const Status running = target > 0 ? Status::forward : Status::reverse;
    // Asking again for the run already in progress keeps its original start time, so its speed
    // does not change.
    if (frames_ && status_ == running) return;  // the same run goes on at its speed
    // Already at the target, no frames are needed. Only a change of rest status to dismissed sets
    // Idle, so repeating the request at rest does not redraw.
    if (value_ == target) {
        stopFrames();
        const Status rest = target > 0 ? Status::completed : Status::dismissed;
        const bool cameToRest = status_ != rest;
        status_ = rest;
        if (cameToRest && rest == Status::dismissed) {
            btnState_ = ButtonState::Idle;
            changed();
        }
        return;
    }
    status_ = running;
    // A new run starts from the current value. Reversing half-way through a collapse therefore
    // takes about half the duration to get back to 0.
    runFrom_ = value_;
    runTarget_ = target;
    runStartMs_ = clock_.nowMs();
    // On a change of direction the running frame timer is kept; only the run's start, source and
    // target are replaced.
    if (!frames_) frames_ = clock_.startRepeating(kFrameIntervalMs, [this] { frame(); });
}

void ArgonTimerButtonState::frame() {
    const double elapsed = static_cast<double>(clock_.nowMs() - runStartMs_);
    // Progress is linear in elapsed time: 225 ms into a 450 ms run gives a step of 0.5. A duration
    // of 0 or less finishes in one frame.
    const double step = settings_.animationDurationMs > 0 ? elapsed / settings_.animationDurationMs : 1.0;
    // Clamping to the target lets the exact equality test below detect the end of the run.
    value_ = runTarget_ > runFrom_ ? std::min(runTarget_, runFrom_ + step) : std::max(runTarget_, runFrom_ - step);
    const bool done = value_ == runTarget_;
    if (done) {
        stopFrames();
        status_ = runTarget_ > 0 ? Status::completed : Status::dismissed;
    }
    changed();
    // Back at 0 after a reverse run: the button is at rest again.
    if (done && status_ == Status::dismissed) {
        btnState_ = ButtonState::Idle;
        changed();
    }
}

void ArgonTimerButtonState::stopFrames() {
    if (frames_) clock_.cancel(*frames_);
    frames_.reset();
}

}  // namespace korvath

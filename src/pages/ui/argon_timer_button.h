#pragma once
// A filled push button with a countdown of its own. Every press goes to its press handler
// with a start function and the button's ButtonState; the button never starts a countdown by
// itself. Once started, it narrows from a bar into a disc that shows the owner's drawing of
// the seconds left, counts down once a second and widens back into the bar at 0, showing its
// caption again when that run ends. The countdown lives in ArgonTimerButtonState, which
// outlives any redraw of the button's owner.
#include <QAbstractButton>
#include <QColor>
#include <QPointer>
#include <functional>
#include <memory>

#include "pages/argon_timer_button_state.h"

namespace korvath {

class ArgonTimerButton : public QAbstractButton {
    Q_OBJECT
public:
    using StartFunction = std::function<void(int seconds)>;
    // The press handler: called at every press, also while Busy.
    using TapHandler = std::function<void(const StartFunction& start, ButtonState state)>;
    // Draws the face while Busy from the seconds left; the button owns what it returns.
    using Loader = std::function<QWidget*(int secondsLeft)>;

    // child: the face while Idle (the button takes it over). clock: the time source; the UI
    // event loop's when none is given (tests give a clock of their own, which must outlive
    // the button).
    ArgonTimerButton(QWidget* child, const QColor& color, Loader loader, TapHandler onTap,
                     const ArgonTimerSettings& settings = {}, CountdownClock* clock = nullptr,
                     QWidget* parent = nullptr);
    ~ArgonTimerButton() override;

    ArgonTimerButtonState& timerState() { return *state_; }
    const ArgonTimerButtonState& timerState() const { return *state_; }

    QColor color() const { return color_; }
    void setColor(const QColor& color);

    // The face shown now: the child while Idle, the loader's drawing while Busy.
    QWidget* face() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Sizes and faces the button from its state.
    void buttonBody();
    void press();

    ArgonTimerSettings settings_;
    QColor color_;
    Loader loader_;
    TapHandler onTap_;
    std::unique_ptr<CountdownClock> ownClock_;
    std::unique_ptr<ArgonTimerButtonState> state_;
    QWidget* child_;
    QPointer<QWidget> busyFace_;
    int busyFaceSeconds_ = -1;
    bool hovered_ = false;
};

}  // namespace korvath

/*
 * Puts the countdown button on screen. The widget holds the settings, colour, faces and press
 * handler, while ArgonTimerButtonState runs the countdown against a clock and calls buttonBody
 * back on each change. buttonBody reads the width and ButtonState from that state to size the
 * button. It also swaps between the idle child and a busy face that the loader builds for each new
 * seconds value. paintEvent fills a rounded shape whose radius also comes from the state.
 */
#include "pages/ui/argon_timer_button.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "pages/ui/event_loop_clock.h"

namespace korvath {

ArgonTimerButton::ArgonTimerButton(QWidget* child, const QColor& color, Loader loader, TapHandler onTap,
                                   const ArgonTimerSettings& settings, CountdownClock* clock, QWidget* parent)
    : QAbstractButton(parent),
      settings_(settings),
      color_(color),
      loader_(std::move(loader)),
      onTap_(std::move(onTap)),
      child_(child) {
    setObjectName("argonTimerButton");
    setCursor(Qt::PointingHandCursor);
    // Without a given clock the button makes an EventLoopClock and owns it through ownClock_; that
    // member is declared before state_, so it is destroyed after it.
    if (!clock) {
        auto own = std::make_unique<EventLoopClock>();
        clock = own.get();
        ownClock_ = std::move(own);
    }
    // The state keeps the clock and calls buttonBody on every change, so the clock must exist
    // before it.
    state_ = std::make_unique<ArgonTimerButtonState>(settings_, *clock, [this] { buttonBody(); });

    // No inner space between the edge and the face; the face is centred.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (child_) {
        child_->setParent(this);
        // Clicks pass through the face to the button itself.
        child_->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(child_, 0, Qt::AlignCenter);
    }
    connect(this, &QAbstractButton::clicked, this, [this] { press(); });
    buttonBody();
}

ArgonTimerButton::~ArgonTimerButton() {
    // The countdown ends with its button: no tick reaches a button that is gone.
    state_->dispose();
}

void ArgonTimerButton::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
}

QWidget* ArgonTimerButton::face() const {
    return state_->btnState() == ButtonState::Busy ? busyFace_.data() : child_;
}

void ArgonTimerButton::press() {
    if (!onTap_) return;
    QPointer<ArgonTimerButton> self(this);
    // The start function holds a guarded pointer, so a handler calling it after the button is gone
    // does nothing.
    const StartFunction start = [self](int seconds) {
        if (self) self->state_->startTimer(seconds);
    };
    onTap_(start, state_->btnState());
}

void ArgonTimerButton::buttonBody() {
    const int h = static_cast<int>(std::lround(settings_.height));
    // When the state gives a width, the button is fixed to it, rounded (47.6 becomes 48);
    // otherwise any width is allowed and only the height is fixed.
    if (const auto w = state_->buttonWidth()) {
        setFixedSize(static_cast<int>(std::lround(*w)), h);
    } else {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setFixedHeight(h);
    }

    const bool busy = state_->btnState() == ButtonState::Busy;
    if (child_) child_->setVisible(!busy);
    if (busy) {
        // The face follows the seconds left; frames of the animation reuse it.
        if (!busyFace_ || busyFaceSeconds_ != state_->secondsLeft()) {
            if (busyFace_) busyFace_->deleteLater();
            busyFace_ = loader_ ? loader_(state_->secondsLeft()) : nullptr;
            busyFaceSeconds_ = state_->secondsLeft();
            if (busyFace_) {
                busyFace_->setParent(this);
                busyFace_->setAttribute(Qt::WA_TransparentForMouseEvents);
                static_cast<QHBoxLayout*>(layout())->addWidget(busyFace_, 0, Qt::AlignCenter);
                busyFace_->show();
            }
        }
    } else if (busyFace_) {
        busyFace_->deleteLater();
        busyFace_ = nullptr;
        // -1 marks that no busy face is built.
        busyFaceSeconds_ = -1;
    }
    update();
}

void ArgonTimerButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The radius is capped at half the shorter side: a radius of 30 on a 200 by 40 button becomes
    // 20, a full round end.
    const qreal r = std::min<qreal>(state_->buttonRadius(), std::min(width(), height()) / 2.0);
    QRectF shape = rect();
    if (hovered_) {
        // Raised while the pointer is over it: a faint shadow under the lower edge.
        QPainterPath shadow;
        shadow.addRoundedRect(shape, r, r);
        p.fillPath(shadow, QColor(0, 0, 0, 40));
        // The fill is one pixel shorter, so the shadow's bottom row shows under it.
        shape.adjust(0, 0, 0, -1);
    }
    QPainterPath path;
    path.addRoundedRect(shape, r, r);
    p.fillPath(path, color_);
}

void ArgonTimerButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ArgonTimerButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

}  // namespace korvath

/*
 * Draws a vertical wheel of text rows around a fractional position_, enlarging and fading each row
 * by its distance from the centre. Every input path ends in setPosition: dragging calls it
 * directly, while a tap, the wheel, the keys and the end of a drag call turnTo, whose animation
 * feeds setPosition through valueChanged. setPosition clamps the position, repaints and emits
 * centreRowChanged each time the rounded position reaches a new row, so the signal also fires
 * mid-drag and mid-turn. Wheel and key steps count from the running animation's end row, so quick
 * repeated input adds up instead of restarting from a row passed halfway.
 */
#include "widgets/wheel_picker.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace korvath {

namespace {
// Length of every animated turn, whatever the distance, so a long jump turns faster than a one-row
// step.
constexpr int kTurnMs = 220;
constexpr double kTapSlop = 4;  // pixels a press may move and still be a tap
}  // namespace

WheelPicker::WheelPicker(QStringList rows, QWidget* parent) : QWidget(parent), rows_(std::move(rows)) {
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent draws only the band lines and the text, never a background, so the widget must
    // not claim to cover every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    animation_.setEasingCurve(QEasingCurve::OutCubic);
    // The animation only produces values; setPosition does the clamping, repainting and signalling
    // for each of them.
    connect(&animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { setPosition(v.toDouble()); });
}

void WheelPicker::setRowHeight(int pixels) {
    // Kept at least 1 because mouseMoveEvent and the tap offset divide by the row height.
    rowHeight_ = qMax(1, pixels);
    updateGeometry();
    update();
}

void WheelPicker::setMagnification(double factor) {
    magnification_ = factor;
    update();
}

void WheelPicker::setPosition(double rows) {
    // With no rows lastRow is 0, so the position stays 0.
    position_ = qBound(0.0, rows, static_cast<double>(lastRow()));
    update();
    // std::lround rounds halves away from zero: a position of 2.5 makes row 3 the centre.
    const int centre = static_cast<int>(std::lround(position_));
    if (centre != centre_) {
        centre_ = centre;
        emit centreRowChanged(centre_);
    }
}

void WheelPicker::turnTo(int row) {
    // Stopped first so a running turn cannot keep overwriting the position after this call.
    animation_.stop();
    const int target = qBound(0, row, lastRow());
    // qFuzzyCompare is unreliable against 0, so both sides are shifted by 1 to let row 0 be
    // compared; already at the target, no animation starts.
    if (qFuzzyCompare(position_ + 1, target + 1.0)) return;
    animation_.setDuration(kTurnMs);
    animation_.setStartValue(position_);
    animation_.setEndValue(static_cast<double>(target));
    animation_.start();
}

QSize WheelPicker::sizeHint() const { return QSize(200, rowHeight_ * 5); }

void WheelPicker::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double mid = height() / 2.0;

    // the band that marks the centre row
    const QColor line = palette().color(QPalette::Mid);
    p.setPen(QPen(line, 1));
    p.drawLine(QPointF(8, mid - rowHeight_ / 2.0), QPointF(width() - 8, mid - rowHeight_ / 2.0));
    p.drawLine(QPointF(8, mid + rowHeight_ / 2.0), QPointF(width() - 8, mid + rowHeight_ / 2.0));

    const QFont base = font();
    // pixelSize() is -1 for a font given in points, so QFontInfo supplies the resolved pixel size.
    const double basePixels = base.pixelSize() > 0 ? base.pixelSize() : QFontInfo(base).pixelSize();
    const QColor text = palette().color(QPalette::WindowText);
    for (int i = 0; i < rows_.size(); ++i) {
        const double distance = i - position_;
        const double y = mid + distance * rowHeight_;
        // Rows more than one row height outside the widget are skipped; rows partly visible are
        // still drawn.
        if (y < -rowHeight_ || y > height() + rowHeight_) continue;
        // 1 at the centre, falling linearly to 0 one row away and beyond.
        const double nearness = qMax(0.0, 1.0 - std::abs(distance));
        QFont f = base;
        // E.g. a 20 px font, magnification 1.3, a row half a row off centre: nearness 0.5, size
        // lround(20 × 1.15) = 23 px.
        f.setPixelSize(qMax(1, static_cast<int>(std::lround(basePixels * (1.0 + (magnification_ - 1.0) * nearness)))));
        p.setFont(f);
        QColor c = text;
        // Opacity 1 at the centre, 0.7 one row away, 0.4 two rows away, never below 0.25.
        c.setAlphaF(static_cast<float>(qMax(0.25, 1.0 - 0.3 * std::abs(distance))));
        p.setPen(c);
        p.drawText(QRectF(0, y - rowHeight_ / 2.0, width(), rowHeight_), Qt::AlignCenter, rows_.at(i));
    }
}

void WheelPicker::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    // A press halts any turn and records where the drag starts from.
    animation_.stop();
    pressed_ = true;
    dragged_ = false;
    pressY_ = event->position().y();
    pressPosition_ = position_;
}

void WheelPicker::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) return;
    const double dy = event->position().y() - pressY_;
    // Once beyond the slop the press stays a drag until the next press.
    if (std::abs(dy) > kTapSlop) dragged_ = true;
    // Moving down by two row heights moves the position back two rows, bringing earlier rows in
    // from the top.
    if (dragged_) setPosition(pressPosition_ - dy / rowHeight_);
}

void WheelPicker::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed_ || event->button() != Qt::LeftButton) return;
    pressed_ = false;
    if (dragged_) {
        turnTo(static_cast<int>(std::lround(position_)));
    } else {
        // a tap turns the tapped row to the centre
        const double offset = (event->position().y() - height() / 2.0) / rowHeight_;
        // E.g. with 44 px rows a tap 50 px below the middle gives an offset of about 1.14, turning
        // one row on.
        turnTo(static_cast<int>(std::lround(position_ + offset)));
    }
}

void WheelPicker::wheelEvent(QWheelEvent* event) {
    // Partial deltas, as from a touchpad, are summed until a full 120-unit notch builds up.
    wheelAngle_ += event->angleDelta().y();
    // Integer division truncates toward zero, so the leftover keeps its sign.
    const int steps = wheelAngle_ / 120;
    if (steps == 0) return event->accept();
    wheelAngle_ -= steps * 120;
    const int from = isTurning() ? animation_.endValue().toInt() : centre_;
    // A positive delta turns to an earlier row.
    turnTo(from - steps);
    event->accept();
}

void WheelPicker::keyPressEvent(QKeyEvent* event) {
    const int from = isTurning() ? animation_.endValue().toInt() : centre_;
    switch (event->key()) {
        case Qt::Key_Up: turnTo(from - 1); break;
        case Qt::Key_Down: turnTo(from + 1); break;
        case Qt::Key_Home: turnTo(0); break;
        case Qt::Key_End: turnTo(lastRow()); break;
        // Other keys go to the base class and are not accepted here.
        default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

}  // namespace korvath

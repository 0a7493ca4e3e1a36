/*
 * Follows left-button drags over a widget and everything inside it, and passes them on to a
 * GestureSequence as dragStart, dragUpdate(dx, dy) and dragEnd calls. eventFilter sees mouse
 * events for the whole application, keeps those of widgets inside child_, skips repeats of one
 * event offered again to parents, and hands the rest to press, move and release. A press and its
 * release bracket a drag, and the first nonzero movement in between starts it. The filter always
 * returns false, so no event is consumed.
 */
#include "calculator/ui/custom_gesture_detector.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <utility>

namespace korvath {

CustomGestureDetector::CustomGestureDetector(QWidget* child, std::vector<std::shared_ptr<Gesture>> gestures,
                                             std::function<void(bool)> onResult)
    : QObject(child), child_(child), sequence_(std::move(gestures), std::move(onResult)) {
    // Watching at the application level sees the events of every widget inside `child`, also
    // of widgets created later, before any of them can consume the event.
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

// The filter was installed on the application instance, so it is removed from there; the check
// covers the case where no application object exists any more.
CustomGestureDetector::~CustomGestureDetector() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

// Compares type, timestamp and global position with the last event seen and then records this one.
// A press propagated from a child to its parent is therefore handled once; two distinct events
// that agree on all three are also taken as one.
bool CustomGestureDetector::isDuplicate(const QEvent* event, const QMouseEvent& e) {
    const int type = static_cast<int>(event->type());
    const bool same = type == lastType_ && e.timestamp() == lastTimestamp_ && e.globalPosition() == lastGlobal_;
    lastType_ = type;
    lastTimestamp_ = e.timestamp();
    lastGlobal_ = e.globalPosition();
    return same;
}

bool CustomGestureDetector::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    if (!child_ || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // isAncestorOf is checked for each event, so widgets added under child_ after construction are
    // covered too.
    if (widget != child_ && !child_->isAncestorOf(widget)) return false;

    const auto& e = *static_cast<QMouseEvent*>(event);
    if (isDuplicate(event, e)) return false;

    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A double click's second press goes through press() like any press.
            if (e.button() == Qt::LeftButton) press(e);
            break;
        case QEvent::MouseMove:
            if (pressed_ && (e.buttons() & Qt::LeftButton)) move(e);
            break;
        case QEvent::MouseButtonRelease:
            if (pressed_ && e.button() == Qt::LeftButton) release();
            break;
        default:
            break;
    }
    return false;  // observe only
}

void CustomGestureDetector::press(const QMouseEvent& e) {
    // Calling release first sends dragEnd for an open drag, so the sequence never gets two
    // dragStart calls without a dragEnd between them.
    if (pressed_) release();  // a release that never arrived (focus lost, window hidden)
    pressed_ = true;
    dragging_ = false;
    last_ = e.globalPosition();
}

void CustomGestureDetector::move(const QMouseEvent& e) {
    const QPointF pos = e.globalPosition();
    const QPointF delta = pos - last_;
    // A zero-length move neither starts a drag nor sends an update, so a press at (10,10) and a
    // move to (10,10) is still a click.
    if (delta.isNull()) return;
    last_ = pos;
    // Deltas are taken from the previous position: a press at (100,50) and moves to (104,50) and
    // (104,47) give dragStart, then dragUpdate(4,0) and dragUpdate(0,-3).
    if (!dragging_) {
        dragging_ = true;
        sequence_.dragStart();
    }
    sequence_.dragUpdate(delta.x(), delta.y());
}

void CustomGestureDetector::release() {
    pressed_ = false;
    if (dragging_) {
        dragging_ = false;
        sequence_.dragEnd();
    }
}

}  // namespace korvath

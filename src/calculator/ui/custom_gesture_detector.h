#pragma once
// Watches the mouse drags over a widget and everything inside it and reports to onResult
// whether a drag followed the given sequence of gesture steps. It only observes: the events
// go on to the widgets as usual, so dragging still scrolls the page.
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "calculator/gesture.h"

class QMouseEvent;

namespace korvath {

class CustomGestureDetector : public QObject {
    Q_OBJECT
public:
    // Follows drags that begin over `child` or any widget inside it, including widgets added
    // later. The detector is a child of `child` and goes away with it.
    CustomGestureDetector(QWidget* child, std::vector<std::shared_ptr<Gesture>> gestures,
                          std::function<void(bool)> onResult);
    ~CustomGestureDetector() override;

    QWidget* child() const { return child_; }
    const GestureSequence& sequence() const { return sequence_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A drag begins with the first movement while the left button is held (a click without
    // movement is no drag) and ends with the release.
    void press(const QMouseEvent& e);
    void move(const QMouseEvent& e);
    void release();
    bool isDuplicate(const QEvent* event, const QMouseEvent& e);

    QPointer<QWidget> child_;
    GestureSequence sequence_;
    bool pressed_ = false;
    bool dragging_ = false;
    QPointF last_;
    // The same mouse event is offered again to each parent that it propagates to; these
    // identify the event last handled so that the repeats are skipped.
    int lastType_ = 0;
    quint64 lastTimestamp_ = 0;
    QPointF lastGlobal_;
};

}  // namespace korvath

#pragma once
// Lets a mouse drag scroll a scroll area vertically, as a finger would. Drags that start on
// a control that takes the mouse itself (a slider, a button, a text field) are left to it.
#include <QObject>
#include <QPointF>

class QScrollArea;

namespace korvath {

class DragScroll : public QObject {
    Q_OBJECT
public:
    explicit DragScroll(QScrollArea* area);

    // Movement below this many pixels decides nothing yet.
    static constexpr double kSlop = 8.0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollArea* area_;
    QPointF last_;
    QPointF start_;
    bool pressed_ = false;
    bool scrolling_ = false;
    bool decided_ = false;
};

}  // namespace korvath

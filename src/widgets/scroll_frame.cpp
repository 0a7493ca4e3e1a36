#include "widgets/scroll_frame.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>
#include <QWheelEvent>

#include <cstdlib>

#include "widgets/drag_scroll.h"

namespace korvath {

ScrollFrame::ScrollFrame(QWidget* content, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (content->layout()) content->layout()->setSizeConstraint(QLayout::SetMinimumSize);
    setWidgetResizable(true);
    setWidget(content);
    setBackgroundRole(QPalette::NoRole);
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    content->installEventFilter(this);
    horizontalScrollBar()->installEventFilter(this);
    new DragScroll(this);
}

QSize ScrollFrame::sizeHint() const {
    const QWidget* content = widget();
    const int h = (content ? content->minimumSizeHint().height() : 0) + horizontalScrollBar()->sizeHint().height();
    const int w = content ? content->minimumSizeHint().width() : 0;
    return {w, h};
}

QSize ScrollFrame::minimumSizeHint() const { return {0, sizeHint().height()}; }

namespace {
bool upAndDown(const QWheelEvent* event) {
    return std::abs(event->angleDelta().y()) >= std::abs(event->angleDelta().x());
}
}  // namespace

void ScrollFrame::wheelEvent(QWheelEvent* event) {
    // Nothing to scroll up or down here: such a turn is the page's, as over any other row.
    if (upAndDown(event)) {
        event->ignore();
        return;
    }
    QScrollArea::wheelEvent(event);
}

bool ScrollFrame::eventFilter(QObject* watched, QEvent* event) {
    // The scroll area itself would take a turn over its content (and scroll sideways with it).
    if (watched == widget() && event->type() == QEvent::Wheel && upAndDown(static_cast<QWheelEvent*>(event)))
        return false;
    // And so would its scroll bar, which a page scrolled by the wheel brings under the pointer.
    if (watched == horizontalScrollBar() && event->type() == QEvent::Wheel &&
        upAndDown(static_cast<QWheelEvent*>(event))) {
        event->ignore();
        return true;
    }
    // Only a change of height concerns the layouts around the frame: its width follows the
    // space it is given (a longer bar only lengthens what scrolls). So a bar that grows or
    // shrinks does not lay out the whole page at every animation step.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        const int h = sizeHint().height();
        if (h != shownHeight_) {
            shownHeight_ = h;
            updateGeometry();
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

}  // namespace korvath

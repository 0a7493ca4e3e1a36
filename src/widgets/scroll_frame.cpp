#include "widgets/scroll_frame.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>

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
    new DragScroll(this);
}

QSize ScrollFrame::sizeHint() const {
    const QWidget* content = widget();
    const int h = (content ? content->minimumSizeHint().height() : 0) + horizontalScrollBar()->sizeHint().height();
    const int w = content ? content->minimumSizeHint().width() : 0;
    return {w, h};
}

QSize ScrollFrame::minimumSizeHint() const { return {0, sizeHint().height()}; }

bool ScrollFrame::eventFilter(QObject* watched, QEvent* event) {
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

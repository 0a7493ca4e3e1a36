#include "widgets/drag_scroll.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>

namespace korvath {

DragScroll::DragScroll(QScrollArea* area) : QObject(area), area_(area) {
    area->viewport()->installEventFilter(this);
}

bool DragScroll::eventFilter(QObject* watched, QEvent* event) {
    if (watched != area_->viewport()) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() != Qt::LeftButton) return false;
            pressed_ = true;
            decided_ = false;
            scrolling_ = false;
            start_ = last_ = e->globalPosition();
            event->accept();
            return true;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (!pressed_ || !(e->buttons() & Qt::LeftButton)) return false;
            const QPointF now = e->globalPosition();
            if (!decided_) {
                const QPointF moved = now - start_;
                if (std::hypot(moved.x(), moved.y()) < kSlop) return false;
                decided_ = true;
                // A mainly vertical drag scrolls; a sideways one is left to gestures.
                scrolling_ = std::fabs(moved.y()) >= std::fabs(moved.x());
                last_ = start_;
            }
            if (scrolling_) {
                QScrollBar* bar = area_->verticalScrollBar();
                bar->setValue(bar->value() - static_cast<int>(std::lround(now.y() - last_.y())));
            }
            last_ = now;
            return false;
        }
        case QEvent::MouseButtonRelease:
            pressed_ = false;
            scrolling_ = false;
            return false;
        default:
            return false;
    }
}

}  // namespace korvath

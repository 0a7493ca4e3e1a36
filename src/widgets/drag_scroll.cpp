#include "widgets/drag_scroll.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextEdit>
#include <cmath>

#include "widgets/scroll_frame.h"
#include "widgets/selectable_text.h"
#include "widgets/selectable_text_row.h"

namespace korvath {

namespace {

// The areas that mouse drags scroll carry this property.
constexpr const char* kEnabledProperty = "korvathDragScroll";

// A control whose own mouse handling a drag belongs to (for a row of texts: a drag that starts
// on one of its texts, `global` being where it starts).
bool usesMouseDrags(const QWidget* w, QPointF global) {
    if (qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QLineEdit*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
        qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QComboBox*>(w))
        return true;
    if (qobject_cast<const SelectableText*>(w)) return true;
    if (const auto* row = qobject_cast<const SelectableTextRow*>(w))
        return row->pieceAt(row->mapFromGlobal(global).toPoint()) >= 0;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
    return false;
}

// The scroll bar that a drag along `orientation` that started on `target` moves: the one of
// the innermost enabled area around `target` that can scroll that way. None when a control
// on the way uses the drag itself or no such area can scroll.
QScrollBar* barForDrag(QWidget* target, QPointF global, Qt::Orientation orientation) {
    for (QWidget* w = target; w != nullptr; w = w->parentWidget()) {
        if (usesMouseDrags(w, global)) return nullptr;
        auto* area = qobject_cast<QAbstractScrollArea*>(w);
        // Only a drag that began in the area's view moves it, not one on its frame or bars.
        if (area != nullptr && DragScroll::isEnabled(area) &&
            (area->viewport() == target || area->viewport()->isAncestorOf(target))) {
            QScrollBar* bar =
                orientation == Qt::Vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
            if (bar != nullptr && bar->maximum() > bar->minimum()) return bar;
        }
        // A sideways frame has a scroll bar only while its content is wider than it.
        auto* frame = qobject_cast<ScrollFrame*>(w);
        if (frame != nullptr && orientation == Qt::Horizontal && DragScroll::isEnabled(frame)) {
            QScrollBar* bar = frame->horizontalScrollBar();
            if (bar != nullptr && bar->maximum() > bar->minimum()) return bar;
        }
        if (w->isWindow()) break;
    }
    return nullptr;
}

// Follows the left button's drags over the whole application.
class DragScrollWatcher : public QObject {
public:
    explicit DragScrollWatcher(QObject* parent) : QObject(parent) {}

    static void ensureInstalled() {
        static QPointer<DragScrollWatcher> watcher;
        QCoreApplication* app = QCoreApplication::instance();
        if (app == nullptr || watcher) return;
        watcher = new DragScrollWatcher(app);
        app->installEventFilter(watcher);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::MouseButtonRelease:
                break;
            default:
                return false;
        }
        if (synthesizing_ || !watched->isWidgetType()) return false;
        auto* e = static_cast<QMouseEvent*>(event);
        // An event that the receiver ignores is offered again to each parent: only its first
        // offer counts.
        if (isRepeat(watched, event->type(), *e)) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (e->button() == Qt::LeftButton) press(static_cast<QWidget*>(watched), e->globalPosition());
                return false;
            case QEvent::MouseMove:
                return pressed_ && (e->buttons() & Qt::LeftButton) && move(e->globalPosition());
            case QEvent::MouseButtonRelease:
                return e->button() == Qt::LeftButton && release();
            default:
                return false;
        }
    }

private:
    bool isRepeat(QObject* watched, QEvent::Type type, const QMouseEvent& e) {
        auto* widget = static_cast<QWidget*>(watched);
        const bool repeat = type == lastType_ && e.timestamp() == lastTimestamp_ &&
                            e.globalPosition() == lastGlobal_ && lastWatched_ && widget->isAncestorOf(lastWatched_);
        lastType_ = type;
        lastTimestamp_ = e.timestamp();
        lastGlobal_ = e.globalPosition();
        lastWatched_ = widget;
        return repeat;
    }

    void press(QWidget* target, QPointF global) {
        target_ = target;
        bar_ = nullptr;
        start_ = global;
        pressed_ = true;
        decided_ = false;
        scrolling_ = false;
    }

    // True when the movement scrolled an area (the event is then used up).
    bool move(QPointF global) {
        if (!decided_) {
            const QPointF moved = global - start_;
            if (std::hypot(moved.x(), moved.y()) < DragScroll::kSlop) return false;
            decided_ = true;
            orientation_ = std::fabs(moved.y()) >= std::fabs(moved.x()) ? Qt::Vertical : Qt::Horizontal;
            if (!target_) return false;
            bar_ = barForDrag(target_, start_, orientation_);
            if (!bar_) return false;
            scrolling_ = true;
            startValue_ = bar_->value();
            takePressBack();
        }
        if (!scrolling_) return false;
        if (bar_) {
            const double along = orientation_ == Qt::Vertical ? global.y() - start_.y() : global.x() - start_.x();
            bar_->setValue(startValue_ - static_cast<int>(std::lround(along)));
        }
        return true;
    }

    // True when the drag had scrolled: its release is used up as well.
    bool release() {
        if (!pressed_) return false;
        const bool scrolled = scrolling_;
        pressed_ = decided_ = scrolling_ = false;
        target_ = nullptr;
        bar_ = nullptr;
        return scrolled;
    }

    // The widget that got the press gets a release away from itself, which ends its press
    // without a click; the real release is kept from it.
    void takePressBack() {
        if (!target_) return;
        const QPointF away(-100000.0, -100000.0);
        QMouseEvent cancel(QEvent::MouseButtonRelease, away, target_->mapToGlobal(away), Qt::LeftButton,
                           Qt::NoButton, Qt::NoModifier);
        synthesizing_ = true;
        QCoreApplication::sendEvent(target_, &cancel);
        synthesizing_ = false;
    }

    QPointer<QWidget> target_;
    QPointer<QScrollBar> bar_;
    QPointF start_;
    int startValue_ = 0;
    Qt::Orientation orientation_ = Qt::Vertical;
    bool pressed_ = false;
    bool decided_ = false;
    bool scrolling_ = false;
    bool synthesizing_ = false;
    QEvent::Type lastType_ = QEvent::None;
    quint64 lastTimestamp_ = 0;
    QPointF lastGlobal_;
    QPointer<QWidget> lastWatched_;
};

}  // namespace

DragScroll::DragScroll(QWidget* area) : QObject(area) {
    area->setProperty(kEnabledProperty, true);
    DragScrollWatcher::ensureInstalled();
}

bool DragScroll::isEnabled(const QWidget* area) {
    return area != nullptr && area->property(kEnabledProperty).toBool();
}

}  // namespace korvath

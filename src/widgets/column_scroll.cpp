#include "widgets/column_scroll.h"

#include <QEvent>
#include <QScrollBar>

#include <algorithm>
#include <QVBoxLayout>

#include "widgets/drag_scroll.h"

namespace korvath {

ColumnScroll::ColumnScroll(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The column's own background (painted by its parent) shows through.
    setBackgroundRole(QPalette::NoRole);
    viewport()->setAutoFillBackground(false);
    content_ = new QWidget;
    content_->setObjectName("columnContent");
    column_ = new QVBoxLayout(content_);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    column_->addStretch(1);
    column_->addStretch(1);
    setWidget(content_);
    content_->setAutoFillBackground(false);  // setWidget turned it on
    content_->installEventFilter(this);
    // A mouse drag scrolls the column while it has something to scroll; otherwise the drag is
    // left to the page around it.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int max) {
        if (max > 0 && !drag_)
            drag_ = new DragScroll(this);
        else if (max == 0 && drag_) {
            drag_->deleteLater();  // it may be handling the event that changed the range
            drag_ = nullptr;
        }
    });
}

void ColumnScroll::addWidget(QWidget* widget) {
    // Before the closing stretch.
    column_->insertWidget(column_->count() - 1, widget);
}

void ColumnScroll::setFollowsContent(bool follow) {
    if (follow == followsContent_) return;
    followsContent_ = follow;
    updateGeometry();
}

bool ColumnScroll::eventFilter(QObject* watched, QEvent* event) {
    // The content's layout is about to be redone (it was invalidated, so its height for a width
    // is computed afresh): when the column's height no longer matches, the layouts around the
    // column must ask again. Nothing else tells them: Qt asks a widget's size again only after
    // updateGeometry() on that widget, and the content's own updateGeometry() reaches only this
    // scroll area's viewport.
    if (watched == content_ && event->type() == QEvent::LayoutRequest && followsContent_ &&
        heightForWidth(width()) != height())
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

int ColumnScroll::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    const int inner = width - m.left() - m.right();
    // Content wider than the column keeps its own minimum width and scrolls sideways, under a
    // scroll bar that needs room of its own.
    const int minimumWidth = content_->minimumSizeHint().width();
    const int contentWidth = std::max(inner, minimumWidth);
    int h = content_->hasHeightForWidth() ? content_->heightForWidth(contentWidth) : content_->sizeHint().height();
    // Never lower than the content's own minimum, which would cut its end off.
    h = std::max(h, content_->minimumSizeHint().height());
    if (minimumWidth > inner) h += horizontalScrollBar()->sizeHint().height();
    return h + m.top() + m.bottom();
}

QSize ColumnScroll::sizeHint() const {
    const QSize s = content_->sizeHint();
    const QMargins m = contentsMargins();
    return {s.width() + m.left() + m.right(), s.height() + m.top() + m.bottom()};
}

QSize ColumnScroll::minimumSizeHint() const {
    // Narrower than its content, the column scrolls sideways; lower, it scrolls down.
    return {0, 0};
}

}  // namespace korvath

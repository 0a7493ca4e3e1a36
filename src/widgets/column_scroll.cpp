#include "widgets/column_scroll.h"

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

int ColumnScroll::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    const int inner = width - m.left() - m.right();
    int h = content_->hasHeightForWidth() ? content_->heightForWidth(inner) : content_->sizeHint().height();
    // Never lower than the content's own minimum, which would cut its end off.
    h = std::max(h, content_->minimumSizeHint().height());
    // Content wider than the column scrolls sideways: leave room for that scroll bar.
    if (content_->minimumSizeHint().width() > inner) h += horizontalScrollBar()->sizeHint().height();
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

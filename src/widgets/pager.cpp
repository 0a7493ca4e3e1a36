#include "widgets/pager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

#include "widgets/observable_int.h"

namespace korvath {

namespace {

QPushButton* chevronButton(QStyle::StandardPixmap arrow, const char* name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setIcon(parent->style()->standardIcon(arrow));
    b->setIconSize(QSize(24, 24));
    b->setFlat(false);
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return b;
}

}  // namespace

Pager::Pager(ObservableInt& page, ObservableInt& count, int width, QWidget* parent)
    : QWidget(parent), page_(page), count_(count), width_(width) {
    setObjectName("pager");
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    cells_ = new QWidget(this);
    auto* cells = cells_;
    cells->setFixedSize(width, 40);
    outer->addStretch(1);
    outer->addWidget(cells);
    outer->addStretch(1);

    auto* row = new QHBoxLayout(cells);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    previous_ = chevronButton(QStyle::SP_ArrowLeft, "previousPage", cells);
    label_ = new QLabel(cells);
    label_->setObjectName("pageText");
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignCenter);
    label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    next_ = chevronButton(QStyle::SP_ArrowRight, "nextPage", cells);
    row->addWidget(previous_, 1);
    row->addWidget(label_, 1);
    row->addWidget(next_, 1);

    // A press moves from the number shown when the pager was last drawn.
    connect(previous_, &QPushButton::clicked, this, [this] { page_.setValue(page_.value() - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { page_.setValue(page_.value() + 1); });
    connect(&page_, &ObservableInt::changed, this, &Pager::refresh);
    connect(&count_, &ObservableInt::changed, this, &Pager::refresh);
    refresh();
}

QString Pager::text() const { return label_->text(); }

void Pager::refresh() {
    const QString t = QStringLiteral("%1/%2").arg(page_.value()).arg(count_.value());
    if (label_->text() != t) {
        label_->setText(t);
        // The three cells stay equal; a text wider than its cell widens the row.
        constexpr int kTextPadding = 8;
        const int cell = std::max(width_ / 3, label_->fontMetrics().horizontalAdvance(t) + kTextPadding);
        const int rowWidth = std::max(width_, 3 * cell);
        if (cells_->width() != rowWidth) cells_->setFixedSize(rowWidth, 40);
    }
    const bool previousOn = page_.value() != 1;
    const bool nextOn = page_.value() != count_.value();
    if (previousOn) previous_->setEnabled(true);
    if (nextOn) next_->setEnabled(true);
    // A focused button that is disabled would hand the keyboard focus to the next control of the
    // window, and a page that scrolls would jump to it: the focus stays in the pager.
    if (!previousOn && previous_->hasFocus()) (nextOn ? static_cast<QWidget*>(next_) : this)->setFocus();
    if (!nextOn && next_->hasFocus()) (previousOn ? static_cast<QWidget*>(previous_) : this)->setFocus();
    if (!previousOn) previous_->setEnabled(false);
    if (!nextOn) next_->setEnabled(false);
}

}  // namespace korvath

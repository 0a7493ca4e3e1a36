#include "widgets/card_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "widgets/selectable_text.h"

namespace korvath {

CardBox::CardBox(const QString& title, QWidget* parent) : QWidget(parent) {
    column_ = new QVBoxLayout(this);
    column_->setSpacing(6);
    if (!title.isEmpty()) {
        title_ = new SelectableText(title, Qt::black, kTitlePixelSize, this);
        title_->setObjectName("cardTitle");
        title_->setWordWrap(true);  // a long title in a narrow column takes two lines
        column_->addWidget(title_);
        column_->addSpacing(kTitleGap);
    }
    updateMargins();
}

void CardBox::setTitleCentred(bool centred) {
    if (title_) title_->setAlignment(centred ? Qt::AlignHCenter : Qt::AlignLeft);
}

void CardBox::setFill(const QColor& fill) {
    fill_ = fill;
    update();
}

void CardBox::setRadius(int radius) {
    radius_ = radius;
    update();
}

void CardBox::setMargin(int margin) {
    margin_ = margin;
    updateMargins();
}

void CardBox::setPadding(int padding) {
    padding_ = padding;
    updateMargins();
}

void CardBox::updateMargins() {
    const int m = margin_ + padding_;
    column_->setContentsMargins(m, m, m, m);
    update();
}

QRect CardBox::boxRect() const { return rect().adjusted(margin_, margin_, -margin_, -margin_); }

QColor CardBox::plainFill(const QRect& rect) const {
    // The band that paintEvent fills plainly.
    const QRect box = boxRect();
    const int r = radius_;
    if (r <= 0 || 3 * r > box.height() || 2 * r > box.width()) return {};
    return box.adjusted(0, r, 0, -r).contains(rect) ? fill_ : QColor();
}

void CardBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(fill_);
    const QRect box = boxRect();
    const QRect dirty = event->rect();
    const int r = radius_;
    const int h = 3 * r;
    if (r <= 0 || h > box.height() || 2 * r > box.width()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.drawRoundedRect(QRectF(box), r, r);
        return;
    }
    // Between its rounded top and bottom strips the box is a plain rectangle: fill that band
    // plainly (the same pixels) and draw the rounded outline only for a strip the repaint
    // reaches, as a box of three times the radius cut to the strip (its corners are the same
    // curves). A repaint inside a tall card then costs only the area it covers.
    // Each part of the repaint on its own: a bar animating in the card repaints thin strips,
    // and their bounding box can be most of the card.
    const QRect band = box.adjusted(0, r, 0, -r);
    for (const QRect& part : event->region())
        if (band.intersects(part)) {
            p.setClipRect(part);
            p.fillRect(band & part, fill_);
        }
    p.setClipping(false);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect top(box.left(), box.top(), box.width(), r);
    const QRect bottom(box.left(), box.bottom() - r + 1, box.width(), r);
    if (top.intersects(dirty)) {
        p.setClipRect(top);
        p.drawRoundedRect(QRectF(box.left(), box.top(), box.width(), h), r, r);
    }
    if (bottom.intersects(dirty)) {
        p.setClipRect(bottom);
        p.drawRoundedRect(QRectF(box.left(), box.bottom() + 1 - h, box.width(), h), r, r);
    }
}

}  // namespace korvath

#include "widgets/card_box.h"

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

void CardBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill_);
    p.drawRoundedRect(QRectF(boxRect()), radius_, radius_);
}

}  // namespace korvath

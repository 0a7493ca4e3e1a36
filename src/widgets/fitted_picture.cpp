/*
 * Paints one pixmap centred in the widget. It is scaled down with its proportions kept only when
 * its logical size is larger than the widget, and it is never enlarged. Height-for-width keeps the
 * widget at the box's proportions and no larger than the box.
 */
#include "widgets/fitted_picture.h"

#include <QPainter>

#include <algorithm>

namespace korvath {

FittedPicture::FittedPicture(QSize box, QWidget* parent) : QWidget(parent), box_(box) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMaximumSize(box_);
}

void FittedPicture::setPixmap(const QPixmap& pixmap) {
    pixmap_ = pixmap;
    update();
}

int FittedPicture::heightForWidth(int width) const {
    if (box_.width() <= 0) return box_.height();
    // A 200x100 box at width 150 gives 150*100/200 = 75. A box of zero or negative width falls
    // back to its height.
    return std::min(box_.height(), width * box_.height() / box_.width());
}

void FittedPicture::paintEvent(QPaintEvent*) {
    if (pixmap_.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QSizeF size = QSizeF(pixmap_.size()) / pixmap_.devicePixelRatio();
    if (size.width() > width() || size.height() > height()) size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    const QRectF target((width() - size.width()) / 2.0, (height() - size.height()) / 2.0, size.width(), size.height());
    p.drawPixmap(target, pixmap_, QRectF(pixmap_.rect()));
}

}  // namespace korvath

#include "widgets/card_button.h"

#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

#include "widgets/enter_key.h"
#include "widgets/theme_colours.h"

namespace korvath {

CardButton::CardButton(int elevation, QWidget* parent) : QAbstractButton(parent), elevation_(std::max(0, elevation)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    // A button is fixed at its size hint by default; a card may shrink with its content.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    column_ = new QVBoxLayout(this);
    column_->setSpacing(0);
    // Room for the shadow: a little on the sides, more below.
    const int side = elevation_ + 2;
    column_->setContentsMargins(side, 2, side, 2 * elevation_ + 2);
    // Only the focus ring is in the theme's colour: a theme switch repaints a card once it has
    // had the focus.
    followThemeWhenShown(this);
}

void CardButton::focusInEvent(QFocusEvent* event) {
    followTheme(this);
    QAbstractButton::focusInEvent(event);
}

void CardButton::keyPressEvent(QKeyEvent* event) {
    if (!clickOnEnter(this, event)) QAbstractButton::keyPressEvent(event);
}

QSize CardButton::sizeHint() const { return column_->sizeHint(); }

QSize CardButton::minimumSizeHint() const { return column_->minimumSize(); }

void CardButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QMargins m = column_->contentsMargins();
    const QRectF card = QRectF(rect()).adjusted(m.left() - 2, m.top() - 2, -(m.right() - 2), -(m.bottom() - 2));
    // A few translucent layers below the card make a soft shadow.
    for (int i = elevation_; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 18 + 6 * (elevation_ - i)));
        p.drawRoundedRect(card.translated(0, i).adjusted(-i * 0.5, 0, i * 0.5, i * 0.5), kRadius + i, kRadius + i);
    }
    const bool pressed = isDown();
    p.setBrush(pressed ? QColor(0xEE, 0xEE, 0xEE) : QColor(Qt::white));
    p.drawRoundedRect(card, kRadius, kRadius);
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        p.drawRoundedRect(card.adjusted(1, 1, -1, -1), kRadius, kRadius);
    }
}

}  // namespace korvath

#include "calculator/ui/chip.h"

#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>

#include "calculator/ui/handler_binding.h"
#include "calculator/ui/page_host.h"

namespace korvath {

namespace {
constexpr int kPadX = 12;
constexpr int kPadY = 6;
const QString kCheckMark = QStringLiteral("\u2713 ");
}  // namespace

Chip::Chip(PageHost& host, const HandlerRow& row, const QString& label, QWidget* parent,
           std::optional<ChipShows> shows)
    : QAbstractButton(parent), host_(host), row_(row), shows_(shows) {
    setText(label);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setObjectName(QString::fromUtf8(row.name.data(), static_cast<int>(row.name.size())));
    refresh();
    connect(this, &QAbstractButton::clicked, this, [this] { tapped(); });
}

void Chip::tapped() {
    fireHandler(host_, row_, HandlerArg::selected(!isSelected()));
    refresh();
}

void Chip::refresh() {
    const bool selected = chipSelected(row_, host_.state(), shows_);
    if (selected != isChecked()) {
        const QSignalBlocker block(this);
        setChecked(selected);
        updateGeometry();
    }
    update();
}

QSize Chip::sizeHint() const {
    const QFontMetrics fm(font());
    // Room for the check mark is kept either way, so a chip does not jump when it is selected.
    const int w = fm.horizontalAdvance(kCheckMark + text()) + 2 * kPadX;
    return {w, fm.height() + 2 * kPadY};
}

void Chip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(r, r.height() / 2, r.height() / 2);
    const QPalette& pal = palette();
    QColor fill = pal.color(QPalette::Button);
    QColor border = pal.color(QPalette::Mid);
    if (isSelected()) {
        fill = pal.color(QPalette::Highlight);
        fill.setAlpha(60);
        border = pal.color(QPalette::Highlight);
    }
    if (isDown()) fill = fill.darker(110);
    p.fillPath(path, fill);
    p.setPen(QPen(border, 1));
    p.drawPath(path);
    if (hasFocus()) {
        p.setPen(QPen(pal.color(QPalette::Highlight), 1, Qt::DotLine));
        p.drawPath(path);
    }
    p.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const QString shown = (isSelected() && filterChip()) ? kCheckMark + text() : text();
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, shown);
}

}  // namespace korvath

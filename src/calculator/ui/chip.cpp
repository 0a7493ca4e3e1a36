#include "calculator/ui/chip.h"

#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>

#include <algorithm>

#include "calculator/ui/handler_binding.h"
#include "calculator/ui/page_host.h"
#include "widgets/mnemonic_text.h"
#include "widgets/shown_text.h"
#include "widgets/text_wrap.h"

namespace korvath {

namespace {
constexpr int kPadX = 12;
constexpr int kPadY = 6;
// A piece of the label that cannot be broken (a long word, words joined by commas) is kept
// whole up to this width; a wider one breaks inside where the chip is narrower.
constexpr int kWidestWholePiece = 160;
const QString kCheckMark = QStringLiteral("\u2713 ");
}  // namespace

Chip::Chip(PageHost& host, const HandlerRow& row, const QString& label, QWidget* parent,
           std::optional<ChipShows> shows)
    : QAbstractButton(parent), host_(host), row_(row), shows_(shows) {
    setLabel(label);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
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
        setChecked(selected);  // repaints; the size stays (the check mark has its room)
    }
}

void Chip::setLabel(const QString& label) {
    if (label == label_) return;
    label_ = label;
    shownLabel_ = shownText(label, ShownText::Wrapped);
    setText(literalAmpersands(label));  // a new size hint: QAbstractButton lays the chip out again
}

void Chip::setColours(const QColor& selected, const QColor& background) {
    selectedFill_ = selected;
    backgroundFill_ = background;
    update();
}

void Chip::measure() const {
    if (measured_.valid && measured_.text == shownLabel_ && measured_.font == font()) return;
    const QFontMetrics fm(font());
    measured_.valid = true;
    measured_.text = shownLabel_;
    measured_.font = font();
    measured_.mark = lineAdvance(kCheckMark, font());
    // Room for the check mark is kept either way, so a chip does not jump when it is selected.
    measured_.hint = {lineAdvance(kCheckMark + shownLabel_, font()) + 2 * kPadX, fm.height() + 2 * kPadY};
    const int narrowest = std::min(narrowestWrapWidth(shownLabel_, font()), kWidestWholePiece);
    measured_.minimumWidth = std::min(measured_.hint.width(), measured_.mark + narrowest + 2 * kPadX);
    measured_.wrapWidth = -1;
}

QSize Chip::sizeHint() const {
    measure();
    return measured_.hint;
}

QSize Chip::minimumSizeHint() const {
    measure();
    // The narrowest a chip can be, at the height of one line: how high it really is comes from
    // heightForWidth. Its height at the narrowest width would hold as a minimum at every width
    // and make every row around it taller than it is.
    return {measured_.minimumWidth, measured_.hint.height()};
}

QRect Chip::textRect(int width, int height) const {
    measure();
    const int mark = measured_.mark;
    return QRect(kPadX + mark, kPadY, std::max(1, width - 2 * kPadX - mark), std::max(1, height - 2 * kPadY));
}

int Chip::heightForWidth(int width) const {
    measure();
    if (width >= measured_.hint.width()) return measured_.hint.height();
    if (width != measured_.wrapWidth) {
        // Layouts ask again and again for the same width: the wrapped height is kept for it.
        const QRect box = textRect(width, 10000);
        measured_.wrapWidth = width;
        measured_.wrapHeight = wrappedTextSize(shownLabel_, font(), box.width()).height() + 2 * kPadY;
    }
    return measured_.wrapHeight;
}

void Chip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    const qreal radius = std::min<qreal>(r.height() / 2, QFontMetrics(font()).height() / 2.0 + kPadY);
    path.addRoundedRect(r, radius, radius);
    const QPalette& pal = palette();
    QColor fill = backgroundFill_.isValid() ? backgroundFill_ : pal.color(QPalette::Button);
    QColor border = pal.color(QPalette::Mid);
    if (isSelected()) {
        if (selectedFill_.isValid()) {
            fill = selectedFill_;
            border = selectedFill_.darker(130);
        } else {
            fill = pal.color(QPalette::Highlight);
            fill.setAlpha(60);
            border = pal.color(QPalette::Highlight);
        }
    }
    if (isDown()) fill = fill.darker(110);
    p.fillPath(path, fill);
    p.setPen(QPen(border, 1));
    p.drawPath(path);
    if (hasFocus()) {
        p.setPen(QPen(pal.color(QPalette::Highlight), 1, Qt::DotLine));
        p.drawPath(path);
    }
    // On a fill of its own the text is dark, as on a light palette colour.
    const bool ownFill = isSelected() ? selectedFill_.isValid() : backgroundFill_.isValid();
    p.setPen(ownFill ? QColor(0, 0, 0, 222)
                     : pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // The label is drawn as it is: drawText reads no "&" as a shortcut marker.
    if (width() >= sizeHint().width()) {
        const QString shown = (isSelected() && filterChip()) ? kCheckMark + shownLabel_ : shownLabel_;
        p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, shown);
        return;
    }
    // Wrapped: the check mark stands left of the text's first line.
    const QRect box = textRect(width(), height());
    if (isSelected() && filterChip())
        p.drawText(QRect(kPadX, kPadY, box.left() - kPadX, QFontMetrics(font()).height()), Qt::AlignLeft, kCheckMark);
    p.drawText(QRectF(box), shownLabel_, wrappingOption(Qt::AlignCenter));
}

}  // namespace korvath

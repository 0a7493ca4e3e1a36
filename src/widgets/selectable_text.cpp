#include "widgets/selectable_text.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <vector>

#include "app/localization.h"

namespace korvath {

// The text laid out the way QPainter::drawText lays out a label's text: lines one below the
// other (separated by the font's leading), the block placed by the vertical alignment and each
// line by the horizontal one.
struct SelectableText::Lines {
    QString text;
    QFont font;
    QRect rect;
    int flags = 0;
    QTextLayout layout;
    qreal top = 0;                 // y of the first line in the widget
    std::vector<qreal> lineLeft;   // x of each line in the widget
};

SelectableText::SelectableText(const QString& text, const QColor& color, int pixelSize, QWidget* parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setColor(color);
    setCursor(Qt::IBeamCursor);
    if (pixelSize > 0) {
        QFont f = font();
        f.setPixelSize(pixelSize);
        setFont(f);
    }
}

SelectableText::~SelectableText() = default;

void SelectableText::setColor(const QColor& color) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Text, color);
    setPalette(pal);
}

QColor SelectableText::color() const { return palette().color(QPalette::WindowText); }

void SelectableText::setText(const QString& text) {
    if (text == QLabel::text()) return;
    QLabel::setText(text);
    if (sizedToText_) fitToText();
}

void SelectableText::setSizedToText(bool sized) {
    sizedToText_ = sized;
    if (sized) {
        fitToText();
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void SelectableText::fitToText() {
    fittedText_ = text();
    if (wordWrap()) return;
    QSize want;
    if (measurable()) {
        want = measured();
    } else {
        // No text: as large as QLabel makes an empty label.
        const QMargins m = contentsMargins();
        want = QSize(fontMetrics().averageCharWidth() + 2 * margin() + m.left() + m.right(),
                     fontMetrics().lineSpacing() + 2 * margin() + m.top() + m.bottom());
    }
    if (minimumSize() == want && maximumSize() == want) return;  // same size: no layout pass
    setFixedSize(want);
}

QMenu* SelectableText::createMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    QAction* copy = menu->addAction(tx("Copy"));
    copy->setEnabled(hasSelectedText());
    connect(copy, &QAction::triggered, this, &SelectableText::copySelection);
    QAction* all = menu->addAction(tx("Select All"));
    connect(all, &QAction::triggered, this, &SelectableText::selectAll);
    return menu;
}

void SelectableText::copySelection() {
    if (hasSelectedText()) QApplication::clipboard()->setText(selectedText());
}

void SelectableText::selectAll() { setSelection(0, static_cast<int>(text().size())); }

bool SelectableText::hasSelectedText() const { return anchor_ != cursor_ && selectedIn_ == text(); }

QString SelectableText::selectedText() const {
    if (!hasSelectedText()) return {};
    return text().mid(std::min(anchor_, cursor_), std::abs(cursor_ - anchor_));
}

int SelectableText::selectionStart() const { return hasSelectedText() ? std::min(anchor_, cursor_) : -1; }

void SelectableText::setSelection(int start, int length) { select(start, start + length); }

void SelectableText::select(int anchor, int cursor) {
    const int n = static_cast<int>(text().size());
    anchor = std::clamp(anchor, 0, n);
    cursor = std::clamp(cursor, 0, n);
    const bool had = hasSelectedText();
    anchor_ = anchor;
    cursor_ = cursor;
    selectedIn_ = text();
    if (had || hasSelectedText()) update();
}

QRect SelectableText::textRect() const {
    // Where QLabel puts its text: the contents less the margin, less the indent on the aligned side.
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indentation = indent();
    if (indentation < 0 && frameWidth() > 0) indentation = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (indentation > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
        if (a & Qt::AlignLeft) r.setLeft(r.left() + indentation);
        if (a & Qt::AlignRight) r.setRight(r.right() - indentation);
        if (a & Qt::AlignTop) r.setTop(r.top() + indentation);
        if (a & Qt::AlignBottom) r.setBottom(r.bottom() - indentation);
    }
    return r;
}

int SelectableText::drawFlags() const {
    int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextExpandTabs;
    if (wordWrap()) flags |= Qt::TextWordWrap;
    flags |= layoutDirection() == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    return flags;
}

const SelectableText::Lines& SelectableText::lines() const {
    const QRect rect = textRect();
    const int flags = drawFlags();
    if (lines_ && lines_->text == text() && lines_->font == font() && lines_->rect == rect && lines_->flags == flags)
        return *lines_;
    lines_ = std::make_unique<Lines>();
    Lines& l = *lines_;
    l.text = text();
    l.font = font();
    l.rect = rect;
    l.flags = flags;
    QString shown = l.text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);  // as drawText does: same length
    l.layout.setText(shown);
    l.layout.setFont(l.font);
    QTextOption option;
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::ManualWrap);
    option.setTextDirection(layoutDirection());
    l.layout.setTextOption(option);
    const qreal leading = QFontMetricsF(l.font).leading();
    const qreal lineWidth = (flags & Qt::TextWordWrap) ? rect.width() : 0x01000000;
    qreal height = -leading;
    l.layout.beginLayout();
    for (QTextLine line = l.layout.createLine(); line.isValid(); line = l.layout.createLine()) {
        line.setLineWidth(lineWidth);
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    l.layout.endLayout();
    l.top = rect.y();
    if (flags & Qt::AlignBottom) l.top += rect.height() - height;
    else if (flags & Qt::AlignVCenter) l.top += (rect.height() - height) / 2;
    for (int i = 0; i < l.layout.lineCount(); ++i) {
        const qreal advance = l.layout.lineAt(i).horizontalAdvance();
        qreal x = rect.x();
        if (flags & Qt::AlignRight) x += rect.width() - advance;
        else if (flags & Qt::AlignHCenter) x += (rect.width() - advance) / 2;
        l.lineLeft.push_back(x);
    }
    return l;
}

int SelectableText::positionAt(const QPoint& point) const {
    const Lines& l = lines();
    const int count = l.layout.lineCount();
    if (count == 0) return 0;
    // Above the text is its start, below it its end (as in a text document).
    if (point.y() < l.top) return 0;
    const QTextLine last = l.layout.lineAt(count - 1);
    if (point.y() >= l.top + last.y() + last.height()) return static_cast<int>(l.text.size());
    int i = 0;
    while (i + 1 < count && point.y() >= l.top + l.layout.lineAt(i + 1).y()) ++i;
    return l.layout.lineAt(i).xToCursor(point.x() - l.lineLeft[static_cast<std::size_t>(i)]);
}

bool SelectableText::measurable() const {
    return !text().isEmpty() && !wordWrap() && frameWidth() == 0 && indent() <= 0;
}

QSize SelectableText::measured() const {
    const QString t = text();
    const int align = static_cast<int>(alignment());
    if (!hint_ || hint_->text != t || hint_->contents != contentsMargins() || hint_->margin != margin() ||
        hint_->alignment != align) {
        ensurePolished();
        // As QLabel measures a plain text without wrapping: the bounding rectangle of the text
        // (whatever the width offered), plus twice the margin and the contents margins.
        const int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())) &
                          ~(Qt::AlignVCenter | Qt::AlignHCenter);
        const QRect br = fontMetrics().boundingRect(0, 0, 2000, 2000, flags | Qt::TextExpandTabs, t);
        const QMargins m = contentsMargins();
        const QSize size(br.width() + 2 * margin() + m.left() + m.right(), br.height() + 2 * margin() + m.top() + m.bottom());
        hint_ = Hint{t, m, margin(), align, size};
    }
    return hint_->size;
}

QSize SelectableText::sizeHint() const {
    return measurable() ? measured().expandedTo(minimumSize()) : QLabel::sizeHint();
}

QSize SelectableText::minimumSizeHint() const {
    return measurable() ? measured().expandedTo(minimumSize()) : QLabel::minimumSizeHint();
}

void SelectableText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LayoutDirectionChange)
        hint_.reset();
    QLabel::changeEvent(event);
    if (sizedToText_ && event->type() == QEvent::FontChange) fitToText();
}

void SelectableText::paintEvent(QPaintEvent* event) {
    if (sizedToText_ && fittedText_ != text()) fitToText();  // a text set through QLabel
    QLabel::paintEvent(event);
    if (!hasSelectedText()) return;
    // The selected part: the highlight behind, then the same text again in the highlighted
    // colour, clipped to the highlight.
    const Lines& l = lines();
    const int from = std::min(anchor_, cursor_);
    const int to = std::max(anchor_, cursor_);
    QRegion region;
    for (int i = 0; i < l.layout.lineCount(); ++i) {
        const QTextLine line = l.layout.lineAt(i);
        const int start = std::max(from, line.textStart());
        const int end = std::min(to, line.textStart() + line.textLength());
        if (start >= end) continue;
        const qreal x1 = line.cursorToX(start);
        const qreal x2 = line.cursorToX(end);
        const qreal left = l.lineLeft[static_cast<std::size_t>(i)] + std::min(x1, x2);
        region += QRectF(left, l.top + line.y(), std::abs(x2 - x1), line.height()).toAlignedRect();
    }
    if (region.isEmpty()) return;
    QPainter p(this);
    p.setClipRegion(region);
    const QPalette::ColorGroup group = isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    p.fillRect(region.boundingRect(), palette().brush(group, QPalette::Highlight));
    p.setPen(palette().color(group, QPalette::HighlightedText));
    p.setFont(font());
    p.drawText(textRect(), drawFlags(), text());
}

void SelectableText::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    const int at = positionAt(event->position().toPoint());
    if (event->modifiers() & Qt::ShiftModifier && hasSelectedText()) select(anchor_, at);
    else select(at, at);
    dragging_ = true;
    event->accept();
}

void SelectableText::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    select(anchor_, positionAt(event->position().toPoint()));
    event->accept();
}

void SelectableText::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragging_) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    dragging_ = false;
    // Where the platform has a selection clipboard, a selection made with the mouse goes there.
    QClipboard* clipboard = QApplication::clipboard();
    if (hasSelectedText() && clipboard->supportsSelection()) clipboard->setText(selectedText(), QClipboard::Selection);
    event->accept();
}

void SelectableText::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    // The word under the pointer.
    const QString t = text();
    int at = positionAt(event->position().toPoint());
    if (at >= t.size() && at > 0) --at;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, t);
    finder.setPosition(at);
    int start = finder.isAtBoundary() ? at : static_cast<int>(finder.toPreviousBoundary());
    finder.setPosition(at);
    int end = static_cast<int>(finder.toNextBoundary());
    if (start < 0) start = 0;
    if (end < 0) end = static_cast<int>(t.size());
    select(start, end);
    dragging_ = false;
    event->accept();
}

void SelectableText::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

}  // namespace korvath

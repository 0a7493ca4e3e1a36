#include "widgets/selectable_text.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

#include "widgets/recent_measures.h"
#include "widgets/text_lines.h"
#include "widgets/text_selection.h"
#include "widgets/theme_colours.h"

namespace korvath {

// The text laid out the way QPainter::drawText lays out a label's text: lines one below the
// other (separated by the font's leading), the block placed in the label's text rectangle by the
// vertical alignment and each line by the horizontal one. Built once per text and used to
// measure, draw and hit-test it; the lines themselves may be shared with other texts
// (text_lines.h). What is laid out is the text as shown (shown_text.h): an overlong line or word
// only as far as it can be seen.
struct SelectableText::Lines {
    Lines(const QString& text, int flags, qreal lineWidth, std::shared_ptr<const TextLines> laidOut)
        : text(text), flags(flags), lineWidth(lineWidth), laid(std::move(laidOut)), layout(laid->layout),
          width(laid->width), height(laid->height) {}
    QString text;
    int flags = 0;
    qreal lineWidth = 0;
    std::shared_ptr<const TextLines> laid;
    const QTextLayout& layout;
    const qreal& width;   // the widest line
    const qreal& height;  // from the top of the first line to the bottom of the last

    // Where the block starts in `rect`, and where line i does.
    qreal top(const QRect& rect) const {
        if (flags & Qt::AlignBottom) return rect.y() + rect.height() - height;
        if (flags & Qt::AlignVCenter) return rect.y() + (rect.height() - height) / 2;
        return rect.y();
    }
    qreal left(const QRect& rect, int i) const {
        const qreal advance = layout.lineAt(i).horizontalAdvance();
        if (flags & Qt::AlignRight) return rect.x() + rect.width() - advance;
        if (flags & Qt::AlignHCenter) return rect.x() + (rect.width() - advance) / 2;
        return rect.x();
    }
};

SelectableText::SelectableText(const QString& text, const QColor& color, int pixelSize, QWidget* parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
    color_ = color;
    setCursor(Qt::IBeamCursor);
    if (pixelSize > 0) {
        QFont f = font();
        f.setPixelSize(pixelSize);
        setFont(f);
    }
}

SelectableText::~SelectableText() = default;

void SelectableText::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
}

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
    return selectionMenu(parent, this, hasSelectedText(), [this] { copySelection(); }, [this] { selectAll(); });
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
    if (hasSelectedText()) followTheme(this);  // the highlight shows the theme's colour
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
    const int flags = drawFlags();
    if (!(flags & Qt::TextWordWrap)) return unwrappedLines();
    // A wrapped text whose lines all fit in the width has the lines it is measured with
    // unwrapped: it is drawn from that one layout. (Left to right only: there the lines of a
    // layout start at its left edge whatever its width.)
    const qreal lineWidth = textRect().width();
    if (layoutDirection() == Qt::LeftToRight && unwrapped_ && unwrapped_->text == text() && unwrapped_->flags == flags &&
        unwrapped_->width <= lineWidth)
        return *unwrapped_;
    const QString t = text();
    if (lines_ && lines_->text == t && lines_->flags == flags && lines_->lineWidth == lineWidth) return *lines_;
    auto laid = std::make_shared<TextLines>();
    layOutTextLines(*laid, shown().text(), font(), layoutDirection(), true, lineWidth);
    lines_ = std::make_unique<Lines>(t, flags, lineWidth, std::move(laid));
    return *lines_;
}

const SelectableText::Lines& SelectableText::unwrappedLines() const {
    const QString t = text();
    const int flags = drawFlags();
    if (unwrapped_ && unwrapped_->text == t && unwrapped_->flags == flags) return *unwrapped_;
    unwrapped_ = std::make_unique<Lines>(
        t, flags, kUnwrappedLineWidth,
        unwrappedTextLines(shown().text(), font(), layoutDirection(), (flags & Qt::TextWordWrap) != 0));
    return *unwrapped_;
}

int SelectableText::positionAt(const QPoint& point) const {
    const Lines& l = lines();
    const QRect rect = textRect();
    const int count = l.layout.lineCount();
    if (count == 0) return 0;
    // Above the text is its start, below it its end (as in a text document).
    const qreal top = l.top(rect);
    if (point.y() < top) return 0;
    if (point.y() >= top + l.height) return static_cast<int>(l.text.size());
    int i = 0;
    while (i + 1 < count && point.y() >= top + l.layout.lineAt(i + 1).y()) ++i;
    return shown().textPosition(l.layout.lineAt(i).xToCursor(point.x() - l.left(rect, i)));
}

const ShownText& SelectableText::shown() const {
    const QString t = text();
    if (!(shownOf_ == t) || shownWrapped_ != wordWrap()) {
        shownOf_ = t;
        shownWrapped_ = wordWrap();
        shown_ = ShownText(t, shownWrapped_ ? ShownText::Wrapped : ShownText::Unwrapped);
    }
    return shown_;
}

bool SelectableText::ownLayout(const QString& t) const { return !t.contains(QLatin1Char('\t')) || !shown().isWhole(); }

bool SelectableText::measurable() const {
    const QString t = text();
    return !t.isEmpty() && ownLayout(t) && frameWidth() == 0 && indent() <= 0;
}

QSize SelectableText::wrappedSize(const QString& text, qreal lineWidth) const {
    // Kept for the texts measured most recently: layouts ask for a few widths of each (its
    // widest word, the widths it tries for its preferred size), and the same texts come back.
    static RecentMeasures<QSize> kept(4096);
    const TextKey key{text, font(), layoutDirection() == Qt::RightToLeft ? 1 : 0, lineWidth};
    return kept.keptOr(key, [&] {
        TextLines l;
        layOutTextLines(l, text, font(), layoutDirection(), true, lineWidth);
        return QRectF(0, 0, l.width, l.height).toAlignedRect().size();
    });
}

QSize SelectableText::textSize(qreal lineWidth) const {
    const MeasureKey key{text(), contentsMargins(), margin(), minimumSize(), maximumWidth(), drawFlags()};
    if (!(measureKey_ == key)) {
        measureKey_ = key;
        sizes_.clear();
    }
    lineWidth = std::max<qreal>(0, lineWidth);
    for (const auto& [w, size] : sizes_)
        if (w == lineWidth) return size;
    QSize size;
    const qreal unwrapped = kUnwrappedLineWidth;
    if (lineWidth != unwrapped && !sizes_.empty() && sizes_.front().first == unwrapped &&
        sizes_.front().second.width() <= lineWidth) {
        size = sizes_.front().second;  // the text fits in the width as it is: the same lines
    } else if (lineWidth == unwrapped) {
        const Lines& l = unwrappedLines();  // the layout it is drawn with where it fits
        size = QRectF(0, 0, l.width, l.height).toAlignedRect().size();
    } else {
        size = wrappedSize(shown().text(), lineWidth);
    }
    if (lineWidth == unwrapped) sizes_.insert(sizes_.begin(), {lineWidth, size});  // kept first
    else {
        if (sizes_.size() >= 8) sizes_.erase(sizes_.begin() + (sizes_.front().first == unwrapped ? 1 : 0));
        sizes_.emplace_back(lineWidth, size);
    }
    return size;
}

QSize SelectableText::sizeForWidth(int w) const {
    // As QLabel sizes a plain text for a width (w < 0: the width it prefers).
    if (minimumWidth() > 0) w = std::max(w, minimumWidth());
    const QMargins m = contentsMargins();
    const int hextra = 2 * margin() + m.left() + m.right();
    const int vextra = 2 * margin() + m.top() + m.bottom();
    QSize br;
    if (!wordWrap()) {
        br = textSize(kUnwrappedLineWidth);
    } else {
        textSize(kUnwrappedLineWidth);  // the unwrapped lines first: a wide enough width reuses them
        const bool tryWidth = w < 0;
        if (tryWidth) w = std::min(fontMetrics().averageCharWidth() * 80, maximumWidth());
        w -= hextra;
        br = textSize(w);
        const int lineSpacing = fontMetrics().lineSpacing();
        if (tryWidth && br.height() < 4 * lineSpacing && br.width() > w / 2) br = textSize(w / 2);
        if (tryWidth && br.height() < 2 * lineSpacing && br.width() > w / 4) br = textSize(w / 4);
    }
    return QSize(br.width() + hextra, br.height() + vextra).expandedTo(minimumSize());
}

QSize SelectableText::sizeHint() const {
    if (!measurable()) return QLabel::sizeHint();
    ensurePolished();
    if (!wordWrap()) return measured().expandedTo(minimumSize());
    return sizeForWidth(-1);
}

QSize SelectableText::minimumSizeHint() const {
    if (!measurable()) return QLabel::minimumSizeHint();
    ensurePolished();
    if (!wordWrap()) return measured().expandedTo(minimumSize());
    // One line's height (no higher than the preferred size), the widest word's width.
    const int preferred = sizeForWidth(-1).height();
    return {sizeForWidth(0).width(), std::min(sizeForWidth(QWIDGETSIZE_MAX).height(), preferred)};
}

int SelectableText::heightForWidth(int width) const {
    if (width < 0 || !wordWrap() || !measurable()) return QLabel::heightForWidth(width);
    return sizeForWidth(width).height();
}

QSize SelectableText::measured() const {
    // An unwrapped text, from the layout it is drawn with.
    const Lines& l = lines();
    const QMargins m = contentsMargins();
    return {static_cast<int>(std::ceil(l.width)) + 2 * margin() + m.left() + m.right(),
            static_cast<int>(std::ceil(l.height)) + 2 * margin() + m.top() + m.bottom()};
}

void SelectableText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LayoutDirectionChange) {
        lines_.reset();
        unwrapped_.reset();
        sizes_.clear();
    }
    QLabel::changeEvent(event);
    if (sizedToText_ && event->type() == QEvent::FontChange) fitToText();
}

void SelectableText::drawLines(QPainter& p, const Lines& l, const QRect& rect) const {
    const qreal top = l.top(rect);
    // Cut to the rectangle when the text does not fit in it, as drawText does.
    qreal x = rect.x();
    if (l.flags & Qt::AlignRight) x += rect.width() - l.width;
    else if (l.flags & Qt::AlignHCenter) x += (rect.width() - l.width) / 2;
    if (!QRectF(rect).contains(QRectF(x, top, l.width, l.height))) p.setClipRect(rect, Qt::IntersectClip);
    for (int i = 0; i < l.layout.lineCount(); ++i) l.layout.lineAt(i).draw(&p, QPointF(l.left(rect, i), top));
}

void SelectableText::paintEvent(QPaintEvent*) {
    if (sizedToText_ && fittedText_ != text()) fitToText();  // a text set through QLabel
    QPainter p(this);
    drawFrame(&p);
    const QString t = text();
    if (t.isEmpty()) return;
    // What QLabel draws for a plain text, in the text's colour: from the text's one layout, or
    // (a text with tabs) as drawText lays it out.
    const QRect rect = textRect();
    const bool own = ownLayout(t);
    p.save();
    p.setPen(color_);
    if (own) drawLines(p, lines(), rect);
    else p.drawText(rect, drawFlags(), t);
    p.restore();
    if (!hasSelectedText()) return;
    // The selected part: the highlight behind, then the same text again in the highlighted
    // colour, clipped to the highlight.
    const Lines& l = lines();
    const int from = shown().shownPosition(std::min(anchor_, cursor_));
    const int to = shown().shownPosition(std::max(anchor_, cursor_));
    QRegion region;
    for (int i = 0; i < l.layout.lineCount(); ++i) {
        const QTextLine line = l.layout.lineAt(i);
        const int start = std::max(from, line.textStart());
        const int end = std::min(to, line.textStart() + line.textLength());
        if (start >= end) continue;
        const qreal x1 = line.cursorToX(start);
        const qreal x2 = line.cursorToX(end);
        const qreal left = l.left(rect, i) + std::min(x1, x2);
        region += QRectF(left, l.top(rect) + line.y(), std::abs(x2 - x1), line.height()).toAlignedRect();
    }
    if (region.isEmpty()) return;
    const QPalette::ColorGroup group = isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    p.setClipRegion(region);
    p.fillRect(region.boundingRect(), palette().brush(group, QPalette::Highlight));
    p.setPen(palette().color(group, QPalette::HighlightedText));
    p.setFont(font());
    if (own) drawLines(p, l, rect);
    else p.drawText(rect, drawFlags(), text());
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
    offerMouseSelection(selectedText());
    event->accept();
}

void SelectableText::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    // The word under the pointer.
    const auto [start, end] = wordAt(text(), positionAt(event->position().toPoint()));
    select(start, end);
    dragging_ = false;
    event->accept();
}

void SelectableText::contextMenuEvent(QContextMenuEvent* event) {
    popUpSelectionMenu(createMenu(this), event->globalPos());
    event->accept();
}

}  // namespace korvath

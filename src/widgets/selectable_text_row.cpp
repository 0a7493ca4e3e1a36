/*
 * Lays out, paints and selects the texts of a SelectableTextRow. Each Piece lays out its own text
 * as one unwrapped layout and keeps its selection as anchor and cursor in characters of that text.
 * When its size changes, the piece asks the row to place the texts again. The row sets each
 * piece's position left to right and fixes its own size to the total. Painting draws every visible
 * piece and then draws its selected part again in the highlight colours. Mouse events find the
 * piece under the pointer with pieceAt, and a drag stays on the piece it was pressed on (pressed_)
 * until release.
 */
#include "widgets/selectable_text_row.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "widgets/text_lines.h"
#include "widgets/text_selection.h"
#include "widgets/theme_colours.h"

namespace korvath {

SelectableTextRow::Piece::Piece(SelectableTextRow* row, const QString& text, const QColor& color, int pixelSize,
                                int gapBefore)
    : row_(row), text_(text), color_(color), pixelSize_(pixelSize), gapBefore_(gapBefore) {}

SelectableTextRow::Piece::~Piece() = default;

QFont SelectableTextRow::Piece::font() const {
    QFont f = row_->font();
    if (pixelSize_ > 0) f.setPixelSize(pixelSize_);
    return f;
}

// shown_ is rebuilt only for a new text, but lines_ is rebuilt on every call because changeEvent
// calls this after a font, style or direction change with the text unchanged.
void SelectableTextRow::Piece::layOut() {
    // As a label without wrapping lays its text out (shared with other texts, text_lines.h), as
    // far as a line can be seen (shown_text.h).
    const QFont f = font();
    if (!(shownOf_ == text_)) {
        shownOf_ = text_;
        shown_ = ShownText(text_, ShownText::Unwrapped);
    }
    lines_ = unwrappedTextLines(shown_.text(), f, row_->layoutDirection(), false);
    // An empty text still takes an average character's width and a line's height, so it keeps its
    // place in the row.
    if (text_.isEmpty()) {
        // As large as an empty label.
        const QFontMetrics m(f);
        size_ = QSize(m.averageCharWidth(), m.lineSpacing());
    } else {
        // Rounded up to whole pixels: a layout 41.2 wide and 16.5 high gives a piece 42 by 17.
        size_ = QSize(static_cast<int>(std::ceil(lines_->width)), static_cast<int>(std::ceil(lines_->height)));
    }
}

// Centres the layout's fractional height in the piece's whole-pixel box: with y_ 2, a piece height
// of 17 and a layout height of 16.5, the first line is drawn at 2.25.
qreal SelectableTextRow::Piece::top() const { return y_ + (size_.height() - lines_->height) / 2; }

void SelectableTextRow::Piece::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    const QSize before = size_;
    // The row is placed again only if the size changed; a text of the same size costs just a
    // repaint of this piece's rectangle.
    layOut();
    if (size_ != before) row_->place();
    row_->update(geometry());
}

void SelectableTextRow::Piece::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    row_->update(geometry());
}

// A selection counts only while selectedIn_ still equals the current text, so setText ends it
// without resetting anchor_ and cursor_.
bool SelectableTextRow::Piece::hasSelectedText() const { return anchor_ != cursor_ && selectedIn_ == text_; }

QString SelectableTextRow::Piece::selectedText() const {
    if (!hasSelectedText()) return {};
    // A leftward drag leaves the anchor after the cursor: anchor 7 and cursor 3 give mid(3, 4).
    return text_.mid(std::min(anchor_, cursor_), std::abs(cursor_ - anchor_));
}

int SelectableTextRow::Piece::selectionStart() const { return hasSelectedText() ? std::min(anchor_, cursor_) : -1; }

void SelectableTextRow::Piece::setSelection(int start, int length) { select(start, start + length); }

void SelectableTextRow::Piece::selectAll() { select(0, static_cast<int>(text_.size())); }

void SelectableTextRow::Piece::copySelection() {
    if (hasSelectedText()) QApplication::clipboard()->setText(selectedText());
}

void SelectableTextRow::Piece::select(int anchor, int cursor) {
    const int n = static_cast<int>(text_.size());
    const bool had = hasSelectedText();
    // Both ends are clamped to [0, n], so setSelection and positionAt may pass out-of-range
    // positions.
    anchor_ = std::clamp(anchor, 0, n);
    cursor_ = std::clamp(cursor, 0, n);
    selectedIn_ = text_;
    if (hasSelectedText()) followTheme(row_);  // the highlight shows the theme's colour
    // A repaint happens if a selection was shown before or is shown now, so clearing a selection
    // also repaints.
    if (had || hasSelectedText()) row_->update(geometry());
}

QMenu* SelectableTextRow::Piece::createMenu(QWidget* parent) {
    return selectionMenu(parent, row_, hasSelectedText(), [this] { copySelection(); }, [this] { selectAll(); });
}

int SelectableTextRow::Piece::positionAt(const QPoint& point) const {
    const QTextLayout& layout = lines_->layout;
    const int count = layout.lineCount();
    if (count == 0) return 0;
    // Above the text is its start, below it its end (as in a text document).
    const qreal t = top();
    if (point.y() < t) return 0;
    // The text's end is measured in characters of text_, not of the laid-out text.
    if (point.y() >= t + lines_->height) return static_cast<int>(text_.size());
    int i = 0;
    while (i + 1 < count && point.y() >= t + layout.lineAt(i + 1).y()) ++i;
    // xToCursor works in the shown text's positions, so shown_ maps the result back to a position
    // in text_.
    return shown_.textPosition(layout.lineAt(i).xToCursor(point.x() - x_));
}

SelectableTextRow::SelectableTextRow(QWidget* parent) : QWidget(parent) {
    // The size is fixed to the texts by place(), so the row never stretches.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);  // the text cursor over the texts only
}

SelectableTextRow::~SelectableTextRow() = default;

SelectableTextRow::Piece* SelectableTextRow::addPiece(const QString& text, const QColor& color, int pixelSize,
                                                      int gapBefore) {
    // Piece's constructor is private and only this class is its friend, so the piece is made with
    // new here rather than through make_unique.
    pieces_.push_back(std::unique_ptr<Piece>(new Piece(this, text, color, pixelSize, gapBefore)));
    pieces_.back()->layOut();
    place();
    update();
    return pieces_.back().get();
}

// Gap 4 before a second piece: widths 30 and 40 put the pieces at x 0 and 34, and the row is 74
// wide. The first piece's gap is ignored. With heights 16 and 19, the y values are 1 (integer
// division) and 0.
void SelectableTextRow::place() {
    int x = 0;
    int height = 0;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        Piece& p = *pieces_[i];
        if (i > 0) x += p.gapBefore_;
        p.x_ = x;
        x += p.size_.width();
        height = std::max(height, p.size_.height());
    }
    for (const auto& p : pieces_) p->y_ = (height - p->size_.height()) / 2;  // centred, as a row layout does
    const QSize size(x, height);
    // An unchanged size skips setFixedSize, which would otherwise start a layout pass in the
    // widgets around the row.
    if (size == size_) return;
    size_ = size;
    setFixedSize(size_);
    update();
}

int SelectableTextRow::pieceAt(const QPoint& point) const {
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        if (pieces_[i]->geometry().contains(point)) return static_cast<int>(i);
    return -1;
}

void SelectableTextRow::changeEvent(QEvent* event) {
    // Every piece takes its font and layout direction from the row, so each of these changes means
    // laying every piece out again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LayoutDirectionChange) {
        for (const auto& p : pieces_) p->layOut();
        place();
        update();
    }
    QWidget::changeEvent(event);
}

void SelectableTextRow::drawPiece(QPainter& p, const Piece& piece) const {
    const QTextLayout& layout = piece.lines_->layout;
    const QPointF at(piece.x_, piece.top());
    // The caller sets the pen, which lets the selected part reuse this with the highlighted-text
    // colour.
    for (int i = 0; i < layout.lineCount(); ++i) layout.lineAt(i).draw(&p, at);
}

void SelectableTextRow::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    for (const auto& piece : pieces_) {
        // Empty texts and pieces outside the region being painted are skipped.
        if (piece->text_.isEmpty() || !event->region().intersects(piece->geometry())) continue;
        p.setPen(piece->color_);
        drawPiece(p, *piece);
        if (!piece->hasSelectedText()) continue;
        // The selected part: the highlight behind, then the same text again in the highlighted
        // colour, clipped to the highlight.
        const QTextLayout& layout = piece->lines_->layout;
        // The selection is kept in characters of text_, but the layout's lines work in positions
        // of the shown text.
        const int from = piece->shown_.shownPosition(std::min(piece->anchor_, piece->cursor_));
        const int to = piece->shown_.shownPosition(std::max(piece->anchor_, piece->cursor_));
        QRegion region;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            // The selection [from, to) is cut to each line's range. min and abs keep the rectangle
            // right when a right-to-left line gives x2 < x1.
            const int start = std::max(from, line.textStart());
            const int end = std::min(to, line.textStart() + line.textLength());
            if (start >= end) continue;
            const qreal x1 = line.cursorToX(start);
            const qreal x2 = line.cursorToX(end);
            region += QRectF(piece->x_ + std::min(x1, x2), piece->top() + line.y(), std::abs(x2 - x1), line.height())
                          .toAlignedRect();
        }
        if (region.isEmpty()) continue;
        // Uses the Inactive group while the window has no focus, so the highlight follows the
        // palette's inactive colours.
        const QPalette::ColorGroup group = isActiveWindow() ? QPalette::Active : QPalette::Inactive;
        p.save();
        p.setClipRegion(region);
        p.fillRect(region.boundingRect(), palette().brush(group, QPalette::Highlight));
        p.setPen(palette().color(group, QPalette::HighlightedText));
        drawPiece(p, *piece);
        p.restore();
    }
}

void SelectableTextRow::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const int i = pieceAt(at);
    if (event->button() != Qt::LeftButton || i < 0) {
        event->ignore();  // between the texts: as over the widget behind
        return;
    }
    Piece& piece = *pieces_[static_cast<std::size_t>(i)];
    const int position = piece.positionAt(at);
    // Shift-click extends an existing selection from its anchor. Any other press collapses the
    // selection at the point, which clears it.
    if (event->modifiers() & Qt::ShiftModifier && piece.hasSelectedText()) piece.select(piece.anchor_, position);
    else piece.select(position, position);
    pressed_ = i;
    event->accept();
}

void SelectableTextRow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // While dragging, positionAt also takes points outside the piece: above it gives the start,
    // and below it gives the end.
    if (pressed_ >= 0 && (event->buttons() & Qt::LeftButton)) {
        Piece& piece = *pieces_[static_cast<std::size_t>(pressed_)];
        piece.select(piece.anchor_, piece.positionAt(at));
        event->accept();
        return;
    }
    const Qt::CursorShape shape = pieceAt(at) >= 0 ? Qt::IBeamCursor : Qt::ArrowCursor;
    if (cursor().shape() != shape) {
        if (shape == Qt::ArrowCursor) unsetCursor();
        else setCursor(shape);
    }
    // Ignored so that moves over the row also reach the widget behind it.
    event->ignore();
}

void SelectableTextRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || pressed_ < 0) {
        event->ignore();
        return;
    }
    Piece& piece = *pieces_[static_cast<std::size_t>(pressed_)];
    pressed_ = -1;
    // The drag ends here. The selected text, which is empty when there is no selection, is passed
    // to offerMouseSelection.
    offerMouseSelection(piece.selectedText());
    event->accept();
}

void SelectableTextRow::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const int i = pieceAt(at);
    if (event->button() != Qt::LeftButton || i < 0) {
        event->ignore();
        return;
    }
    // The word under the pointer.
    Piece& piece = *pieces_[static_cast<std::size_t>(i)];
    const auto [start, end] = wordAt(piece.text_, piece.positionAt(at));
    piece.select(start, end);
    // The press that comes before a double-click set pressed_. Resetting it stops a following move
    // with the button held from replacing the word selection.
    pressed_ = -1;
    event->accept();
}

void SelectableTextRow::contextMenuEvent(QContextMenuEvent* event) {
    const int i = pieceAt(event->pos());
    // Outside every text, the event goes on to the widget behind.
    if (i < 0) {
        event->ignore();
        return;
    }
    popUpSelectionMenu(pieces_[static_cast<std::size_t>(i)]->createMenu(this), event->globalPos());
    event->accept();
}

}  // namespace korvath

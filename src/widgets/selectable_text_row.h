#pragma once
// A row of short read-only texts in one widget, each with its own colour and size, each
// selectable and copied on its own as a SelectableText is: a drag selects within the text it
// started on, a double-click takes a word, and the context menu over a text offers only "Copy"
// (its selection) and "Select All" (its whole text). Each text is measured, placed and drawn as a
// SelectableText of that text sized to it would be in a row laid out left to right with the
// given gaps, centred in the row's height.
//
// One widget instead of one label per text: the page shows hundreds of these texts in rows of
// six (the damage bars' captions and values), and a text here costs a text layout, not a widget.
//
//   auto* row = new SelectableTextRow;
//   SelectableTextRow::Piece* caption = row->addPiece(tr("Crit") + ":", Qt::black);
//   SelectableTextRow::Piece* value = row->addPiece("1350.0", Qt::red, 15, 4);
//   value->setText("1400.0");  // repaints that text (lays out the row only for a new size)
#include <QColor>
#include <QFont>
#include <QWidget>

#include <memory>
#include <vector>

#include "widgets/shown_text.h"

class QMenu;
class QPainter;

namespace korvath {

struct TextLines;

class SelectableTextRow : public QWidget {
    Q_OBJECT
public:
    class Piece {
    public:
        ~Piece();
        QString text() const { return text_; }
        // A new text ends this text's selection.
        void setText(const QString& text);
        QColor color() const { return color_; }
        void setColor(const QColor& color);
        // The row's font, at the piece's own pixel size if it has one.
        QFont font() const;
        // Where the text stands in the row: exactly its size.
        QRect geometry() const { return {x_, y_, size_.width(), size_.height()}; }
        int width() const { return size_.width(); }
        int height() const { return size_.height(); }

        bool hasSelectedText() const;
        QString selectedText() const;
        int selectionStart() const;  // -1 without a selection
        void setSelection(int start, int length);
        void selectAll();
        void copySelection();
        // The context menu as it is shown over this text (the caller owns it): "Copy" (enabled
        // while some of this text is selected) and "Select All".
        QMenu* createMenu(QWidget* parent = nullptr);
        // The character position nearest to a point of the row.
        int positionAt(const QPoint& rowPoint) const;

    private:
        friend class SelectableTextRow;
        Piece(SelectableTextRow* row, const QString& text, const QColor& color, int pixelSize, int gapBefore);
        void layOut();
        void select(int anchor, int cursor);
        qreal top() const;  // where the first line is drawn in the row
        SelectableTextRow* row_;
        QString text_;
        QColor color_;
        int pixelSize_;
        int gapBefore_;
        ShownText shown_;   // the text as it is laid out
        QString shownOf_;   // the text shown_ is of
        std::shared_ptr<const TextLines> lines_;
        QSize size_;
        int x_ = 0;
        int y_ = 0;
        int anchor_ = 0;
        int cursor_ = 0;
        QString selectedIn_;  // the text the selection belongs to
    };

    explicit SelectableTextRow(QWidget* parent = nullptr);
    ~SelectableTextRow() override;

    // Adds a text `gapBefore` pixels after the previous one, at `pixelSize` (0: the row's font).
    Piece* addPiece(const QString& text, const QColor& color, int pixelSize = 0, int gapBefore = 0);
    int count() const { return static_cast<int>(pieces_.size()); }
    Piece* piece(int i) const { return pieces_[static_cast<std::size_t>(i)].get(); }
    // The text under a point of the row, or -1 between texts.
    int pieceAt(const QPoint& point) const;

    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override { return size_; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Places the texts one after another; takes the new size (a layout pass) only when it differs.
    void place();
    void drawPiece(QPainter& p, const Piece& piece) const;
    std::vector<std::unique_ptr<Piece>> pieces_;
    QSize size_{0, 0};
    int pressed_ = -1;  // the text a left-button drag started on
};

}  // namespace korvath

#pragma once
// A read-only text the user can select and copy: plain text, selectable by mouse (drag to
// select, double-click for a word), and a context menu that offers only "Copy" and "Select All".
//
// The label measures and draws its text as a plain QLabel does, but from one layout of the text
// made when the text changes (a QLabel measures a new text three times and lays it out again at
// every paint; a selectable QLabel holds a whole text document): the pages hold hundreds of
// these and change many at every redraw. The selection is the widget's own; it is painted over
// the text and ends when the text changes.
#include <QColor>
#include <QLabel>

#include <memory>
#include <utility>
#include <vector>

#include "widgets/shown_text.h"

class QMenu;
class QPainter;
class QTextLayout;

namespace korvath {

class SelectableText : public QLabel {
    Q_OBJECT
public:
    explicit SelectableText(const QString& text = {}, const QColor& color = Qt::black, int pixelSize = 0,
                            QWidget* parent = nullptr);
    ~SelectableText() override;

    // The text's colour (the widget's own, not its palette's: a theme switch leaves it).
    void setColor(const QColor& color);
    QColor color() const { return color_; }

    // The text; with sizedToText, the widget takes the new text's size. (QLabel::setText also
    // works, through a QLabel pointer; a sized label then follows the text when painted.)
    void setText(const QString& text);

    // Keeps the widget exactly as large as its text (a fixed size, updated with the text), for
    // a text that its layout shows at its natural size anyway. A new text of the same size then
    // repaints only this label instead of laying out the widgets around it.
    void setSizedToText(bool sized);
    bool isSizedToText() const { return sizedToText_; }

    // The context menu as it is shown (the caller owns it): "Copy" (enabled while some text
    // is selected) and "Select All".
    QMenu* createMenu(QWidget* parent = nullptr);

    void copySelection();
    void selectAll();

    // The selection, in characters of text(). These stand in for QLabel's functions of the same
    // names (which only know the selection of a label with a text document): call them on a
    // SelectableText.
    bool hasSelectedText() const;
    QString selectedText() const;
    int selectionStart() const;  // -1 without a selection
    void setSelection(int start, int length);

    // The character position nearest to a point of the widget (for the mouse).
    int positionAt(const QPoint& point) const;

    // QLabel's hints for the same text, from the text's one layout.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // QLabel's height of a wrapped text for a width.
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Lines;
    // The lines of the text as the label draws them; built once per text (and font, and width
    // for a wrapped text).
    const Lines& lines() const;
    // The text on lines as long as its paragraphs: what an unwrapped text is drawn with, and
    // what a wrapped one is measured with first (and drawn with, where its lines fit).
    const Lines& unwrappedLines() const;
    // The whole-pixel size of the text wrapped in lines `lineWidth` wide.
    QSize wrappedSize(const QString& text, qreal lineWidth) const;
    QRect textRect() const;
    int drawFlags() const;
    void select(int anchor, int cursor);

    // The text as it is laid out (shown_text.h).
    const ShownText& shown() const;
    // Whether the text `t` (the label's) is drawn from its own layout: a text without tabs
    // (QLabel draws those, expanding the tabs as it does), or one too long to be laid out whole.
    bool ownLayout(const QString& t) const;
    // Whether this widget measures its text itself: a text drawn from its own layout, in a label
    // without a frame or an indent (QLabel measures the rest).
    bool measurable() const;
    // The size of an unwrapped text as QLabel measures it, whatever the minimum size.
    QSize measured() const;
    // QLabel's size of the text for a width (w < 0: the size it prefers).
    QSize sizeForWidth(int w) const;
    // The whole-pixel size of the text laid out in lineWidth; remembered for the last few widths
    // until the text, font, margins or size limits change (layouts ask again and again).
    QSize textSize(qreal lineWidth) const;
    void drawLines(QPainter& p, const Lines& l, const QRect& rect) const;

    void fitToText();
    bool sizedToText_ = false;
    QString fittedText_;

    QColor color_;
    int anchor_ = 0;
    int cursor_ = 0;
    QString selectedIn_;  // the text the selection belongs to
    bool dragging_ = false;
    mutable ShownText shown_;
    mutable QString shownOf_;  // the text shown_ is of
    mutable bool shownWrapped_ = false;
    mutable std::unique_ptr<Lines> lines_;      // wrapped in the label's width
    mutable std::unique_ptr<Lines> unwrapped_;
    struct MeasureKey {
        QString text;
        QMargins contents;
        int margin = 0;
        QSize minimum;
        int maximumWidth = 0;
        int flags = 0;
        bool operator==(const MeasureKey&) const = default;
    };
    mutable MeasureKey measureKey_;
    mutable std::vector<std::pair<qreal, QSize>> sizes_;  // line width, size
};

}  // namespace korvath

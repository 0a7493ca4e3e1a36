#pragma once
// A frame that scrolls its content sideways: the content keeps its natural width (long bars
// stick out and can be scrolled to), the frame takes the full available width and is as high as
// the content plus a scroll bar, so nothing is ever cut vertically. The scroll bar exists only
// while the content is wider than the frame; without it the room it takes stays empty below
// the content. The wheel turns the frame only sideways: an up-and-down turn over it goes on to
// the page around it. Mouse drags scroll it sideways (DragScroll); once focused (by tab or
// click, as a scroll area is) the arrow keys do.
//
// A plain widget rather than a scroll area: the page holds dozens of these, and a scroll area
// brings a viewport, two scroll bars and their containers with it, made, laid out and painted
// whether anything overflows or not.
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

namespace korvath {

class ScrollFrame : public QWidget {
    Q_OBJECT
public:
    // Takes ownership of content; its layout should describe its natural size and end in a
    // stretch, so that the spare height (while no scrollbar shows) stays below the content.
    explicit ScrollFrame(QWidget* content, QWidget* parent = nullptr);

    QWidget* content() const { return content_; }

    // The sideways scroll bar while the content is wider than the frame, else null.
    QScrollBar* horizontalScrollBar() const { return bar_; }
    // How far the content is scrolled, and how far it can be (0 while it fits).
    int scrollPosition() const { return offset_; }
    int scrollMaximum() const;
    void setScrollPosition(int position);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The height a horizontal scroll bar takes in the current style.
    static int scrollBarHeight(const QWidget* styled);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Puts the content (and the scroll bar, made or removed as needed) where they belong.
    void place();
    void scrollTo(int offset);
    void contentChanged();
    QSize naturalSize() const;
    QWidget* content_;
    QPointer<QScrollBar> bar_;
    int offset_ = 0;
    mutable int shownHeight_ = -1;  // the height last given to the layouts around
};

}  // namespace korvath

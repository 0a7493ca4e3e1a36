#pragma once
// A frame that scrolls its content horizontally: the content keeps its natural width (long
// bars stick out and can be scrolled to), the frame takes the full available width and is as
// high as the content plus the scrollbar, so nothing is ever cut vertically. The wheel turns it
// only sideways: an up-and-down turn over it goes on to the page around it.
#include <QScrollArea>

namespace korvath {

class ScrollFrame : public QScrollArea {
    Q_OBJECT
public:
    // Takes ownership of content; its layout should describe its natural size and end in a
    // stretch, so that the spare height (while no scrollbar shows) stays below the content.
    explicit ScrollFrame(QWidget* content, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int shownHeight_ = -1;
};

}  // namespace korvath

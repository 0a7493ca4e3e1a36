#pragma once
// A column that scrolls vertically on its own. Its content is a column of widgets, centred
// vertically while it is shorter than the view. With a fixed height (setFixedHeight on it or its
// container, and setFollowsContent(false)) the column scrolls separately from the page; without
// one it is as high as its content needs for the width it gets (heightForWidth), so it never
// scrolls and the page scrolls instead. Such a column tells the layouts around it whenever that
// height changes (a section opened, rows shown or hidden, widgets rebuilt), and only then: a
// change that keeps its height (a number in a label) lays out nothing outside it.
//
//   auto* col = new ColumnScroll;
//   col->addWidget(card);   // between the two stretches that centre the content
//
// While the column has something to scroll, a mouse drag on it scrolls it as a finger would
// (DragScroll); otherwise the drag reaches the page around it.
#include <QPointer>
#include <QScrollArea>

class QVBoxLayout;

namespace korvath {

class DragScroll;

class ColumnScroll : public QScrollArea {
    Q_OBJECT
public:
    explicit ColumnScroll(QWidget* parent = nullptr);

    // Add the column's widgets here (in order, top to bottom).
    void addWidget(QWidget* widget);
    QWidget* content() const { return content_; }

    // Whether the column is as high as its content (the default) or is given a fixed height.
    void setFollowsContent(bool follow);
    bool followsContent() const { return followsContent_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* content_;
    QVBoxLayout* column_;
    QPointer<DragScroll> drag_;
    bool followsContent_ = true;
};

}  // namespace korvath

#pragma once
// A layout that places its items left to right and wraps to a new line when the next item no
// longer fits, like words in a paragraph. Used for rows of chips and for rows of controls that
// must stay usable in a narrow column (they wrap instead of being cut).
//
//   auto* flow = new FlowLayout(parent, /*hSpacing=*/8, /*vSpacing=*/4);
//   flow->addWidget(new QPushButton("One"));
//   flow->addWidget(new QPushButton("Two"));
//   flow->setLineAlignment(Qt::AlignHCenter);   // each line centred (default: left)
//
// Every item keeps its size hint (an item that is wider than the whole line takes the line and
// is narrowed to it). Within a line, items are centred vertically. The layout reports
// heightForWidth, so a widget holding it grows and shrinks in height with its width; hidden
// widgets take no room.
#include <QLayout>
#include <QList>

namespace korvath {

class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr, int hSpacing = 8, int vSpacing = 8);
    ~FlowLayout() override;

    // Where each line's items sit horizontally: Qt::AlignLeft (default), Qt::AlignHCenter or
    // Qt::AlignRight.
    void setLineAlignment(Qt::Alignment alignment);
    Qt::Alignment lineAlignment() const { return lineAlignment_; }

    int horizontalSpacing() const { return hSpacing_; }
    int verticalSpacing() const { return vSpacing_; }

    // QLayout
    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in rect (or only measures when apply is false); returns the height used.
    int doLayout(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    int hSpacing_;
    int vSpacing_;
    Qt::Alignment lineAlignment_ = Qt::AlignLeft;
};

}  // namespace korvath

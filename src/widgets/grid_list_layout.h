#pragma once
// A grid of items of one desired width: as many items a row as fit with the minimum spacing
// between them, each row aligned to its start and as high as its highest item (cells are not
// square). An area narrower than one item holds one item of the area's width.
#include <QLayout>
#include <QList>

namespace korvath {

class GridListLayout : public QLayout {
public:
    GridListLayout(int desiredItemWidth, int minSpacing, QWidget* parent = nullptr);
    ~GridListLayout() override;

    // Items a row in an area `width` wide.
    int columnsFor(int width) const;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    int itemWidth_;
    int spacing_;
};

}  // namespace korvath

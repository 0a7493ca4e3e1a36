/*
 * Places items in rows of equal-width cells. columnsFor decides how many cells of the desired
 * width plus spacing fit. arrange then walks the items one row at a time, either setting each
 * geometry or only adding up row heights for heightForWidth.
 */
#include "widgets/grid_list_layout.h"

#include <QWidget>

namespace korvath {

GridListLayout::GridListLayout(int desiredItemWidth, int minSpacing, QWidget* parent)
    : QLayout(parent), itemWidth_(desiredItemWidth), spacing_(minSpacing) {
    setContentsMargins(0, 0, 0, 0);
}

GridListLayout::~GridListLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

// Always at least one column. Width 500 with items 150 wide and spacing 10 gives 500/160 = 3.
// Width 100 gives 0, which is raised to 1.
int GridListLayout::columnsFor(int width) const { return qMax(1, width / (itemWidth_ + spacing_)); }

void GridListLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* GridListLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* GridListLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int GridListLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize GridListLayout::sizeHint() const {
    const int w = itemWidth_ + spacing_;
    return {w, heightForWidth(w)};
}

QSize GridListLayout::minimumSize() const { return {0, 0}; }

void GridListLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int GridListLayout::arrange(const QRect& rect, bool apply) const {
    const int columns = columnsFor(rect.width());
    // In an area narrower than one item, the single column's item is narrowed to the area's width.
    const int w = qMin(itemWidth_, rect.width());
    int y = rect.y();
    for (int start = 0; start < items_.size(); start += columns) {
        const int end = qMin<int>(start + columns, items_.size());
        int rowHeight = 0;
        int x = rect.x();
        for (int i = start; i < end; ++i) {
            QLayoutItem* item = items_.at(i);
            const int h =
                item->isEmpty() ? 0 : item->hasHeightForWidth() ? item->heightForWidth(w) : item->sizeHint().height();
            rowHeight = qMax(rowHeight, h);
            // Each item keeps its own height at the top of its row.
            if (apply) item->setGeometry(QRect(x, y, w, h));
            x += w + spacing_;
        }
        y += rowHeight + spacing_;
    }
    return y - rect.y();
}

}  // namespace korvath

/*
 * Lays items out in rows of 12 columns whose spans depend on a width class. Breakpoints::classOf
 * turns a width into a class, GridSpans::at picks an item's span for that class, and doLayout
 * walks the items in order, starting a new row when a span would overflow the current one. The
 * same walk measures height for heightForWidth and sizeHint without moving anything, and places
 * the items in setGeometry.
 */
#include "widgets/responsive_grid.h"

#include <QWidget>

#include <algorithm>

namespace korvath {

// Checked from the widest class down, so the highest threshold the width reaches wins: with small
// 600 and medium 900, a width of 700 gives Small. When every breakpoint is 0, any width of 0 or
// more is ExtraLarge.
WidthClass Breakpoints::classOf(int width) const {
    if (width >= extraLarge) return WidthClass::ExtraLarge;
    if (width >= large) return WidthClass::Large;
    if (width >= medium) return WidthClass::Medium;
    if (width >= small) return WidthClass::Small;
    return WidthClass::ExtraSmall;
}

int GridSpans::at(WidthClass c) const {
    // The 12 only matters for a value outside the five cases; the clamp makes a span of 0 take 1
    // column and a span of 20 take 12.
    int span = 12;
    switch (c) {
        case WidthClass::ExtraSmall: span = extraSmall; break;
        case WidthClass::Small: span = small; break;
        case WidthClass::Medium: span = medium; break;
        case WidthClass::Large: span = large; break;
        case WidthClass::ExtraLarge: span = extraLarge; break;
    }
    return std::clamp(span, 1, kGridColumns);
}

ResponsiveGridLayout::ResponsiveGridLayout(const Breakpoints& breakpoints, QWidget* parent)
    : QLayout(parent), breakpoints_(breakpoints) {
    setContentsMargins(0, 0, 0, 0);
}

// takeAt returns null once items_ is empty, which ends the loop; the layout deletes every item,
// including the QWidgetItems that addWidget made.
ResponsiveGridLayout::~ResponsiveGridLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void ResponsiveGridLayout::addWidget(QWidget* widget, const GridSpans& spans) {
    addChildWidget(widget);
    items_.append({new QWidgetItem(widget), spans});
    invalidate();
}

void ResponsiveGridLayout::addItem(QLayoutItem* item) { items_.append({item, GridSpans{}}); }

QLayoutItem* ResponsiveGridLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index).item : nullptr;
}

QLayoutItem* ResponsiveGridLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size()) return nullptr;
    return items_.takeAt(index).item;
}

void ResponsiveGridLayout::setClassWidth(int width) {
    // An unchanged width returns early, so calling this on every resize invalidates only on a real
    // change.
    if (width == classWidth_) return;
    classWidth_ = width;
    invalidate();
}

WidthClass ResponsiveGridLayout::widthClassFor(int ownWidth) const {
    return breakpoints_.classOf(classWidth_ > 0 ? classWidth_ : ownWidth);
}

// The rect's height is never read by doLayout, so 0 is enough for measuring.
int ResponsiveGridLayout::heightForWidth(int width) const { return doLayout(QRect(0, 0, width, 0), false); }

QSize ResponsiveGridLayout::minimumSize() const {
    QSize size;
    for (const Entry& e : items_)
        if (!e.item->isEmpty()) size.setWidth(std::max(size.width(), e.item->minimumSize().width()));
    return size;
}

QSize ResponsiveGridLayout::sizeHint() const {
    int w = 0;
    for (const Entry& e : items_)
        if (!e.item->isEmpty()) w = std::max(w, e.item->sizeHint().width());
    return {w, heightForWidth(w)};
}

void ResponsiveGridLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    doLayout(rect, true);
}

int ResponsiveGridLayout::doLayout(const QRect& rect, bool apply) const {
    const QMargins m = contentsMargins();
    const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    const int avail = std::max(0, area.width());
    const WidthClass cls = widthClassFor(rect.width());

    int y = area.y();
    int used = 0;        // columns used in the current row
    int rowHeight = 0;
    for (const Entry& e : items_) {
        if (e.item->isEmpty()) continue;
        const int span = e.spans.at(cls);
        // Spans 5, 5 and 5 give 10 + 5 > 12 for the third item, which starts a new row below the
        // tallest of the first two.
        if (used + span > kGridColumns) {
            y += rowHeight;
            used = 0;
            rowHeight = 0;
        }
        // Column edges are rounded per edge, so the spans of a row add up to the full width.
        const int left = avail * used / kGridColumns;
        // With avail 100, two spans of 5 get edges 0, 41 and 83, so they are 41 and 42 wide.
        const int right = avail * (used + span) / kGridColumns;
        const int w = right - left;
        const QSize minS = e.item->minimumSize(), maxS = e.item->maximumSize();
        int h = 0;
        // Equal minimum and maximum heights mean a fixed height, which wins over height-for-width.
        if (minS.height() == maxS.height())
            h = minS.height();
        else if (e.item->hasHeightForWidth())
            h = e.item->heightForWidth(w);
        else
            h = e.item->sizeHint().height();
        h = std::clamp(h, minS.height(), maxS.height());
        if (apply) e.item->setGeometry(QRect(area.x() + left, y, w, h));
        rowHeight = std::max(rowHeight, h);
        used += span;
    }
    y += rowHeight;
    // Adds the last row, then measures from the area's top and puts both vertical margins back.
    return y - area.y() + m.top() + m.bottom();
}

}  // namespace korvath

/*
 * Arranges items in wrapped lines. Both setGeometry and heightForWidth go through doLayout, which
 * measures every visible item and groups the items into lines that fit the available width. It
 * then either places them or only returns the height. minimumSize is the widest single minimum,
 * and sizeHint puts everything on one line. The layout deletes every item it still holds when
 * destroyed.
 */
#include "widgets/flow_layout.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace korvath {

FlowLayout::FlowLayout(QWidget* parent, int hSpacing, int vSpacing)
    : QLayout(parent), hSpacing_(hSpacing), vSpacing_(vSpacing) {
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::setLineAlignment(Qt::Alignment alignment) {
    lineAlignment_ = alignment;
    // invalidate discards the cached layout information, so the new alignment is applied at the
    // next layout pass.
    invalidate();
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* FlowLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size()) return nullptr;
    return items_.takeAt(index);
}

int FlowLayout::heightForWidth(int width) const { return doLayout(QRect(0, 0, width, 0), false); }

QSize FlowLayout::minimumSize() const {
    // The widest single item: narrower than that, an item would have to be cut.
    QSize size;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty()) size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const {
    // Everything on one line.
    int w = 0, h = 0, n = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const QSize s = item->sizeHint();
        w += s.width();
        h = std::max(h, s.height());
        ++n;
    }
    if (n > 1) w += (n - 1) * hSpacing_;
    const QMargins m = contentsMargins();
    return {w + m.left() + m.right(), h + m.top() + m.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    doLayout(rect, true);
}

int FlowLayout::doLayout(const QRect& rect, bool apply) const {
    const QMargins m = contentsMargins();
    // Margins come off first. avail is clamped to 0, so a rect narrower than its margins never
    // yields a negative width.
    const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    const int avail = std::max(0, area.width());

    struct Line {
        int first = 0;
        int last = 0;  // one past
        int width = 0;
        int height = 0;
    };
    std::vector<Line> lines;
    std::vector<QSize> sizes(static_cast<size_t>(items_.size()));
    Line line;
    bool open = false;
    for (int i = 0; i < items_.size(); ++i) {
        const QLayoutItem* item = items_.at(i);
        if (item->isEmpty()) continue;
        QSize s = item->sizeHint().expandedTo(item->minimumSize()).boundedTo(item->maximumSize());
        // An item wider than the line is cut to the line but never below its own minimum width. A
        // height-for-width item then gets the height for that narrowed width.
        if (s.width() > avail) s.setWidth(std::max(item->minimumSize().width(), avail));
        if (item->hasHeightForWidth()) s.setHeight(item->heightForWidth(s.width()));
        sizes[static_cast<size_t>(i)] = s;
        // A line closes when spacing plus this item would pass avail. With avail 100, spacing 8
        // and a line already 60 wide, a 40-wide item (60+8+40 = 108) starts a new line. The first
        // item of a line always stays, however wide it is.
        if (open && line.width + hSpacing_ + s.width() > avail) {
            lines.push_back(line);
            open = false;
        }
        if (!open) {
            line = Line{i, i + 1, s.width(), s.height()};
            open = true;
        } else {
            line.width += hSpacing_ + s.width();
            line.height = std::max(line.height, s.height());
            line.last = i + 1;
        }
    }
    if (open) lines.push_back(line);

    int y = area.y();
    for (size_t k = 0; k < lines.size(); ++k) {
        const Line& l = lines[k];
        // Vertical spacing goes only between lines, so a layout with no visible items measures as
        // just its margins.
        if (k > 0) y += vSpacing_;
        if (apply) {
            int x = area.x();
            // Only the line's leftover space shifts it. A line wider than avail stays at the left
            // edge.
            if (lineAlignment_ & Qt::AlignRight)
                x += std::max(0, avail - l.width);
            else if (lineAlignment_ & Qt::AlignHCenter)
                x += std::max(0, (avail - l.width) / 2);
            for (int i = l.first; i < l.last; ++i) {
                QLayoutItem* item = items_.at(i);
                if (item->isEmpty()) continue;
                const QSize s = sizes[static_cast<size_t>(i)];
                item->setGeometry(QRect(QPoint(x, y + (l.height - s.height()) / 2), s));
                x += s.width() + hSpacing_;
            }
        }
        y += l.height;
    }
    // Measured from the area's top with the margins added back, so callers get the full outer
    // height.
    return y - area.y() + m.top() + m.bottom();
}

}  // namespace korvath

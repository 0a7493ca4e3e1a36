#pragma once
// The plain colours painted behind a widget, for a widget that paints them itself so that it is
// repainted alone.
//
// A repaint of a small widget paints every widget under it as well, from the window down, and
// each widget it reaches costs a paint event, a painter and the bookkeeping of what was painted.
// An animated bar repaints a strip a few pixels wide many times a second. A widget that paints
// what lies behind it too is opaque to Qt, which then repaints it alone. The widgets that paint a
// plain colour behind their children say which (Backdrop), and backdropBehind() collects those
// colours for a widget in the order they are painted, down to the first opaque one.
//
//   class Card : public QWidget, public Backdrop {
//       QColor plainFill(const QRect& r) const override { return inner().contains(r) ? fill_ : QColor(); }
//   };
//   const QList<QColor> fills = backdropBehind(bar);    // paint these over its rectangle first
#include <QColor>
#include <QList>
#include <QRect>

class QWidget;

namespace korvath {

class Backdrop {
public:
    virtual ~Backdrop() = default;
    // The colour this widget paints plainly over all of `rect` (its own coordinates) behind its
    // children, or an invalid colour when it is not one plain colour there.
    virtual QColor plainFill(const QRect& rect) const = 0;
};

// The colours painted behind the visible part of `widget`, the bottom one first (which is
// opaque); empty when that cannot be told: a widget on the way fills its own background or is a
// window, a backdrop is not plain there, or no opaque colour is found.
QList<QColor> backdropBehind(const QWidget* widget);

}  // namespace korvath

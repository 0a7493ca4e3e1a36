/*
 * Walks up from the widget through its parents, cutting its rectangle to each parent's, and
 * prepends each backdrop's plain fill until an opaque one is found. A self-filling parent, a
 * window, an empty cut or a fill that is not plain gives an empty list.
 */
#include "widgets/backdrop.h"

#include <QWidget>

namespace korvath {

QList<QColor> backdropBehind(const QWidget* widget) {
    QList<QColor> fills;
    QRect rect = widget->rect();
    for (const QWidget* w = widget; !w->isWindow();) {
        rect.translate(w->pos());
        w = w->parentWidget();
        if (!w) return {};
        rect &= w->rect();
        if (rect.isEmpty()) return {};
        if (const auto* backdrop = dynamic_cast<const Backdrop*>(w)) {
            const QColor fill = backdrop->plainFill(rect);
            if (!fill.isValid()) return {};
            fills.prepend(fill);
            // Anything under an opaque fill is hidden, so the walk ends here.
            if (fill.alpha() == 255) return fills;
        } else if (w->autoFillBackground() || w->testAttribute(Qt::WA_StyledBackground) || w->isWindow()) {
            return {};
        }
    }
    return {};
}

}  // namespace korvath

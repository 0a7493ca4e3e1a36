#include "widgets/text_wrap.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace korvath {

namespace {
// Lays the text out in lines `width` wide; returns the widest line and the height.
QSizeF layOut(const QString& text, const QFont& font, qreal width, QTextOption::WrapMode mode) {
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);  // as drawText does
    shown.replace(QLatin1Char('\r'), QChar::LineSeparator);
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += leading;
        height = std::ceil(height);  // lines start on whole pixels
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return {widest, std::max<qreal>(0, height)};
}
}  // namespace

QTextOption wrappingOption(Qt::Alignment alignment) {
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

int narrowestWrapWidth(const QString& text, const QFont& font) {
    // Lines of no width hold one piece each (a piece that does not fit stands alone on its line).
    return static_cast<int>(std::ceil(layOut(text, font, 0, QTextOption::WordWrap).width()));
}

QSize wrappedTextSize(const QString& text, const QFont& font, qreal width) {
    const QSizeF size = layOut(text, font, std::max<qreal>(0, width), QTextOption::WrapAtWordBoundaryOrAnywhere);
    return {static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))};
}

}  // namespace korvath

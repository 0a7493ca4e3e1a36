#include "widgets/text_wrap.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "widgets/recent_measures.h"
#include "widgets/shown_text.h"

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

namespace {
// The measurements of the texts measured most recently (chips are measured whenever they are
// made, and a page makes the same chips again when a character is shown again).
enum Measure { kNarrowest, kWrapped, kAdvance };

RecentMeasures<QSize>& keptSizes() {
    static RecentMeasures<QSize> kept(4096);
    return kept;
}
}  // namespace

int narrowestWrapWidth(const QString& whole, const QFont& font) {
    const QString text = shownText(whole, ShownText::Wrapped);
    const TextKey key{text, font, kNarrowest, 0};
    return keptSizes()
        .keptOr(key,
                [&] {
                    // Lines of no width hold one piece each (a piece that does not fit stands
                    // alone on its line).
                    const qreal w = layOut(text, font, 0, QTextOption::WordWrap).width();
                    return QSize(static_cast<int>(std::ceil(w)), 0);
                })
        .width();
}

QSize wrappedTextSize(const QString& whole, const QFont& font, qreal width) {
    const QString text = shownText(whole, ShownText::Wrapped);
    width = std::max<qreal>(0, width);
    const TextKey key{text, font, kWrapped, width};
    return keptSizes().keptOr(key, [&] {
        const QSizeF size = layOut(text, font, width, QTextOption::WrapAtWordBoundaryOrAnywhere);
        return QSize(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height())));
    });
}

int lineAdvance(const QString& whole, const QFont& font) {
    const QString text = shownText(whole, ShownText::Unwrapped);
    const TextKey key{text, font, kAdvance, 0};
    return keptSizes().keptOr(key, [&] { return QSize(QFontMetrics(font).horizontalAdvance(text), 0); }).width();
}

}  // namespace korvath

/*
 * Lays a text out with QTextLayout line by line, recording the widest line and the total height.
 * unwrappedTextLines keeps such layouts in a cache keyed by text, font, direction, wrap and line
 * width: a key seen before returns the stored layout, and any other is laid out once and stored as
 * a shared pointer to const, so every caller draws from the same object.
 */
#include "widgets/text_lines.h"

#include <QFontMetricsF>
#include <QTextOption>

#include <algorithm>
#include <cmath>

#include "widgets/recent_measures.h"

namespace korvath {

void layOutTextLines(TextLines& l, const QString& text, const QFont& font, Qt::LayoutDirection direction, bool wrap,
                     qreal lineWidth) {
    QString shown = text;
    // Replacing one character with one keeps each position in the layout equal to the same
    // position in the text.
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);  // as drawText does: the same length
    shown.replace(QLatin1Char('\r'), QChar::LineSeparator);
    l.layout.setCacheEnabled(true);  // keep the shaped glyphs for drawing
    l.layout.setText(shown);
    l.layout.setFont(font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    option.setTextDirection(direction);
    l.layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    qreal width = 0;
    l.layout.beginLayout();
    for (QTextLine line = l.layout.createLine(); line.isValid(); line = l.layout.createLine()) {
        line.setLineWidth(lineWidth);
        height += leading;
        height = std::ceil(height);  // lines start on whole pixels
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = std::max(width, line.naturalTextWidth());
    }
    l.layout.endLayout();
    l.width = width;
    l.height = height;
}

namespace {
// Enough for the texts of several pages of characters; each keeps its shaped glyphs (a kilobyte
// or two for a label).
constexpr std::size_t kKeptLayouts = 1024;

RecentMeasures<std::shared_ptr<const TextLines>>& keptLayouts() {
    static RecentMeasures<std::shared_ptr<const TextLines>> kept(kKeptLayouts);
    return kept;
}
}  // namespace

std::shared_ptr<const TextLines> unwrappedTextLines(const QString& text, const QFont& font,
                                                    Qt::LayoutDirection direction, bool wrap) {
    // Direction and wrap are packed into one number from 0 to 3, so right-to-left and wrapped
    // gives 3 and each combination is kept apart.
    const TextKey key{text, font, (direction == Qt::RightToLeft ? 2 : 0) + (wrap ? 1 : 0), kUnwrappedLineWidth};
    return keptLayouts().keptOr(key, [&] {
        auto lines = std::make_shared<TextLines>();
        layOutTextLines(*lines, text, font, direction, wrap, kUnwrappedLineWidth);
        return std::shared_ptr<const TextLines>(std::move(lines));
    });
}

}  // namespace korvath

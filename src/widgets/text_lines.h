#pragma once
// A text laid out on lines the way a plain label draws it: lines one below the other, separated
// by the font's leading, each starting on a whole pixel. The selectable texts measure, draw and
// hit-test their texts from it.
//
// A text on lines as long as its paragraphs (unwrapped) is shared: every text widget that shows
// the same text in the same font and direction draws from one layout, and the layouts of the
// texts used most recently are kept (recent_measures.h), so a text shown again is not laid out
// again.
#include <QFont>
#include <QString>
#include <QTextLayout>

#include <memory>

namespace korvath {

struct TextLines {
    QTextLayout layout;
    qreal width = 0;   // the widest line
    qreal height = 0;  // from the top of the first line to the bottom of the last
};

// The line width of unwrapped lines (wider than any text).
inline constexpr qreal kUnwrappedLineWidth = 0x01000000;

// Lays `text` out in `font` in lines `lineWidth` wide: broken between words with `wrap`, else
// only at its line breaks. The shaped glyphs are kept for drawing.
void layOutTextLines(TextLines& lines, const QString& text, const QFont& font, Qt::LayoutDirection direction,
                     bool wrap, qreal lineWidth);

// The text on unwrapped lines, shared and kept as above.
std::shared_ptr<const TextLines> unwrappedTextLines(const QString& text, const QFont& font,
                                                    Qt::LayoutDirection direction, bool wrap);

}  // namespace korvath

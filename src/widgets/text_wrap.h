#pragma once
// Wrapping a text onto lines as Qt's text layout breaks them: between words, and between the
// characters of Chinese and Japanese, which have no spaces (a text cannot be measured by its
// space-separated words). Where a piece that cannot be broken is wider than the line, the line
// breaks inside it, so a text never needs more than the width it is given. A text is measured as
// far as it can be seen (shown_text.h): a piece that cannot be broken, or a line, only up to its
// first ShownText::kLongestShownRun characters.
//
//   painter.drawText(box, text, wrappingOption(Qt::AlignCenter));
//   const int h = wrappedTextSize(text, font, box.width()).height();   // the same lines
#include <QFont>
#include <QSize>
#include <QString>
#include <QTextOption>

namespace korvath {

// The option a wrapped text is laid out and drawn with.
QTextOption wrappingOption(Qt::Alignment alignment = Qt::AlignLeft);

// The narrowest width the text takes without breaking inside a word: the widest of the pieces
// between its break opportunities (a word of English, one character of Chinese or Japanese,
// with the punctuation that may not start or end a line). Whole pixels, rounded up.
int narrowestWrapWidth(const QString& text, const QFont& font);

// The size of the text laid out in lines `width` wide with wrappingOption(), as
// QPainter::drawText(rect, text, wrappingOption()) places them (lines on whole pixels, separated
// by the font's leading). Whole pixels, rounded up; the width is that of the widest line.
QSize wrappedTextSize(const QString& text, const QFont& font, qreal width);

// The advance of the text on one line, as QFontMetrics(font).horizontalAdvance(text) gives it.
// (These measurements are kept for the texts measured most recently: see recent_measures.h.)
int lineAdvance(const QString& text, const QFont& font);

}  // namespace korvath

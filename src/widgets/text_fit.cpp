/*
 * Tries one line first, then wrapped lines where no unbreakable piece is wider than the box and
 * the lines fit its height, and else elides the text at the right to the box's width.
 */
#include "widgets/text_fit.h"

#include <QFontMetrics>

#include "widgets/text_wrap.h"

namespace korvath {

TextFit fitText(const QString& text, const QFont& font, QSize box) {
    if (lineAdvance(text, font) <= box.width()) return {TextFit::Form::oneLine, text};
    if (narrowestWrapWidth(text, font) <= box.width() && wrappedTextSize(text, font, box.width()).height() <= box.height())
        return {TextFit::Form::lines, text};
    return {TextFit::Form::elided, QFontMetrics(font).elidedText(text, Qt::ElideRight, box.width())};
}

}  // namespace korvath

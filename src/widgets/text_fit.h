#pragma once
// How a text is shown in a box that may be too narrow for it (a closed drop-down list, say):
// on one line where it fits; else on the lines the box is high enough for, broken between words
// (and between the characters of Chinese and Japanese, text_wrap.h) where no word is wider than
// the box; else on one line, cut at the end with an ellipsis. Only in that last form is part of
// the text not shown.
//
//   const TextFit fit = fitText(text, font, box.size());
//   if (fit.form == TextFit::Form::lines) painter.drawText(box, fit.text, wrappingOption(Qt::AlignVCenter));
//   widget->setToolTip(fit.form == TextFit::Form::elided ? text : QString());
#include <QFont>
#include <QSize>
#include <QString>

namespace korvath {

struct TextFit {
    enum class Form { oneLine, lines, elided };
    Form form = Form::oneLine;
    QString text;  // what is drawn: the text itself, or its elided form
};

TextFit fitText(const QString& text, const QFont& font, QSize box);

}  // namespace korvath

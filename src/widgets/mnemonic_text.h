#pragma once
// Buttons, check boxes, tabs and menu entries read "&" in their text as a shortcut marker: the
// character after it is underlined (or hidden with the marker) and becomes an Alt shortcut, and
// "&&" stands for one "&". A text that comes from a translation or from data goes to them with
// every "&" doubled, so that it shows as it is ("推荐视频&专栏") and makes no shortcut.
//
//   button->setText(literalAmpersands(tx("Recommended Video")));
//   shownText(button->text()) == tx("Recommended Video")
#include <QString>

namespace korvath {

// The text with every "&" doubled.
QString literalAmpersands(const QString& text);

// What such a widget shows for its text: "&&" as "&", a single "&" (a shortcut marker) left out.
QString shownText(const QString& mnemonicText);

}  // namespace korvath

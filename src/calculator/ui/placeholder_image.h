#pragma once
// Stand-in pictures: the game's artwork is not shipped, so a picture is drawn as a
// coloured tile (or disc) with the initials of what it shows.
#include <QColor>
#include <QPixmap>
#include <QString>

namespace korvath {

// "Kamisato Ayaka" -> "KA", "amos" -> "A", "Hu Tao" -> "HT"; at most two letters.
QString initialsOf(const QString& name);

QPixmap placeholderPixmap(const QString& name, const QColor& color, int size, bool round);

// A round picture on a white ground: a white disc with the initials in the colour.
QPixmap placeholderOnWhiteDisc(const QString& name, const QColor& color, int size);

// The accent colour (shade 500 of the palette named by "tcolor") of a character key.
QColor accentColor(const QString& characterKey);

}  // namespace korvath

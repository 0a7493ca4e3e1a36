#pragma once
// Small drawn symbols for buttons and marks (no icon font is shipped): a link, a copy sign,
// a video collection, a gear, a verified badge and a globe for languages.
#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace korvath {

enum class Symbol { Link, Copy, VideoCollection, Gear, VerifiedBadge, Language };

QPixmap symbolPixmap(Symbol symbol, const QColor& color, int size);
QIcon symbolIcon(Symbol symbol, const QColor& color, int size);

}  // namespace korvath

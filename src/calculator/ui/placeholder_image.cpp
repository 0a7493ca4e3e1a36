#include "calculator/ui/placeholder_image.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QPainterPath>
#include <QRegularExpression>
#include <QStringList>

#include "data/character_table.h"
#include "data/material_palettes.h"

namespace korvath {

QString initialsOf(const QString& name) {
    const QStringList words = name.split(QRegularExpression("[\\s_\\-]+"), Qt::SkipEmptyParts);
    QString out;
    for (const QString& w : words) {
        out += w.at(0).toUpper();
        if (out.size() == 2) break;
    }
    return out.isEmpty() ? QStringLiteral("?") : out;
}

namespace {
// A tile (or disc) filled with `fill` and the initials in `ink`.
QPixmap drawInitials(const QString& name, const QColor& fill, const QColor& ink, int size, bool round) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    if (round)
        p.drawEllipse(QRectF(0, 0, size, size));
    else
        p.drawRoundedRect(QRectF(0, 0, size, size), size / 8.0, size / 8.0);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(qMax(8, size * 2 / 5));
    p.setFont(f);
    p.setPen(ink);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, initialsOf(name));
    return pm;
}

// The page asks for the same pictures again at every character switch (the weapon's, the sets'
// in the character's colour): each is drawn once and found again in Qt's pixmap cache, by
// everything it is drawn from (the font too: the initials are drawn in the application's).
QPixmap initialsPicture(const QString& name, const QColor& fill, const QColor& ink, int size, bool round) {
    const QString key = QStringLiteral("korvath-initials|") + name + QLatin1Char('|') +
                        QString::number(fill.rgba(), 16) + QLatin1Char('|') + QString::number(ink.rgba(), 16) +
                        QLatin1Char('|') + QString::number(size) + (round ? QLatin1String("|o|") : QLatin1String("|s|")) +
                        QGuiApplication::font().key();
    QPixmap pm;
    if (QPixmapCache::find(key, &pm)) return pm;
    pm = drawInitials(name, fill, ink, size, round);
    QPixmapCache::insert(key, pm);
    return pm;
}
}  // namespace

QPixmap placeholderPixmap(const QString& name, const QColor& color, int size, bool round) {
    return initialsPicture(name, color, color.lightness() > 170 ? Qt::black : Qt::white, size, round);
}

QPixmap placeholderOnWhiteDisc(const QString& name, const QColor& color, int size) {
    return initialsPicture(name, Qt::white, color, size, true);
}

QColor accentColor(const QString& characterKey) {
    const std::string key = characterKey.toStdString();
    const CharacterInfo* c = findCharacter(key);
    const MaterialPalette* p = c ? findPalette(c->tcolor) : findPalette("grey");
    return QColor(QRgb(p->shade(500)));
}

}  // namespace korvath

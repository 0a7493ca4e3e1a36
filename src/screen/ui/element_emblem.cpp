#include "screen/ui/element_emblem.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>

#include <array>

#include "calculator/ui/element_colors.h"
#include "data/material_palettes.h"

namespace korvath {

namespace {

struct Emblem {
    std::string_view element;
    const char* mark;
};

constexpr std::array<Emblem, 8> kEmblems{{
    {"cryo", "Cr"},
    {"pyro", "Py"},
    {"electro", "El"},
    {"geo", "Ge"},
    {"anemo", "An"},
    {"hydro", "Hy"},
    {"dendro", "De"},
    {"diy", "DIY"},
}};

const Emblem* findEmblem(std::string_view element) {
    for (const Emblem& e : kEmblems)
        if (e.element == element) return &e;
    return nullptr;
}

}  // namespace

QString elementEmblemMark(std::string_view element) {
    const Emblem* e = findEmblem(element);
    return e ? QString::fromLatin1(e->mark) : QString();
}

QPixmap elementEmblem(std::string_view element, int size) {
    const Emblem* emblem = findEmblem(element);
    if (!emblem || size <= 0) return {};
    // One picture per element and size, drawn once (in the application's font) and then found
    // again in Qt's pixmap cache.
    const QString key = QStringLiteral("korvath-emblem|") + QString::fromLatin1(emblem->mark) + QLatin1Char('|') +
                        QString::number(size) + QLatin1Char('|') + QGuiApplication::font().key();
    QPixmap cached;
    if (QPixmapCache::find(key, &cached)) return cached;
    const auto colors = elementcolortable(element);
    // The custom character has no element: its emblem is blue grey.
    const QColor fill = colors ? colors->nonCrit : QColor(QRgb(findPalette("blue grey")->shade(500)));
    const QColor ring = colors ? colors->crit : QColor(QRgb(findPalette("blue grey")->shade(800)));

    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal border = size / 14.0;
    p.setPen(QPen(ring, border));
    p.setBrush(fill);
    p.drawEllipse(QRectF(border, border, size - 2 * border, size - 2 * border));
    // A lighter inner ring makes it read as an emblem rather than a dot.
    p.setPen(QPen(QColor(255, 255, 255, 110), border / 2));
    p.setBrush(Qt::NoBrush);
    const qreal inset = size / 5.0;
    p.drawEllipse(QRectF(inset, inset, size - 2 * inset, size - 2 * inset));
    QFont f = p.font();
    f.setBold(true);
    const QString mark = QString::fromLatin1(emblem->mark);
    f.setPixelSize(qMax(8, mark.size() > 2 ? size / 4 : size / 3));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, mark);
    p.end();
    QPixmapCache::insert(key, pm);
    return pm;
}

}  // namespace korvath

/*
 * Draws each Symbol into a square transparent pixmap of the given size, with every coordinate a
 * fraction of that size so a symbol scales with it. symbolPixmap sets antialiasing and hands its
 * painter to the drawing function the switch picks; those functions may translate, rotate or
 * switch to the Clear composition mode without restoring the painter, which is used for that one
 * symbol only. symbolIcon wraps the pixmap in an icon.
 */
#include "widgets/symbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace korvath {

namespace {

void drawLink(QPainter& p, const QColor& c, qreal s) {
    QPen pen(c, s * 0.1, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Drawing about the centre, turned 45° so the two links lie along a diagonal.
    p.translate(s / 2, s / 2);
    p.rotate(-45);
    const qreal w = s * 0.42, h = s * 0.26, r = h / 2;
    // The first link spans −0.36 s to 0.06 s and the second −0.06 s to 0.36 s, so they overlap by
    // 0.12 s across the centre.
    p.drawRoundedRect(QRectF(-w + s * 0.06, -h / 2, w, h), r, r);
    p.drawRoundedRect(QRectF(-s * 0.06, -h / 2, w, h), r, r);
}

void drawCopy(QPainter& p, const QColor& c, qreal s) {
    p.setPen(QPen(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    // The back sheet is outlined; the front one is filled and shifted 0.2 s right and down,
    // covering the back's lower right.
    p.drawRoundedRect(QRectF(s * 0.16, s * 0.12, s * 0.46, s * 0.56), s * 0.05, s * 0.05);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(s * 0.36, s * 0.32, s * 0.46, s * 0.56), s * 0.05, s * 0.05);
}

void drawVideos(QPainter& p, const QColor& c, qreal s) {
    p.setPen(QPen(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(s * 0.12, s * 0.3), QPointF(s * 0.12, s * 0.88));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(s * 0.25, s * 0.12, s * 0.63, s * 0.63), s * 0.06, s * 0.06);
    QPainterPath play;
    play.moveTo(s * 0.47, s * 0.28);
    play.lineTo(s * 0.72, s * 0.435);
    play.lineTo(s * 0.47, s * 0.59);
    play.closeSubpath();
    // In Clear mode the triangle erases the filled square, so the play sign is transparent
    // whatever the colour.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawPath(play);
}

void drawGear(QPainter& p, const QColor& c, qreal s) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.translate(s / 2, s / 2);
    // Eight teeth from radius 0.26 s to 0.46 s, the painter turning 45° after each; eight turns
    // make a full circle.
    for (int i = 0; i < 8; ++i) {
        p.drawRect(QRectF(-s * 0.08, -s * 0.46, s * 0.16, s * 0.2));
        p.rotate(45);
    }
    // The disc's radius of 0.32 s reaches past the teeth's inner ends, joining them into one
    // shape.
    p.drawEllipse(QPointF(0, 0), s * 0.32, s * 0.32);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    // Clear mode punches a transparent hole through the middle.
    p.drawEllipse(QPointF(0, 0), s * 0.13, s * 0.13);
}

void drawBadge(QPainter& p, const QColor& c, qreal s) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // A rosette: a disc with twelve rounded points.
    QPainterPath rosette;
    const int points = 12;
    // 2 × 12 + 1 vertices at steps of π/12, radius 0.47 s on even steps and 0.40 s on odd ones;
    // the last, at 2π, lands on the first and closes the outline.
    for (int i = 0; i <= points * 2; ++i) {
        const qreal a = M_PI * i / points;
        const qreal r = (i % 2 ? 0.40 : 0.47) * s;
        const QPointF pt(s / 2 + r * qCos(a), s / 2 + r * qSin(a));
        if (i == 0)
            rosette.moveTo(pt);
        else
            rosette.lineTo(pt);
    }
    p.drawPath(rosette);
    // The check is always white, whatever colour the rosette has.
    p.setPen(QPen(Qt::white, s * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath check;
    check.moveTo(s * 0.3, s * 0.52);
    check.lineTo(s * 0.44, s * 0.65);
    check.lineTo(s * 0.7, s * 0.37);
    p.drawPath(check);
}

void drawGlobe(QPainter& p, const QColor& c, qreal s) {
    // A globe: its outline, a meridian, the two outer meridians' curves and three parallels.
    p.setPen(QPen(c, s * 0.07));
    p.setBrush(Qt::NoBrush);
    const QPointF centre(s / 2, s / 2);
    const qreal r = s * 0.4;
    p.drawEllipse(centre, r, r);
    // An ellipse 0.42 of the radius wide draws the two curved meridians at once.
    p.drawEllipse(centre, r * 0.42, r);
    p.drawLine(QPointF(centre.x(), centre.y() - r), QPointF(centre.x(), centre.y() + r));
    p.drawLine(QPointF(centre.x() - r, centre.y()), QPointF(centre.x() + r, centre.y()));
    // The parallels lie at half the radius above and below the centre and end on the outline,
    // where the circle's half-width is r·√(1 − 0.25) ≈ 0.866 r.
    const qreal dy = r * 0.5, half = r * qSqrt(1 - 0.25);
    p.drawLine(QPointF(centre.x() - half, centre.y() - dy), QPointF(centre.x() + half, centre.y() - dy));
    p.drawLine(QPointF(centre.x() - half, centre.y() + dy), QPointF(centre.x() + half, centre.y() + dy));
}

}  // namespace

QPixmap symbolPixmap(Symbol symbol, const QColor& color, int size) {
    // The pixmap is at least 1×1, while s below keeps the size as given.
    QPixmap pm(qMax(1, size), qMax(1, size));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    switch (symbol) {
    case Symbol::Link: drawLink(p, color, s); break;
    case Symbol::Copy: drawCopy(p, color, s); break;
    case Symbol::VideoCollection: drawVideos(p, color, s); break;
    case Symbol::Gear: drawGear(p, color, s); break;
    case Symbol::VerifiedBadge: drawBadge(p, color, s); break;
    case Symbol::Language: drawGlobe(p, color, s); break;
    }
    return pm;
}

QIcon symbolIcon(Symbol symbol, const QColor& color, int size) { return QIcon(symbolPixmap(symbol, color, size)); }

}  // namespace korvath

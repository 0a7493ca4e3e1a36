#include "widgets/animated_bar.h"

#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>

namespace korvath {

namespace {
// Widths are held to kMaxBarWidth (+infinity too), so a bar for a huge value (an imported build
// can hold any number) stays a valid widget width; NaN and negative widths draw as 0.
qreal sane(qreal w) {
    if (std::isnan(w) || w <= 0) return 0.0;
    return std::min(w, kMaxBarWidth);
}
int pixels(qreal w) { return static_cast<int>(std::ceil(w)); }
// How many pixels a fill of width w covers (QPainter rounds the edges of a plain fill).
int drawnPixels(qreal w) { return qRound(w); }
}  // namespace

QEasingCurve barEasingCurve() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(1.0, 1.0), QPointF(1.0, 1.0));
    return curve;
}

AnimatedBar::AnimatedBar(const QColor& color, qreal width, QWidget* parent)
    : QWidget(parent), color_(color), animation_(this) {
    animation_.setDuration(kBarAnimationMs);
    animation_.setEasingCurve(barEasingCurve());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Drawn from the left: a wider widget keeps what it shows and paints only the new part.
    setAttribute(Qt::WA_StaticContents);
    target_ = width_ = extent_ = sane(width);
    resize(pixels(extent_), kBarHeight);
}

void AnimatedBar::setTargetWidth(qreal w) {
    w = sane(w);
    if (w == target_) return;
    target_ = w;
    animation_.stop();
    // Wide enough for the whole way: the frames between only repaint. A new target while the
    // bar moves (a slider dragged along) keeps the widget as wide as it is, so that a quick
    // series of changes lays nothing out until the bar comes to rest.
    setExtent(std::max({extent_, width_, w}));
    animation_.setStartValue(width_);
    animation_.setEndValue(w);
    animation_.start();
}

void AnimatedBar::jumpTo(qreal w) {
    animation_.stop();
    target_ = sane(w);
    applyWidth(target_);
}

void AnimatedBar::applyWidth(qreal w) {
    w = sane(w);
    if (w != width_) {
        // The fill covers the whole pixels up to the rounded width: a frame that moves the end
        // by less than that changes nothing on screen. Otherwise only the strip between the old
        // and the new end changes.
        const int before = drawnPixels(width_);
        const int after = drawnPixels(w);
        width_ = w;
        if (before != after) repaintPart(QRect(std::min(before, after), 0, std::abs(after - before), kBarHeight));
        emit barWidthChanged(w);
    }
    if (w == target_) setExtent(target_);  // at rest: as wide as the bar
}

void AnimatedBar::setExtent(qreal extent) {
    const bool resized = pixels(extent) != pixels(extent_);
    extent_ = extent;
    if (!resized) return;
    resize(pixels(extent_), kBarHeight);
    updateGeometry();
    emit extentChanged();
}

void AnimatedBar::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    repaintPart(rect());
}

void AnimatedBar::repaintPart(const QRect& r) {
    if (drawnByStack_ && parentWidget()) parentWidget()->update(r.translated(pos()));
    else update(r);
}

void AnimatedBar::draw(QPainter& p) const {
    if (width_ > 0) p.fillRect(QRectF(0, 0, width_, kBarHeight), color_);
}

QSize AnimatedBar::sizeHint() const { return {pixels(extent_), kBarHeight}; }

void AnimatedBar::paintEvent(QPaintEvent*) {
    if (width_ <= 0) return;
    QPainter p(this);
    draw(p);
}

BarStack::BarStack(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_StaticContents);  // as a bar
    setFixedHeight(kBarHeight);
}

void BarStack::addBar(AnimatedBar* bar) {
    bar->setParent(this);
    bars_.push_back(bar);
    bar->raise();  // later bars in front
    bar->drawnByStack_ = true;
    bar->hide();  // drawn by the stack
    connect(bar, &AnimatedBar::extentChanged, this, [this] { relayout(); });
    relayout();
}

void BarStack::relayout() {
    for (AnimatedBar* b : bars_) b->setGeometry(0, 0, b->sizeHint().width(), kBarHeight);
    updateGeometry();
}

void BarStack::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (const AnimatedBar* b : bars_) b->draw(p);  // the first at the back
}

QSize BarStack::sizeHint() const {
    int w = 0;
    for (const AnimatedBar* b : bars_) w = std::max(w, b->sizeHint().width());
    return {w, kBarHeight};
}

}  // namespace korvath

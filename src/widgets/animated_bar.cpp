#include "widgets/animated_bar.h"

#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>

#include "widgets/backdrop.h"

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

// While a bar moves, the widget that draws it is opaque where it can paint what lies behind it:
// an animation frame then repaints that widget alone, not every widget under it. At rest it is
// not (widgets that hide what lies behind them make a repaint of the page around them dearer).
void setOpaqueWhileMoving(QWidget* w, bool moving) {
    const bool opaque = moving && w->isVisible() && !backdropBehind(w).isEmpty();
    if (opaque != w->testAttribute(Qt::WA_OpaquePaintEvent)) w->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

// For an opaque widget: paints what lies behind it over the repaint, part by part as the widgets
// behind paint it. False when that can no longer be told (the widget moved within its card, say):
// the widgets behind then paint it again.
bool paintBackdrop(QWidget* w, QPainter& p, const QRegion& region) {
    if (!w->testAttribute(Qt::WA_OpaquePaintEvent)) return true;
    const QList<QColor> fills = backdropBehind(w);
    if (fills.isEmpty()) {
        w->setAttribute(Qt::WA_OpaquePaintEvent, false);
        if (w->parentWidget()) w->parentWidget()->update(w->geometry());
        return false;
    }
    for (const QRect& part : region)
        for (const QColor& fill : fills) p.fillRect(part, fill);
    return true;
}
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
    const bool moved = w != width_;
    if (moved) {
        // The fill covers the whole pixels up to the rounded width: a frame that moves the end
        // by less than that changes nothing on screen. Otherwise only the strip between the old
        // and the new end changes.
        const int before = drawnPixels(width_);
        const int after = drawnPixels(w);
        width_ = w;
        if (before != after) repaintPart(QRect(std::min(before, after), 0, std::abs(after - before), kBarHeight));
        emit barWidthChanged(w);
    }
    // Moving from the first frame that moves it (not from the change that started it: the
    // repaint of that change is the page's own, and bars hiding what lies behind them would
    // make it dearer) until it comes to rest.
    if (w == target_) {
        setExtent(target_);  // at rest: as wide as the bar
        if (moving_) {
            moving_ = false;
            movedOrStopped();
        }
    } else if (moved && !moving_) {
        moving_ = true;
        movedOrStopped();
    }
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

void AnimatedBar::movedOrStopped() {
    if (!drawnByStack_) setOpaqueWhileMoving(this, moving_);
    else if (parentWidget()) static_cast<BarStack*>(parentWidget())->updateOpacity();
}

void AnimatedBar::paintEvent(QPaintEvent* event) {
    if (width_ <= 0 && !testAttribute(Qt::WA_OpaquePaintEvent)) return;
    QPainter p(this);
    if (paintBackdrop(this, p, event->region())) draw(p);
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

void BarStack::updateOpacity() {
    setOpaqueWhileMoving(this, std::any_of(bars_.begin(), bars_.end(), [](const AnimatedBar* b) { return b->moving_; }));
}

void BarStack::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (!paintBackdrop(this, p, event->region())) return;
    for (const AnimatedBar* b : bars_) b->draw(p);  // the first at the back
}

QSize BarStack::sizeHint() const {
    int w = 0;
    for (const AnimatedBar* b : bars_) w = std::max(w, b->sizeHint().width());
    return {w, kBarHeight};
}

}  // namespace korvath

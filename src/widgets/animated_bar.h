#pragma once
// A horizontal bar, 20 high, whose width animates to each new value over 500 ms on the
// ease-in curve (cubic Bézier 0.42, 0, 1, 1). The widget keeps its identity across redraws:
// a redraw sets a new target width and the bar grows or shrinks from where it is.
//
// An animation frame only repaints: while the bar moves, the widget keeps one size, wide enough
// for where the bar starts and where it ends, and paints the current width inside it. The size
// changes (and the layouts around the bar hear of it) only when an animation starts and when it
// ends, so the frames that hold the bar scroll sideways as far as the bar reaches.
#include <QColor>
#include <QEasingCurve>
#include <QPropertyAnimation>
#include <QWidget>

#include <vector>

namespace korvath {

inline constexpr int kBarHeight = 20;
inline constexpr int kBarAnimationMs = 500;
// The widest a bar is drawn: a wider width (a huge typed or imported value) is cut to it, so the
// width always fits the widget geometry. Tens of screens wide; the bar frames scroll sideways.
inline constexpr qreal kMaxBarWidth = 100000.0;

// The curve every bar animates on: QEasingCurve::BezierSpline through (0.42, 0), (1, 1).
QEasingCurve barEasingCurve();

class AnimatedBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal barWidth READ barWidth WRITE applyWidth NOTIFY barWidthChanged)
public:
    // Shows `width` at once (no animation for the first value).
    explicit AnimatedBar(const QColor& color, qreal width = 0, QWidget* parent = nullptr);

    // The width drawn now (between the old and new target while animating).
    qreal barWidth() const { return width_; }
    // The width the bar is heading to. Negative or undefined widths count as 0, widths above
    // kMaxBarWidth as kMaxBarWidth.
    qreal targetWidth() const { return target_; }
    // Animates from the current width to w; nothing happens when w is already the target.
    void setTargetWidth(qreal w);
    // Jumps to w without animation (stops a running one).
    void jumpTo(qreal w);

    void setColor(const QColor& color);
    QColor color() const { return color_; }

    const QPropertyAnimation& animation() const { return animation_; }

    // The widget's width: the target's at rest, the wider of the start and the target while
    // animating.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // At every frame.
    void barWidthChanged(qreal width);
    // When the widget's size changes (an animation starts wider or ends narrower).
    void extentChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class BarStack;
    void applyWidth(qreal w);  // one animation frame
    void movedOrStopped();     // the bar began to move or came to rest
    void setExtent(qreal extent);
    // Repaints a part of the bar: the bar's own, or its stack's when the stack draws it.
    void repaintPart(const QRect& rect);
    void draw(QPainter& p) const;
    bool drawnByStack_ = false;
    bool moving_ = false;  // between an animation's first frame and its end
    QColor color_;
    qreal width_ = 0;
    qreal target_ = 0;
    qreal extent_ = 0;  // how wide the widget is
    // The animation of barWidth, whose frames go to applyWidth directly rather than through
    // the property system (a page animates a hundred bars at once).
    class Animation : public QPropertyAnimation {
    public:
        explicit Animation(AnimatedBar* bar) : QPropertyAnimation(bar, "barWidth"), bar_(bar) {}

    protected:
        void updateCurrentValue(const QVariant& value) override {
            if (state() != Stopped) bar_->applyWidth(value.toReal());  // as the property would be
        }

    private:
        AnimatedBar* bar_;
    };
    Animation animation_;
};

// Bars drawn over each other from the same left edge; the first added is at the back. As wide
// as its widest bar. The stack paints its bars itself (they keep their geometry but are not
// shown on their own), so an animation frame repaints one widget, not three overlaid ones.
class BarStack : public QWidget {
    Q_OBJECT
public:
    explicit BarStack(QWidget* parent = nullptr);
    void addBar(AnimatedBar* bar);
    const std::vector<AnimatedBar*>& bars() const { return bars_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class AnimatedBar;
    void updateOpacity();  // as its bars move or come to rest
    void relayout();
    std::vector<AnimatedBar*> bars_;
};

}  // namespace korvath

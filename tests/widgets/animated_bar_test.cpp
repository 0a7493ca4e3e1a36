// A bar for a huge value keeps to the widest bar width; nothing drawable draws as 0. Animation
// frames only repaint, and only where the drawn end of a bar moves.
#include "widgets/animated_bar.h"

#include <QCoreApplication>
#include <QImage>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "support/event_count.h"

using namespace korvath;
using testing_support::EventCount;

TEST(AnimatedBarWidth, HugeWidthsAreHeldToTheWidestBar) {
    const int widest = static_cast<int>(kMaxBarWidth);
    for (const qreal huge : {1e18, 3e9, qreal(QWIDGETSIZE_MAX) + 0.5, qreal(INFINITY)}) {
        SCOPED_TRACE(huge);
        AnimatedBar bar(Qt::red, huge);
        EXPECT_EQ(bar.sizeHint().width(), widest);
        EXPECT_EQ(bar.width(), widest);

        BarStack stack;
        auto* small = new AnimatedBar(Qt::blue, 30);
        stack.addBar(small);
        stack.addBar(new AnimatedBar(Qt::green, huge));
        EXPECT_EQ(stack.sizeHint().width(), widest);
        EXPECT_EQ(small->width(), 30);
    }
    AnimatedBar bar(Qt::red, kMaxBarWidth - 1.5);
    EXPECT_EQ(bar.sizeHint().width(), widest - 1);
    for (const qreal nothing : {-5.0, qreal(NAN), qreal(-INFINITY)}) EXPECT_EQ(AnimatedBar(Qt::red, nothing).sizeHint().width(), 0);
}

// ---- animation frames ---------------------------------------------------------------------------

namespace {

QPropertyAnimation& driven(AnimatedBar& bar) { return const_cast<QPropertyAnimation&>(bar.animation()); }

// A bar at the top left of a shown window, in a layout.
struct ShownBar {
    ShownBar(qreal width) {
        auto* column = new QVBoxLayout(&window);
        bar = new AnimatedBar(Qt::red, width);
        column->addWidget(bar, 0, Qt::AlignLeft | Qt::AlignTop);
        column->addStretch(1);
        window.resize(400, 100);
        window.show();
        QCoreApplication::processEvents();
    }
    QWidget window;
    AnimatedBar* bar;
};

}  // namespace

// The widget takes the width of the whole way when the animation starts and the target's when it
// ends; the frames between only repaint (the layout around the bar hears of nothing).
TEST(AnimatedBarFrames, TheWidgetKeepsOneWidthWhileTheBarMoves) {
    for (const auto [from, to] : {std::pair{100.0, 240.0}, std::pair{240.0, 100.0}}) {
        SCOPED_TRACE(from);
        ShownBar shown(from);
        AnimatedBar* bar = shown.bar;
        EventCount layouts(&shown.window, QEvent::LayoutRequest);
        EventCount resizes(bar, QEvent::Resize);
        bar->setTargetWidth(to);
        EXPECT_EQ(bar->width(), 240);
        EXPECT_EQ(bar->sizeHint().width(), 240);
        QCoreApplication::processEvents();
        const int layoutsAtStart = layouts.count;
        const int resizesAtStart = resizes.count;
        for (int t = 16; t < kBarAnimationMs; t += 16) {
            driven(*bar).setCurrentTime(t);
            QCoreApplication::processEvents();
            EXPECT_EQ(bar->width(), 240) << t;
        }
        EXPECT_EQ(layouts.count, layoutsAtStart);
        EXPECT_EQ(resizes.count, resizesAtStart);
        driven(*bar).setCurrentTime(kBarAnimationMs);
        EXPECT_EQ(bar->barWidth(), to);
        EXPECT_EQ(bar->width(), static_cast<int>(to));  // at rest: as wide as the bar
    }
}

// Retargeted while it moves (a slider dragged along), the bar keeps its widget's width until it
// comes to rest, whatever the new target.
TEST(AnimatedBarFrames, ANewTargetWhileMovingKeepsTheWidthUntilRest) {
    ShownBar shown(100);
    AnimatedBar* bar = shown.bar;
    bar->setTargetWidth(300);
    driven(*bar).setCurrentTime(250);
    const qreal midway = bar->barWidth();
    bar->setTargetWidth(50);
    EXPECT_EQ(bar->animation().startValue().toDouble(), midway);  // on from where it is
    EXPECT_EQ(bar->width(), 300);
    bar->setTargetWidth(120);
    EXPECT_EQ(bar->width(), 300);
    driven(*bar).setCurrentTime(kBarAnimationMs);
    EXPECT_EQ(bar->width(), 120);
}

// A frame that moves the bar's end by less than a pixel changes nothing on screen and paints
// nothing; a bar at rest shows the rounded width.
TEST(AnimatedBarFrames, FramesThatMoveTheEndLessThanAPixelPaintNothing) {
    ShownBar shown(40);
    AnimatedBar* bar = shown.bar;
    EventCount paints(bar, QEvent::Paint);
    bar->setTargetWidth(42);  // two pixels over the whole animation
    QCoreApplication::processEvents();
    const int before = paints.count;
    for (int t = 16; t <= kBarAnimationMs; t += 16) {
        driven(*bar).setCurrentTime(t);
        QCoreApplication::processEvents();
    }
    driven(*bar).setCurrentTime(kBarAnimationMs);
    QCoreApplication::processEvents();
    EXPECT_GE(paints.count - before, 1);
    EXPECT_LE(paints.count - before, 3);  // the frames where the rounded end moves, not 31
    const QImage shot = bar->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(41, 10)), QColor(Qt::red));
}

// The stack draws its bars itself, in order: the crit bar at the back, the no-crit bar in front.
TEST(BarStack, DrawsItsBarsFromBackToFront) {
    BarStack stack;
    auto* back = new AnimatedBar(Qt::blue, 150);
    auto* middle = new AnimatedBar(Qt::green, 100);
    auto* front = new AnimatedBar(Qt::red, 50);
    for (AnimatedBar* b : {back, middle, front}) stack.addBar(b);
    stack.resize(stack.sizeHint());
    EXPECT_EQ(stack.size(), QSize(150, kBarHeight));
    const QImage shot = stack.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(25, 10)), QColor(Qt::red));
    EXPECT_EQ(QColor(shot.pixel(75, 10)), QColor(Qt::green));
    EXPECT_EQ(QColor(shot.pixel(125, 10)), QColor(Qt::blue));
    // A new width or colour of a bar shows in the stack.
    back->jumpTo(60);
    front->setColor(Qt::yellow);
    stack.resize(stack.sizeHint());
    const QImage again = stack.grab().toImage();
    EXPECT_EQ(stack.width(), 100);
    EXPECT_EQ(QColor(again.pixel(25, 10)), QColor(Qt::yellow));
    EXPECT_EQ(QColor(again.pixel(75, 10)), QColor(Qt::green));
}

// A bar for a huge value keeps to the widest bar width; nothing drawable draws as 0.
#include "widgets/animated_bar.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>

using namespace korvath;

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

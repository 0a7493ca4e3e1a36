// A bar for a huge value keeps to the widest width a widget can have.
#include "widgets/animated_bar.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace korvath;

TEST(AnimatedBarWidth, HugeWidthsAreHeldToTheWidestWidget) {
    for (const qreal huge : {1e18, 3e9, qreal(QWIDGETSIZE_MAX) + 0.5}) {
        SCOPED_TRACE(huge);
        AnimatedBar bar(Qt::red, huge);
        EXPECT_EQ(bar.barWidth(), huge);
        EXPECT_EQ(bar.sizeHint().width(), QWIDGETSIZE_MAX);
        EXPECT_EQ(bar.width(), QWIDGETSIZE_MAX);

        BarStack stack;
        auto* small = new AnimatedBar(Qt::blue, 30);
        stack.addBar(small);
        stack.addBar(new AnimatedBar(Qt::green, huge));
        EXPECT_EQ(stack.sizeHint().width(), QWIDGETSIZE_MAX);
        EXPECT_EQ(small->width(), 30);
    }
    AnimatedBar bar(Qt::red, QWIDGETSIZE_MAX - 1.5);
    EXPECT_EQ(bar.sizeHint().width(), QWIDGETSIZE_MAX - 1);
}

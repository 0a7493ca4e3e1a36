// A wheel turn over a slider or a drop-down that does not have the focus scrolls the page
// around it instead of changing the value; an up-and-down turn over a frame that scrolls only
// sideways scrolls the page too.
#include "widgets/focus_wheel.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "widgets/scroll_frame.h"

using namespace korvath;

namespace {

// Turns the wheel over the target; true when the target kept the turn (a turn it ignores goes on
// to the widgets around it, which the window system's own events do).
bool turnWheel(QWidget* target, int notches, bool sideways = false) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    const QPoint delta = sideways ? QPoint(-120 * notches, 0) : QPoint(0, -120 * notches);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
    return wheel.isAccepted();
}

TEST(FocusWheel, AnUnfocusedControlLeavesTheWheelToThePage) {
    QScrollArea page;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* slider = new FocusWheel<QSlider>(Qt::Horizontal);
    slider->setRange(0, 10);
    slider->setValue(5);
    auto* list = new FocusWheel<QComboBox>();
    list->addItems({"a", "b", "c"});
    list->setCurrentIndex(1);
    auto* plain = new QSlider(Qt::Horizontal);
    column->addWidget(slider);
    column->addWidget(list);
    column->addWidget(plain);
    column->addSpacing(3000);
    page.setWidget(content);
    page.resize(300, 200);
    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    EXPECT_EQ(list->focusPolicy(), Qt::StrongFocus) << "a wheel turn must not give the list the focus";
    plain->setFocus();  // the focus is elsewhere
    ASSERT_TRUE(plain->hasFocus());

    EXPECT_FALSE(turnWheel(slider, 3));
    EXPECT_FALSE(turnWheel(list, 3));
    EXPECT_EQ(slider->value(), 5);
    EXPECT_EQ(list->currentIndex(), 1);
    // What the page does with a turn that reaches it.
    EXPECT_TRUE(turnWheel(page.viewport(), 3));
    EXPECT_GT(page.verticalScrollBar()->value(), 0);

    // Once clicked or tabbed to, the control takes the wheel as usual.
    slider->setFocus();
    ASSERT_TRUE(slider->hasFocus());
    EXPECT_TRUE(turnWheel(slider, 1));
    EXPECT_NE(slider->value(), 5);
    list->setFocus();
    ASSERT_TRUE(list->hasFocus());
    EXPECT_TRUE(turnWheel(list, 1));
    EXPECT_NE(list->currentIndex(), 1);
}

TEST(ScrollFrame, AnUpAndDownTurnOverAFrameThatScrollsSidewaysScrollsThePage) {
    QScrollArea page;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* wide = new QWidget;
    wide->setFixedSize(2000, 40);
    auto* frame = new ScrollFrame(wide);
    column->addWidget(frame);
    column->addSpacing(3000);
    page.setWidget(content);
    page.setWidgetResizable(true);
    page.resize(300, 200);
    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    ASSERT_GT(frame->horizontalScrollBar()->maximum(), 0);

    // Up and down: the frame stays, the turn goes on to the page.
    EXPECT_FALSE(turnWheel(wide, 3));
    EXPECT_FALSE(turnWheel(frame, 3));
    EXPECT_FALSE(turnWheel(frame->horizontalScrollBar(), 3));  // which a scrolling page brings under the pointer
    EXPECT_EQ(frame->horizontalScrollBar()->value(), 0);
    EXPECT_TRUE(turnWheel(page.viewport(), 3));
    EXPECT_GT(page.verticalScrollBar()->value(), 0);

    // Sideways: the frame scrolls.
    const int pageAt = page.verticalScrollBar()->value();
    EXPECT_TRUE(turnWheel(frame, 3, true));
    EXPECT_GT(frame->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(page.verticalScrollBar()->value(), pageAt);
}

}  // namespace

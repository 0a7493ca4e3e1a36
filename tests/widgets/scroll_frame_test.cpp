// The sideways frame: a scroll bar only while the content is wider than the frame, the room for
// it kept below the content all the time, and a content that widens or narrows lays out nothing
// around the frame.
#include "widgets/scroll_frame.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "support/event_count.h"

using namespace korvath;
using testing_support::EventCount;

namespace {

// A 300 wide window whose column holds a frame around a strip of a given width, then a stretch.
struct FramedStrip {
    explicit FramedStrip(int width) {
        window = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(window.get());
        column->setContentsMargins(0, 0, 0, 0);
        auto* content = new QWidget;
        auto* inner = new QVBoxLayout(content);
        inner->setContentsMargins(0, 0, 0, 0);
        strip = new QWidget;
        strip->setFixedSize(width, 40);
        inner->addWidget(strip, 0, Qt::AlignLeft);
        inner->addStretch(1);
        frame = new ScrollFrame(content);
        column->addWidget(frame);
        column->addStretch(1);
        window->resize(300, 200);
        window->show();
        QCoreApplication::processEvents();
    }
    void widen(int width) {
        strip->setFixedSize(width, 40);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    std::unique_ptr<QWidget> window;
    QWidget* strip = nullptr;
    ScrollFrame* frame = nullptr;
};

}  // namespace

TEST(ScrollFrame, HasAScrollBarOnlyWhileTheContentIsWiderThanItself) {
    FramedStrip f(200);
    const int barHeight = ScrollFrame::scrollBarHeight(f.frame);
    EXPECT_GT(barHeight, 0);
    EXPECT_EQ(f.frame->horizontalScrollBar(), nullptr);
    EXPECT_TRUE(f.frame->findChildren<QScrollBar*>().isEmpty());
    EXPECT_EQ(f.frame->height(), 40 + barHeight);  // the room stays below the content
    EXPECT_EQ(f.frame->scrollMaximum(), 0);

    f.widen(1000);
    ASSERT_NE(f.frame->horizontalScrollBar(), nullptr);
    EXPECT_EQ(f.frame->horizontalScrollBar()->maximum(), 1000 - 300);
    EXPECT_EQ(f.frame->horizontalScrollBar()->geometry(), QRect(0, 40, 300, barHeight));
    EXPECT_EQ(f.frame->height(), 40 + barHeight);
    f.frame->horizontalScrollBar()->setValue(250);
    EXPECT_EQ(f.frame->scrollPosition(), 250);
    EXPECT_EQ(f.frame->content()->x(), -250);

    // Narrower again: scrolled no further than it can be, then no scroll bar at all.
    f.widen(400);
    EXPECT_EQ(f.frame->scrollPosition(), 100);
    EXPECT_EQ(f.frame->content()->x(), -100);
    // Focused as a scroll area is, the arrow keys scroll it.
    EXPECT_EQ(f.frame->focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(f.frame, Qt::Key_Left);
    EXPECT_EQ(f.frame->scrollPosition(), 80);
    QTest::keyClick(f.frame, Qt::Key_Right);
    EXPECT_EQ(f.frame->scrollPosition(), 100);
    f.widen(250);
    EXPECT_EQ(f.frame->horizontalScrollBar(), nullptr);
    EXPECT_EQ(f.frame->scrollPosition(), 0);
    EXPECT_EQ(f.frame->content()->geometry(), QRect(0, 0, 300, 40 + barHeight));
}

// Only a change of the content's height concerns the layouts around the frame.
TEST(ScrollFrame, AWiderContentLaysOutNothingAroundTheFrame) {
    FramedStrip f(200);
    EventCount around(f.window.get(), QEvent::LayoutRequest);
    f.widen(900);
    f.widen(150);
    EXPECT_EQ(around.count, 0);
    f.strip->setFixedSize(150, 70);  // taller: the column must make room
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_GT(around.count, 0);
    EXPECT_EQ(f.frame->height(), 70 + ScrollFrame::scrollBarHeight(f.frame));
}

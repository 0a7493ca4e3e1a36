// The wheel picker: it reports each new centre row once, comes to rest on a whole row, and
// turns by drag, tap, mouse wheel and arrow keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "widgets/wheel_picker.h"

using namespace korvath;

namespace {

// Six rows of 40 px in a widget 200 px tall, so the middle of the centre row is at y = 100; the
// spy is made last, so only reports from the test body are recorded.
struct Wheel : ::testing::Test {
    void SetUp() override {
        wheel = std::make_unique<WheelPicker>(QStringList{"A", "B", "C", "D", "E", "F"});
        wheel->setRowHeight(40);
        wheel->resize(200, 200);
        wheel->show();
        spy = std::make_unique<QSignalSpy>(wheel.get(), &WheelPicker::centreRowChanged);
    }
    // Reads the first argument of each centreRowChanged report, in the order the reports came.
    QList<int> reported() const {
        QList<int> out;
        for (const auto& args : *spy) out << args.at(0).toInt();
        return out;
    }
    // Polls every 10 ms, at most 200 times (about two seconds), and returns false if the wheel
    // still turns, so the ASSERT stops the test.
    bool rest() {
        for (int i = 0; i < 200 && wheel->isTurning(); ++i) QTest::qWait(10);
        return !wheel->isTurning();
    }
    // Presses at fromY, sends eight moves with the left button held straight to the widget, then
    // releases at toY; moving up turns to later rows.
    void drag(double fromY, double toY) {
        const QPointF x(100, 0);
        QTest::mousePress(wheel.get(), Qt::LeftButton, {}, QPoint(100, static_cast<int>(fromY)));
        const int steps = 8;
        for (int i = 1; i <= steps; ++i) {
            const QPointF p(100, fromY + (toY - fromY) * i / steps);
            QMouseEvent move(QEvent::MouseMove, p, wheel->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(wheel.get(), &move);
        }
        QTest::mouseRelease(wheel.get(), Qt::LeftButton, {}, QPoint(100, static_cast<int>(toY)));
    }
    // Sends one vertical wheel event at the centre; 120 is one notch, and a negative angle turns
    // to later rows.
    void turnWheel(int angle) {
        const QPointF p(100, 100);
        QWheelEvent e(p, wheel->mapToGlobal(p), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(wheel.get(), &e);
    }
    std::unique_ptr<WheelPicker> wheel;
    std::unique_ptr<QSignalSpy> spy;
};

}  // namespace

TEST_F(Wheel, ReportsOnlyChangesOfTheCentreRowAndStaysWithinTheRows) {
    EXPECT_EQ(wheel->centreRow(), 0);
    // Traced: 0.2 and 0.49 stay on row 0; 0.6 reports 1; 1.4 stays on 1; 2.5 reports 3; 2.6 stays
    // on 3; 99.0 is held at 5 and reports it; -3.0 is held at 0 and reports it.
    for (double p : {0.2, 0.49, 0.6, 1.4, 2.5, 2.6, 99.0, -3.0}) wheel->setPosition(p);
    EXPECT_EQ(reported(), (QList<int>{1, 3, 5, 0}));
    EXPECT_EQ(wheel->position(), 0.0);
}

TEST_F(Wheel, TurningPassesEveryRowAndRestsOnTheTarget) {
    // The wheel passes rows 1 and 2 on its way, and each is reported once.
    wheel->turnTo(3);
    ASSERT_TRUE(rest());
    EXPECT_EQ(wheel->position(), 3.0);
    EXPECT_EQ(reported(), (QList<int>{1, 2, 3}));
    wheel->turnTo(3);  // already there
    EXPECT_FALSE(wheel->isTurning());
}

TEST_F(Wheel, ADragTurnsTheWheelAndItRestsOnTheNearestRow) {
    // 2.3 rows is 92 px up; the nearest whole row is 2.
    drag(100, 100 - 2.3 * 40);  // 2.3 rows up
    ASSERT_TRUE(rest());
    EXPECT_EQ(wheel->position(), 2.0);
    EXPECT_EQ(reported(), (QList<int>{1, 2}));
    // 2.0 - 0.7 = 1.3, whose nearest row is 1.
    drag(100, 100 + 0.7 * 40);  // back by 0.7: comes to rest on row 1
    ASSERT_TRUE(rest());
    EXPECT_EQ(wheel->centreRow(), 1);
    EXPECT_EQ(wheel->position(), 1.0);
}

TEST_F(Wheel, ATapTurnsTheTappedRowToTheCentre) {
    // y = 180 is 80 px, two rows below the centre at y = 100.
    QTest::mouseClick(wheel.get(), Qt::LeftButton, {}, QPoint(100, 100 + 80));  // two rows below the centre
    ASSERT_TRUE(rest());
    EXPECT_EQ(wheel->centreRow(), 2);
    QTest::mouseClick(wheel.get(), Qt::LeftButton, {}, QPoint(100, 100 - 40));
    ASSERT_TRUE(rest());
    EXPECT_EQ(wheel->centreRow(), 1);
}

TEST_F(Wheel, MouseWheelAndKeysTurnByWholeRows) {
    turnWheel(-120);
    ASSERT_TRUE(rest());
    EXPECT_EQ(wheel->position(), 1.0);
    turnWheel(-60);  // half a notch waits for the other half
    ASSERT_TRUE(rest());
    EXPECT_EQ(wheel->centreRow(), 1);
    turnWheel(-60);
    ASSERT_TRUE(rest());
    EXPECT_EQ(wheel->centreRow(), 2);
    // Two notches back, from row 2 to row 0.
    turnWheel(240);
    ASSERT_TRUE(rest());
    EXPECT_EQ(wheel->centreRow(), 0);

    QTest::keyClick(wheel.get(), Qt::Key_Down);
    QTest::keyClick(wheel.get(), Qt::Key_Down);  // while still turning: one row further
    ASSERT_TRUE(rest());
    EXPECT_EQ(wheel->centreRow(), 2);
    // End goes to the last row, 5; Down there has no row to go to.
    QTest::keyClick(wheel.get(), Qt::Key_End);
    ASSERT_TRUE(rest());
    EXPECT_EQ(wheel->centreRow(), 5);
    QTest::keyClick(wheel.get(), Qt::Key_Down);
    ASSERT_TRUE(rest());
    EXPECT_EQ(wheel->centreRow(), 5);
    QTest::keyClick(wheel.get(), Qt::Key_Up);
    ASSERT_TRUE(rest());
    EXPECT_EQ(wheel->centreRow(), 4);
}

#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "calculator/ui/custom_gesture_detector.h"

using namespace korvath;

namespace {

// Counts the mouse events it receives and accepts them, as a control or a drag-scrolled
// area does.
class Recorder : public QWidget {
public:
    int presses = 0, moves = 0, releases = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override { ++presses, e->accept(); }
    void mouseMoveEvent(QMouseEvent* e) override { ++moves, e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { ++releases, e->accept(); }
};

struct Fixture {
    QWidget window;
    QWidget* content = new QWidget(&window);
    Recorder* recorder = new Recorder;     // takes its mouse events
    QLabel* label = new QLabel("label");  // lets its mouse events go on to its parent
    QWidget* outside = new QWidget(&window);
    std::vector<bool> results;

    Fixture() {
        auto* inner = new QVBoxLayout(content);
        inner->addWidget(recorder);
        inner->addWidget(label);
        auto* outer = new QVBoxLayout(&window);
        outer->addWidget(content);
        outer->addWidget(outside);
        window.resize(800, 600);
        new CustomGestureDetector(content,
                                  {std::make_shared<GestureLine>(GestureDirection::right),
                                   std::make_shared<GestureLine>(GestureDirection::left)},
                                  [this](bool r) { results.push_back(r); });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Presses at `start` in `w`, moves by (dx, 0) in 10 px moves for each leg, releases.
    void drag(QWidget* w, QPoint start, const std::vector<int>& legs) {
        QPoint p = start;
        QTest::mousePress(w, Qt::LeftButton, {}, p);
        for (int leg : legs) {
            const int step = leg > 0 ? 10 : -10;
            for (int moved = 0; moved != leg; moved += step) {
                p.rx() += step;
                QTest::mouseMove(w, p);
            }
        }
        QTest::mouseRelease(w, Qt::LeftButton, {}, p);
    }
};

}  // namespace

TEST(CustomGestureDetector, RightThenLeftOverTheContentReportsTrueAndLeavesTheEventsAlone) {
    Fixture f;
    f.drag(f.recorder, QPoint(250, 10), {200, -200});
    EXPECT_EQ(f.results, std::vector<bool>{true});
    EXPECT_EQ(f.recorder->presses, 1);
    EXPECT_EQ(f.recorder->moves, 40);
    EXPECT_EQ(f.recorder->releases, 1);

    // Only to the right: false at the release.
    f.drag(f.recorder, QPoint(250, 10), {300});
    EXPECT_EQ(f.results, (std::vector<bool>{true, false}));

    // A click is no drag.
    QTest::mouseClick(f.recorder, Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_EQ(f.results.size(), 2u);
}

TEST(CustomGestureDetector, EventsPassedOnToParentsAreCountedOnce) {
    Fixture f;
    // Counted twice, 110 px each way would complete both lines.
    f.drag(f.label, QPoint(250, 5), {110, -110});
    EXPECT_EQ(f.results, std::vector<bool>{false});
    f.drag(f.label, QPoint(250, 5), {200, -200});
    EXPECT_EQ(f.results, (std::vector<bool>{false, true}));
}

TEST(CustomGestureDetector, DragsOutsideTheWrappedWidgetAreNotFollowed) {
    Fixture f;
    f.drag(f.outside, QPoint(250, 5), {200, -200});
    EXPECT_TRUE(f.results.empty());

    // A widget added to the content later is covered as well.
    auto* late = new Recorder;
    f.content->layout()->addWidget(late);
    late->show();
    QCoreApplication::processEvents();
    f.drag(late, QPoint(250, 5), {200, -200});
    EXPECT_EQ(f.results, std::vector<bool>{true});
}

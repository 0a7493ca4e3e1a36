#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calculator/gesture.h"

using namespace korvath;

namespace {

// A straight piece of a drag: `pixels` of movement in the direction (dx, dy), reported in
// moves of `step` pixels.
struct Segment {
    double dx, dy;
    int pixels;
};

struct Drag {
    std::vector<bool> results;  // everything onResult received, in order
    bool reportedBeforeEnd = false;
    bool activeBeforeEnd = false;
};

Drag drag(const std::vector<Segment>& path, int step) {
    Drag d;
    GestureSequence seq({std::make_shared<GestureLine>(GestureDirection::right),
                         std::make_shared<GestureLine>(GestureDirection::left)},
                        [&](bool r) { d.results.push_back(r); });
    seq.dragStart();
    for (const auto& s : path) {
        for (int moved = 0; moved < s.pixels; moved += step) {
            const int n = std::min(step, s.pixels - moved);
            seq.dragUpdate(s.dx * n, s.dy * n);
        }
    }
    d.reportedBeforeEnd = !d.results.empty();
    d.activeBeforeEnd = seq.active();
    seq.dragEnd();
    return d;
}

}  // namespace

TEST(GestureLine, StartsAt25CompletesPast100AndFailsAt40AcrossInEveryDirection) {
    struct Case { GestureDirection dir; double ax, ay; };  // unit vector along the direction
    const Case cases[] = {
        {GestureDirection::right, 1, 0}, {GestureDirection::left, -1, 0},
        {GestureDirection::down, 0, 1},  {GestureDirection::up, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        const double cx = c.ay, cy = c.ax;  // a vector across the direction

        GestureLine line(c.dir);
        line.update(24.5 * c.ax, 24.5 * c.ay);
        EXPECT_FALSE(line.started);
        // Movement across before the start is forgotten when the line starts.
        line.update(39 * cx, 39 * cy);
        EXPECT_FALSE(line.failed);
        line.update(0.5 * c.ax, 0.5 * c.ay);  // 25 along: starts; this move counts again from zero
        EXPECT_TRUE(line.started);
        EXPECT_DOUBLE_EQ(line._gestureX + line._gestureY, 0.5 * (c.ax + c.ay));
        line.update(99.5 * c.ax, 99.5 * c.ay);  // exactly 100 since the start
        EXPECT_FALSE(line.completed);
        line.update(0.001 * c.ax, 0.001 * c.ay);
        EXPECT_TRUE(line.completed);
        // A completed line goes on summing and can still fail.
        line.update(39.9 * cx, 39.9 * cy);
        EXPECT_FALSE(line.failed);
        line.update(0.1 * cx, 0.1 * cy);
        EXPECT_TRUE(line.failed);
        // The counter-axis is the one across the direction.
        EXPECT_EQ(line._counterAxis, c.ax != 0 ? GestureAxis::vertical : GestureAxis::horizontal);

        line.reset();
        EXPECT_FALSE(line.started || line.completed || line.failed);
        EXPECT_EQ(line._gestureX, 0);
        EXPECT_EQ(line._gestureY, 0);
    }
}

TEST(GestureLine, ExactlyAHundredAfterTheStartIsNotEnoughOneMorePixelIs) {
    GestureLine line(GestureDirection::right);
    line.update(25, 0);  // starts, and the 25 count again
    ASSERT_TRUE(line.started);
    EXPECT_EQ(line._gestureX, 25);
    line.update(75, 0);
    EXPECT_EQ(line._gestureX, 100);
    EXPECT_FALSE(line.completed);
    line.update(1, 0);
    EXPECT_TRUE(line.completed);
}

TEST(GestureLine, AFailedLineIgnoresEverythingAfter) {
    GestureLine line(GestureDirection::right);
    line.update(30, 0);
    line.update(0, -40);  // exactly 40 across fails
    ASSERT_TRUE(line.failed);
    line.update(500, 40);
    EXPECT_FALSE(line.completed);
    EXPECT_EQ(line._gestureX, 30);
    EXPECT_EQ(line._gestureY, -40);
}

TEST(GestureSequence, RightThenLeft) {
    struct Case {
        std::string name;
        std::vector<Segment> path;
        std::vector<bool> want;  // what onResult receives over the whole drag
        bool stillActiveAtEnd;
    };
    const Case cases[] = {
        {"200 right then 200 left", {{1, 0, 200}, {-1, 0, 200}}, {true}, false},
        {"with 30 px drift on each line", {{1, 0, 60}, {0, 1, 30}, {1, 0, 140}, {-1, 0, 100}, {0, -30, 1}, {-1, 0, 100}},
         {true}, false},
        {"only right, however far", {{1, 0, 1000}}, {false}, true},
        {"left first", {{-1, 0, 200}, {1, 0, 200}}, {false}, true},
        {"200 right then down: abandoned at 40 px", {{1, 0, 200}, {0, 1, 40}}, {}, false},
        {"200 right then 39 px down: still followed", {{1, 0, 200}, {0, 1, 39}}, {false}, true},
        {"40 px stray while going right fails the first line", {{1, 0, 60}, {0, 1, 40}, {1, 0, 200}, {-1, 0, 300}},
         {false}, true},
        // Once the second line has begun, the first no longer watches: 30 + 30 down is fine.
        {"drift after the second line began", {{1, 0, 60}, {0, 1, 30}, {1, 0, 140}, {-1, 0, 110}, {0, 1, 30}, {-1, 0, 100}},
         {true}, false},
    };
    for (const auto& c : cases) {
        for (int step : {1, 5, 10}) {
            SCOPED_TRACE(c.name + ", moves of " + std::to_string(step));
            const Drag d = drag(c.path, step);
            EXPECT_EQ(d.results, c.want);
            EXPECT_EQ(d.activeBeforeEnd, c.stillActiveAtEnd);
            if (!c.want.empty() && c.want.front()) EXPECT_TRUE(d.reportedBeforeEnd);
        }
    }
}

TEST(GestureSequence, EveryDragStartsAfresh) {
    std::vector<bool> results;
    auto right = std::make_shared<GestureLine>(GestureDirection::right);
    auto left = std::make_shared<GestureLine>(GestureDirection::left);
    GestureSequence seq({right, left}, [&](bool r) { results.push_back(r); });

    seq.dragStart();
    seq.dragUpdate(30, 0);
    seq.dragUpdate(0, 45);  // first line fails
    seq.dragEnd();
    ASSERT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(right->failed);

    seq.dragStart();
    EXPECT_FALSE(right->failed);
    EXPECT_EQ(seq.index(), 0u);
    for (int i = 0; i < 20; ++i) seq.dragUpdate(10, 0);
    EXPECT_EQ(seq.index(), 1u);
    for (int i = 0; i < 20; ++i) seq.dragUpdate(-10, 0);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    // Movements after the result and the end of that drag report nothing more.
    seq.dragUpdate(-100, 0);
    seq.dragEnd();
    EXPECT_EQ(results.size(), 2u);

    // Movements outside a drag reach no step.
    const double leftSum = left->_gestureX;
    seq.dragUpdate(500, 0);
    EXPECT_EQ(left->_gestureX, leftSum);
}

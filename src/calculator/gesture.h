#pragma once
// Recognition of a drag that follows a sequence of straight lines (the hidden gesture of the
// calculator page: one drag to the right and back to the left). Widget-free: a thin Qt layer
// (calculator/ui/custom_gesture_detector.h) feeds it the pointer's movements.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace korvath {

enum class GestureDirection { left, right, up, down };
enum class GestureAxis { horizontal, vertical };

// One step of a sequence. The sequence reads the three flags.
class Gesture {
public:
    virtual ~Gesture() = default;

    // delta: the pointer's movement since the last report, in logical pixels
    // (x positive to the right, y positive downward).
    virtual void update(double dx, double dy) = 0;
    virtual void reset() = 0;

    bool started = false;    // the step has begun
    bool completed = false;  // the step has reached its length
    bool failed = false;     // the step has strayed too far across
};

// One straight movement in a given direction. It starts once the movement along the direction
// reaches startDistance; from then on it sums afresh, fails when the movement across reaches
// maxDeviation and completes when the movement along exceeds completeDistance.
class GestureLine : public Gesture {
public:
    explicit GestureLine(GestureDirection direction);

    void update(double dx, double dy) override;
    void reset() override;

    GestureDirection direction;
    double completeDistance = 100;
    double startDistance = 25;
    double maxDeviation = 40;
    GestureAxis _counterAxis;
    double _gestureX = 0;
    double _gestureY = 0;

private:
    bool reachedStart() const;
    bool reachedCompletion() const;
};

// Follows one drag at a time through an ordered list of steps and reports through onResult
// whether the drag completed all of them: true as soon as the last step completes, false at
// the end of a drag that did not. A drag abandoned because the previous step strayed reports
// nothing.
class GestureSequence {
public:
    GestureSequence(std::vector<std::shared_ptr<Gesture>> gestures, std::function<void(bool)> onResult);

    void dragStart();
    void dragUpdate(double dx, double dy);
    void dragEnd();

    const std::vector<std::shared_ptr<Gesture>>& gestures() const { return gestures_; }
    std::size_t index() const { return _index; }
    bool active() const { return _active; }

private:
    std::vector<std::shared_ptr<Gesture>> gestures_;
    std::function<void(bool)> onResult_;
    std::size_t _index = 0;
    bool _active = false;
};

}  // namespace korvath

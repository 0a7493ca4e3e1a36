#pragma once
// An animation driver whose clock the caller moves, so that every run draws the same frames, one
// each 16 ms as a 60 Hz screen would: for following a change to the end of its bar animations
// (or to a point midway) without waiting in real time.
#include <QAnimationDriver>
#include <QCoreApplication>

namespace korvath::testing_support {

class SteppedAnimationClock : public QAnimationDriver {
public:
    static constexpr int kFrameMs = 16;
    qint64 elapsed() const override { return now_; }
    // One frame: the clock moves on, the animations take their new values and the events
    // they cause (repaints, layouts) are processed.
    void frame() {
        now_ += kFrameMs;
        advance();
        QCoreApplication::processEvents();
    }
    // Frames until `durationMs` has passed.
    void run(int durationMs) {
        for (int t = 0; t < durationMs + kFrameMs; t += kFrameMs) frame();
    }

protected:
    // The animation timer reads the time since the driver started.
    void start() override {
        now_ = 0;
        QAnimationDriver::start();
    }

private:
    qint64 now_ = 0;
};

}  // namespace korvath::testing_support

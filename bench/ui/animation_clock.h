#pragma once
// Shared by the widget benchmarks that follow a change to the end of its bar animations: an
// animation driver whose clock the benchmark moves (so every run draws the same frames, one each
// 16 ms as a 60 Hz screen would), and the GUI thread's CPU time.
#include <QAnimationDriver>
#include <QCoreApplication>

#include <ctime>

namespace korvath::bench {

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
    // Frames until `duration` has passed.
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

// CPU time of the calling thread, in milliseconds.
inline double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

}  // namespace korvath::bench

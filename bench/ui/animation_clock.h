#pragma once
// Shared by the widget benchmarks that follow a change to the end of its bar animations: an
// animation driver whose clock the benchmark moves (the tests' stepped clock), and the GUI
// thread's CPU time.
#include <ctime>

#include "support/stepped_animation_clock.h"

namespace korvath::bench {

using SteppedAnimationClock = testing_support::SteppedAnimationClock;

// CPU time of the calling thread, in milliseconds.
inline double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

}  // namespace korvath::bench

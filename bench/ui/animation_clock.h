#pragma once
// Shared by the widget benchmarks that follow a change to the end of its bar animations: an
// animation driver whose clock the benchmark moves (the tests' stepped clock), and the GUI
// thread's CPU time.
#include "support/stepped_animation_clock.h"
#include "support/work_cost.h"

namespace korvath::bench {

using SteppedAnimationClock = testing_support::SteppedAnimationClock;

// CPU time of the calling thread, in milliseconds.
using testing_support::threadCpuMs;

}  // namespace korvath::bench

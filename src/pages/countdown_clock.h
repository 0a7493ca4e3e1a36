#pragma once
// The time source of the countdown button: the current time and repeating timers. The app
// serves it with the UI event loop's timers; tests serve it with a clock they move by hand.
#include <cstdint>
#include <functional>

namespace korvath {

class CountdownClock {
public:
    using TimerId = std::uint64_t;

    virtual ~CountdownClock() = default;

    // Milliseconds from an arbitrary start; never goes back.
    virtual std::int64_t nowMs() const = 0;

    // Calls fn every intervalMs, the first time intervalMs from now, until cancelled.
    virtual TimerId startRepeating(int intervalMs, std::function<void()> fn) = 0;

    // Stops a timer; an id that is unknown or already cancelled is ignored.
    virtual void cancel(TimerId id) = 0;
};

}  // namespace korvath

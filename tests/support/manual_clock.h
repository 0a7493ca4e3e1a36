#pragma once
// A countdown clock that tests move by hand: advance(ms) fires every timer that falls due on
// the way, in time order, with the clock standing at each firing's time.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>

#include "pages/countdown_clock.h"

namespace korvath::testing_support {

class ManualClock : public CountdownClock {
public:
    std::int64_t nowMs() const override { return now_; }

    TimerId startRepeating(int intervalMs, std::function<void()> fn) override {
        const TimerId id = next_++;
        timers_[id] = Timer{intervalMs, now_ + intervalMs, std::move(fn)};
        return id;
    }

    void cancel(TimerId id) override { timers_.erase(id); }

    void advance(std::int64_t ms) {
        const std::int64_t target = now_ + ms;
        for (;;) {
            auto due = timers_.end();
            for (auto it = timers_.begin(); it != timers_.end(); ++it)
                if (it->second.next <= target && (due == timers_.end() || it->second.next < due->second.next)) due = it;
            if (due == timers_.end()) break;
            now_ = due->second.next;
            due->second.next += due->second.interval;
            const std::function<void()> fn = due->second.fn;  // the timer may cancel itself
            fn();
        }
        now_ = target;
    }

    // Advances to an absolute time.
    void advanceTo(std::int64_t ms) { advance(std::max<std::int64_t>(0, ms - now_)); }

    int activeTimers() const { return static_cast<int>(timers_.size()); }

private:
    struct Timer {
        int interval;
        std::int64_t next;
        std::function<void()> fn;
    };
    std::int64_t now_ = 0;
    TimerId next_ = 1;
    std::map<TimerId, Timer> timers_;
};

}  // namespace korvath::testing_support

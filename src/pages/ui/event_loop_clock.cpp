#include "pages/ui/event_loop_clock.h"

#include <QTimer>

namespace korvath {

EventLoopClock::EventLoopClock(QObject* parent) : QObject(parent) { elapsed_.start(); }

CountdownClock::TimerId EventLoopClock::startRepeating(int intervalMs, std::function<void()> fn) {
    const TimerId id = next_++;
    auto* timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervalMs);
    connect(timer, &QTimer::timeout, this, [fn = std::move(fn)] { fn(); });
    timers_[id] = timer;
    timer->start();
    return id;
}

void EventLoopClock::cancel(TimerId id) {
    const auto it = timers_.find(id);
    if (it == timers_.end()) return;
    it->second->stop();
    // A timer may be cancelled from its own callback: delete it once that has returned.
    it->second->deleteLater();
    timers_.erase(it);
}

}  // namespace korvath

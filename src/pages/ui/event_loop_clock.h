#pragma once
// The countdown clock of the running app: the UI event loop's precise timers and a monotonic
// time. Timers belong to this object and end with it.
#include <QElapsedTimer>
#include <QObject>
#include <map>

#include "pages/countdown_clock.h"

class QTimer;

namespace korvath {

class EventLoopClock : public QObject, public CountdownClock {
    Q_OBJECT
public:
    explicit EventLoopClock(QObject* parent = nullptr);

    std::int64_t nowMs() const override { return elapsed_.elapsed(); }
    TimerId startRepeating(int intervalMs, std::function<void()> fn) override;
    void cancel(TimerId id) override;

private:
    QElapsedTimer elapsed_;
    std::map<TimerId, QTimer*> timers_;
    TimerId next_ = 1;
};

}  // namespace korvath

#pragma once
// Counts the events of one type a QObject receives (paints, layout requests, resizes).
#include <QEvent>
#include <QObject>

namespace korvath::testing_support {

class EventCount : public QObject {
public:
    EventCount(QObject* watched, QEvent::Type type) : type_(type) { watched->installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == type_) ++count;
        return false;
    }

private:
    QEvent::Type type_;
};

}  // namespace korvath::testing_support

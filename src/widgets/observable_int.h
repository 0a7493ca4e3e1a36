#pragma once
// One integer that tells its listeners when it is given a value that differs from the one it
// holds; giving it the same value tells nobody.
#include <QObject>

namespace korvath {

class ObservableInt : public QObject {
    Q_OBJECT
public:
    explicit ObservableInt(int value = 0, QObject* parent = nullptr) : QObject(parent), value_(value) {}

    int value() const { return value_; }
    void setValue(int value) {
        if (value == value_) return;
        value_ = value;
        emit changed(value_);
    }

signals:
    void changed(int value);

private:
    int value_;
};

}  // namespace korvath

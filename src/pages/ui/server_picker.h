#pragma once
// The companion page's server popup: a white panel a quarter of the window high at the
// window's bottom edge, holding a wheel of the six servers' names. It opens on the first
// server whatever is chosen, has no confirm or cancel button, and a tap outside closes it.
#include <QFrame>
#include <functional>

namespace korvath {

class WheelPicker;

class ServerPicker : public QFrame {
    Q_OBJECT
public:
    // onSelected runs with the position of every new centre row of the wheel.
    ServerPicker(QWidget* owner, std::function<void(int position)> onSelected);

    WheelPicker* wheel() const { return wheel_; }
    // Shows the popup over the owner's window.
    void open();

private:
    QWidget* owner_;
    WheelPicker* wheel_;
};

}  // namespace korvath

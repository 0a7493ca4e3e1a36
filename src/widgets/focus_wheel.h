#pragma once
// Controls that take the mouse wheel only while they have the keyboard focus. Without it, a
// wheel turn over a slider or a drop-down goes on to the view around it and scrolls it, as a
// wheel turn anywhere else on the page does, instead of changing a value by accident.
//
//   auto* slider = new FocusWheel<QSlider>(Qt::Horizontal);
//
// A class of its own calls takesWheel() from its wheelEvent() (and wheelNeedsFocus() once).
#include <QWheelEvent>
#include <QWidget>

namespace korvath {

// A control that took the focus from a wheel turn would take every later turn: it gets the
// focus only from a click or the keyboard.
inline void wheelNeedsFocus(QWidget* control) {
    if (control->focusPolicy() == Qt::WheelFocus) control->setFocusPolicy(Qt::StrongFocus);
}

// True when the control takes this wheel event; otherwise the event is ignored, so that it
// goes on to the widgets around the control.
inline bool takesWheel(const QWidget* control, QWheelEvent* event) {
    if (control->hasFocus()) return true;
    event->ignore();
    return false;
}

template <class Control>
class FocusWheel : public Control {
public:
    template <class... Args>
    explicit FocusWheel(Args&&... args) : Control(std::forward<Args>(args)...) {
        wheelNeedsFocus(this);
    }

protected:
    void wheelEvent(QWheelEvent* event) override {
        if (takesWheel(this, event)) Control::wheelEvent(event);
    }
};

}  // namespace korvath

#pragma once
// Return and the keypad's Enter press a focused button as Space does, as players of desktop apps
// expect of a picture or a card that opens or chooses something.
//
//   void MyButton::keyPressEvent(QKeyEvent* e) {
//       if (!clickOnEnter(this, e)) QAbstractButton::keyPressEvent(e);
//   }
#include <QAbstractButton>
#include <QKeyEvent>

namespace korvath {

// True for Return, or the keypad's Enter, pressed without Ctrl, Alt, Shift or Meta.
inline bool isEnterKey(const QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    return enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Clicks `button` at a first press of Return or Enter and takes the key; a held key's repeats are
// taken without a click, so that holding the key opens one dialog, not one a repeat. Returns
// whether the key was taken.
inline bool clickOnEnter(QAbstractButton* button, QKeyEvent* event) {
    if (!isEnterKey(event)) return false;
    event->accept();
    if (!event->isAutoRepeat() && button->isEnabled()) button->click();
    return true;
}

}  // namespace korvath

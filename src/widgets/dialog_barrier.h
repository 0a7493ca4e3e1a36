#pragma once
// Opens a dialog over its parent's window as a phone app opens one: the window is dimmed and
// covered by a barrier while the dialog is open, so no control under it can be used, and a press
// anywhere on the barrier (outside the dialog) dismisses the dialog as Escape does.
//
//   auto* dialog = new SomeDialog(parent);
//   connect(dialog, &QDialog::finished, ...);   // Rejected after a press outside
//   openOverWindow(dialog);
//
// A dialog without a parent opens application-modal, with no barrier.
#include <QPointer>
#include <QWidget>

class QDialog;

namespace korvath {

class DialogBarrier : public QWidget {
    Q_OBJECT
public:
    // Covers `window` until `dialog` finishes or goes away.
    DialogBarrier(QWidget* window, QDialog* dialog);

    QDialog* dialog() const { return dialog_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void dismiss();

    QPointer<QDialog> dialog_;
};

// Shows `dialog` over its parent's window behind a dismissing barrier (see above).
void openOverWindow(QDialog* dialog);

}  // namespace korvath

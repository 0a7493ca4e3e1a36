#include "widgets/dialog_barrier.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace korvath {

namespace {

// The dim over the window: black at 54 % opacity.
constexpr QColor kBarrierColor(0, 0, 0, 138);

}  // namespace

DialogBarrier::DialogBarrier(QWidget* window, QDialog* dialog) : QWidget(window), dialog_(dialog) {
    setObjectName("dialogBarrier");
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(window->rect());
    window->installEventFilter(this);
    // Gone as soon as the dialog closes, whichever way.
    connect(dialog, &QDialog::finished, this, [this] {
        hide();
        deleteLater();
    });
    connect(dialog, &QObject::destroyed, this, &QObject::deleteLater);
    raise();
    show();
    setFocus(Qt::OtherFocusReason);
}

bool DialogBarrier::eventFilter(QObject* watched, QEvent* event) {
    // Follows the window's size, and stays above children added to the window later.
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded)) {
        setGeometry(parentWidget()->rect());
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void DialogBarrier::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), kBarrierColor); }

void DialogBarrier::mousePressEvent(QMouseEvent* event) {
    event->accept();
    dismiss();
}
void DialogBarrier::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void DialogBarrier::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void DialogBarrier::wheelEvent(QWheelEvent* event) { event->accept(); }

void DialogBarrier::keyPressEvent(QKeyEvent* event) {
    // Keys meant for the covered window go nowhere; Escape dismisses as it does in the dialog.
    event->accept();
    if (event->key() == Qt::Key_Escape) dismiss();
}

bool DialogBarrier::focusNextPrevChild(bool) { return false; }

void DialogBarrier::dismiss() {
    if (dialog_ && dialog_->isVisible()) dialog_->reject();
}

void openOverWindow(QDialog* dialog) {
    QWidget* parent = dialog->parentWidget();
    if (!parent) {
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->show();
        return;
    }
    // The barrier keeps the window's controls out of reach instead of the window system's modality,
    // which would swallow the very press that should dismiss the dialog.
    dialog->setWindowModality(Qt::NonModal);
    new DialogBarrier(parent->window(), dialog);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

}  // namespace korvath

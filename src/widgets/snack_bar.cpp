#include "widgets/snack_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace korvath {

SnackBar::SnackBar(QWidget* parent) : QFrame(parent) {
    setObjectName("snackBar");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 8, 8);
    label_ = new QLabel(this);
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    close_ = new QToolButton(this);
    close_->setObjectName("snackBarAction");
    close_->setText(QStringLiteral("×"));
    close_->setAutoRaise(true);
    row->addWidget(label_, 1);
    row->addWidget(close_);
    connect(close_, &QToolButton::clicked, this, &SnackBar::hideMessage);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &SnackBar::hideMessage);
    parent->installEventFilter(this);
    hide();
}

void SnackBar::showMessage(const QString& text, const QColor& background, int durationMs) {
    present(text, background, durationMs, true);
}

void SnackBar::showNotice(const QString& text, int durationMs) {
    present(text, QColor(0x32, 0x32, 0x32), durationMs, false);
}

bool SnackBar::hasAction() const { return !close_->isHidden(); }

void SnackBar::present(const QString& text, const QColor& background, int durationMs, bool action) {
    background_ = background;
    close_->setVisible(action);
    label_->setText(text);
    setStyleSheet(QStringLiteral("#snackBar { background: %1; border-radius: 4px; }"
                                 "#snackBar QLabel, #snackBarAction { color: white; font-size: 14px; }")
                      .arg(background.name()));
    place();
    show();
    raise();
    timer_.start(durationMs);
}

void SnackBar::hideMessage() {
    timer_.stop();
    hide();
}

QString SnackBar::text() const { return label_->text(); }

void SnackBar::place() {
    QWidget* p = parentWidget();
    const int margin = 12;
    const int w = qMax(120, p->width() - 2 * margin);
    const int h = heightForWidth(w) > 0 ? heightForWidth(w) : sizeHint().height();
    setGeometry(margin, p->height() - h - margin, w, h);
}

bool SnackBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) place();
    return false;
}

}  // namespace korvath

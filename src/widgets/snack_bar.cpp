/*
 * Keeps notices in a queue and shows one at a time in a frame placed along the bottom of its
 * parent. enqueue gives each notice the next id and calls showNext, which takes the front of the
 * queue into shown_ only while nothing is shown. present then styles, places and times that
 * notice. The close button and the single-shot timer both end in hideShown, which clears shown_
 * before calling showNext, so the next notice follows at once and the bar hides only when the
 * queue is empty.
 */
#include "widgets/snack_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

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
    connect(close_, &QToolButton::clicked, this, &SnackBar::hideShown);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &SnackBar::hideShown);
    // The parent must not be null: it is watched so that eventFilter can re-place the bar on each
    // of its resizes.
    parent->installEventFilter(this);
    hide();
}

NoticeId SnackBar::showMessage(const QString& text, const QColor& background, int durationMs) {
    return enqueue(text, background, durationMs, true);
}

NoticeId SnackBar::showNotice(const QString& text, int durationMs) {
    return enqueue(text, QColor(0x32, 0x32, 0x32), durationMs, false);
}

NoticeId SnackBar::enqueue(const QString& text, const QColor& background, int durationMs, bool action) {
    // Pre-increment makes the first id 1, so 0 stays free to mean none.
    const NoticeId id = ++lastId_;
    waiting_.push_back({id, text, background, durationMs, action});
    showNext();
    return id;
}

void SnackBar::hideNotice(NoticeId id) {
    if (id == 0) return;
    if (shown_ && shown_->id == id) {
        hideShown();
        return;
    }
    std::erase_if(waiting_, [id](const Notice& n) { return n.id == id; });
}

void SnackBar::hideShown() {
    if (!shown_) return;
    timer_.stop();
    // Cleared before showNext, which does nothing while a notice is shown.
    shown_.reset();
    showNext();
    if (!shown_) hide();
}

void SnackBar::showNext() {
    if (shown_ || waiting_.empty()) return;
    shown_ = waiting_.front();
    waiting_.pop_front();
    present(*shown_);
}

bool SnackBar::hasAction() const { return !close_->isHidden(); }

void SnackBar::present(const Notice& notice) {
    background_ = notice.background;
    close_->setVisible(notice.action);
    label_->setText(notice.text);
    setStyleSheet(QStringLiteral("#snackBar { background: %1; border-radius: 4px; }"
                                 "#snackBar QLabel, #snackBarAction { color: white; font-size: 14px; }")
                      .arg(notice.background.name()));
    place();
    show();
    raise();
    // A notice's time starts when it shows, not while it waits.
    timer_.start(notice.durationMs);
}

QString SnackBar::text() const { return label_->text(); }

void SnackBar::place() {
    QWidget* p = parentWidget();
    const int margin = 12;
    // At least 120 px wide even in a narrow parent; a 400 px parent gives 400 − 24 = 376.
    const int w = qMax(120, p->width() - 2 * margin);
    // The word-wrapped label's height for this width is used where it is positive, else the size
    // hint's height.
    const int h = heightForWidth(w) > 0 ? heightForWidth(w) : sizeHint().height();
    setGeometry(margin, p->height() - h - margin, w, h);
}

bool SnackBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && !isHidden()) place();
    // Returning false lets the parent still handle its own resize.
    return false;
}

}  // namespace korvath

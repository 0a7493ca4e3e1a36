/*
 * Switches a stacked widget between a busy face, a failure face with a retry button, and the
 * content a request brings. begin starts a request and returns a new ticket. showContent and
 * showFailure act only when isCurrent accepts their ticket, so a result for another ticket is not
 * shown. The area holds the content and removes it at the next begin or the next content.
 */
#include "widgets/request_area.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/mnemonic_text.h"

namespace korvath {

RequestArea::RequestArea(QWidget* parent) : QStackedWidget(parent) {
    setObjectName("requestArea");

    progress_ = new QWidget(this);
    progress_->setObjectName("progressFace");
    auto* pc = new QVBoxLayout(progress_);
    auto* bar = new QProgressBar(progress_);
    bar->setObjectName("progressIndicator");
    bar->setRange(0, 0);  // busy
    bar->setTextVisible(false);
    bar->setFixedWidth(120);
    pc->addStretch(1);
    pc->addWidget(bar, 0, Qt::AlignHCenter);
    pc->addStretch(1);
    addWidget(progress_);

    failure_ = new QWidget(this);
    failure_->setObjectName("failureFace");
    auto* fc = new QVBoxLayout(failure_);
    failureLabel_ = new QLabel(failure_);
    failureLabel_->setObjectName("failureText");
    failureLabel_->setTextFormat(Qt::PlainText);
    failureLabel_->setAlignment(Qt::AlignCenter);
    retry_ = new QPushButton(failure_);
    retry_->setObjectName("retryButton");
    fc->addStretch(1);
    fc->addWidget(failureLabel_, 0, Qt::AlignHCenter);
    fc->addWidget(retry_, 0, Qt::AlignHCenter);
    fc->addStretch(1);
    addWidget(failure_);
    connect(retry_, &QPushButton::clicked, this, &RequestArea::retryRequested);

    setCurrentWidget(progress_);
}

int RequestArea::begin() {
    // A focused control of the face that goes (the failure's button that was just pressed)
    // would hand the keyboard focus to the next control of the window, and a page that scrolls
    // would jump to it: the focus stays in the area.
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus)) setFocus();
    setCurrentWidget(progress_);
    if (content_) {  // what an earlier request brought goes
        removeWidget(content_);
        content_->deleteLater();
        content_ = nullptr;
    }
    // ticket_ is incremented at each begin, so each request gets a number differing from the one
    // before.
    return ++ticket_;
}

bool RequestArea::showContent(int ticket, QWidget* content) {
    if (!isCurrent(ticket)) {
        // Content for a ticket that is not current is deleted here, so the caller gives up the
        // widget in either case.
        delete content;
        return false;
    }
    if (content_) {
        removeWidget(content_);
        // deleteLater defers the deletion to the event loop, so the old widget outlives any event
        // or signal running through it at this moment.
        content_->deleteLater();
    }
    content_ = content;
    addWidget(content_);
    setCurrentWidget(content_);
    return true;
}

bool RequestArea::showFailure(int ticket, const QString& message, const QString& retryLabel) {
    if (!isCurrent(ticket)) return false;
    failureLabel_->setText(message);
    // The label is escaped, so an ampersand in it shows as written and creates no shortcut.
    retry_->setText(literalAmpersands(retryLabel));
    setCurrentWidget(failure_);
    return true;
}

RequestArea::Face RequestArea::face() const {
    if (currentWidget() == progress_) return Face::Progress;
    if (currentWidget() == failure_) return Face::Failure;
    // Any current widget other than the two fixed faces counts as the content.
    return Face::Content;
}

QString RequestArea::failureText() const { return failureLabel_->text(); }

}  // namespace korvath

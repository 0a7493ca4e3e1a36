/*
 * Runs the recommended videos page against the content server. The constructor asks for the page
 * count and queues the first list load, and every change of `page` reloads the list. Each request
 * carries a ticket, and a reply that is no longer the newest is dropped, so a slow reply cannot
 * overwrite a newer one. showCountFailure runs after every state change of either request, because
 * whether the count's failure row shows depends on both.
 */
#include "pages/ui/videopage.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/localization.h"
#include "app/settings.h"
#include "calculator/log_text.h"
#include "exchange/content_server.h"
#include "exchange/ui/content_server_client.h"
#include "exchange/ui/http_client.h"
#include "pages/ui/video_card.h"
#include "widgets/grid_list_layout.h"
#include "widgets/pager.h"
#include "widgets/request_area.h"
#include "widgets/drag_scroll.h"
#include "widgets/mnemonic_text.h"

namespace korvath {

namespace {

// Passed to the grid layout as the width of each card's item.
constexpr int kVideoItemWidth = 320;

}  // namespace

void fetchDVideoList(HttpClient& client, int page, QObject* context, std::function<void(const DVideoListReply&)> done) {
    // The server address is read from the settings on every call, so a changed setting applies to
    // the next request.
    const ContentServerClient server(&client, AppSettings::contentServer());
    server.get(dvideoListTarget(page), kContentListReplyLimit, context, [done = std::move(done)](const ContentReply& reply) {
        // A non-empty failure becomes a reply that carries only its error text, so `done` runs
        // once in either case.
        if (const QString failure = reply.failure(); !failure.isEmpty()) {
            DVideoListReply failed;
            failed.error = failure.toStdString();
            done(failed);
            return;
        }
        // reply.text is dereferenced only when there was no failure. readDVideoList then judges
        // the status and the text.
        done(readDVideoList(reply.status, *reply.text));
    });
}

VideoPage::VideoPage(Navigator* nav, QWidget* parent)
    : SidePage(txkey("Recommended Video"), nav, parent), urlOpener(systemUrlOpener()), http_(new HttpClient(this)) {
    setObjectName("VideoPage");
    body()->setContentsMargins(0, 0, 0, 0);
    body()->setSpacing(0);

    // The pager is given the page's own `page` and `pagecount`. The list reloads on each change of
    // `page`, as connected below.
    pager_ = new Pager(page, pagecount, 200, this);
    body()->addWidget(pager_);

    countFailure_ = new QWidget(this);
    countFailure_->setObjectName("pageCountFailure");
    auto* row = new QHBoxLayout(countFailure_);
    auto* label = new QLabel(tx("Failed to load"), countFailure_);
    label->setTextFormat(Qt::PlainText);
    countRetry_ = new QPushButton(literalAmpersands(tx("Try again")), countFailure_);
    countRetry_->setObjectName("pageCountRetry");
    row->addStretch(1);
    row->addWidget(label);
    row->addWidget(countRetry_);
    row->addStretch(1);
    // The row starts hidden. After that, only showCountFailure sets its visibility.
    countFailure_->hide();
    body()->addWidget(countFailure_);
    connect(countRetry_, &QPushButton::clicked, this, &VideoPage::fetchpagenum);

    listArea_ = new RequestArea(this);
    listArea_->setObjectName("videoList");
    body()->addWidget(listArea_, 1);
    // The list's failure is the page's one message: asking again there asks for a failed count too.
    connect(listArea_, &RequestArea::retryRequested, this, [this] {
        if (countFailed_) fetchpagenum();
        loadList();
    });
    connect(&page, &ObservableInt::changed, this, &VideoPage::loadList);

    // Opening the page asks for the count, then draws the list of page 1.
    fetchpagenum();
    // Queuing the first list load means it runs after the constructor has returned, once the event
    // loop turns.
    QMetaObject::invokeMethod(this, &VideoPage::loadList, Qt::QueuedConnection);
}

void VideoPage::fetchpagenum() {
    // Raising the ticket makes every earlier count reply stale. Clearing countFailed_ hides the
    // failure row while the count is asked for again.
    const int ticket = ++countTicket_;
    countFailed_ = false;
    showCountFailure();
    const ContentServerClient server(http_, AppSettings::contentServer());
    server.get(pagenumTarget(), kContentListReplyLimit, this, [this, ticket](const ContentReply& reply) {
        if (ticket != countTicket_) return;
        QString failure = reply.failure();
        PageNumReply read;
        if (failure.isEmpty()) {
            read = readPageNum(reply.status, *reply.text);
            // A reply that arrives but cannot be read counts as a failure too, with the reader's
            // error as its text.
            if (!read.ok) failure = QString::fromStdString(read.error);
        }
        if (!failure.isEmpty()) {
            qWarning().noquote() << "Video page count:" << QString::fromStdString(escapeForLog(failure.toStdString()));
            countFailed_ = true;
            showCountFailure();
            return;
        }
        // A read reply without a count leaves pagecount as it was. Otherwise, shownPageCount turns
        // the server's count into the value the pager gets.
        if (read.pagecount) pagecount.setValue(shownPageCount(*read.pagecount));
    });
}

void VideoPage::showCountFailure() {
    // A failed list already says so, and one that is still loading may yet say so.
    countFailure_->setVisible(countFailed_ && listArea_->face() == RequestArea::Face::Content);
}

void VideoPage::loadList() {
    // begin() opens a new request in the list area and returns its ticket. showCountFailure runs
    // right after, so the count row follows whatever face begin() leaves.
    const int ticket = listArea_->begin();
    showCountFailure();
    fetchDVideoList(*http_, page.value(), this, [this, ticket](const DVideoListReply& reply) {
        if (!listArea_->isCurrent(ticket)) return;  // a newer page was asked for
        if (!reply.ok()) {
            qWarning().noquote() << "Videos:" << QString::fromStdString(escapeForLog(reply.error));
            listArea_->showFailure(ticket, tx("Failed to load"), tx("Try again"));
            showCountFailure();
            return;
        }
        // A new scroll area and grid are built for every loaded page. The grid scrolls only
        // vertically.
        auto* scroll = new QScrollArea();
        new DragScroll(scroll);
        scroll->setObjectName("videoScroll");
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* grid = new QWidget();
        grid->setObjectName("videoGrid");
        auto* layout = new GridListLayout(kVideoItemWidth, 1, grid);
        VideoCardActions actions;
        // urlOpener is read when a button is clicked, not when the card is built, so replacing it
        // also affects cards already shown.
        actions.openLink = [this](const QString& link) { openWebLink(urlOpener, link); };
        // reply.videos is dereferenced only after reply.ok(). Every card loads its cover through
        // the page's one HttpClient.
        for (const DVideo& v : *reply.videos) layout->addWidget(new VideoCard(v, http_, actions, grid));
        scroll->setWidget(grid);
        listArea_->showContent(ticket, scroll);
        showCountFailure();
    });
}

}  // namespace korvath

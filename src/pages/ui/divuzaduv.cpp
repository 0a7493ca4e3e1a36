/*
 * Builds the page from a drag-scrolled column holding a character filter and two request areas,
 * each with a pager under it. Every change of filter goes through requestRedraw, which lets the
 * state writes happen at once but queues a single redraw. That redraw brings the combo box in line
 * with the state and reloads both lists. A change of page number, or a retry, reloads only its own
 * list. Each load takes a ticket from its area and fetches one page from the content server, and
 * only the reply to the newest ticket is shown. The cards' buttons call back into the page through
 * actions_.
 */
#include "pages/ui/divuzaduv.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/localization.h"
#include "app/settings.h"
#include "calculator/log_text.h"
#include "data/character_table.h"
#include "exchange/content_server.h"
#include "exchange/share_link.h"
#include "exchange/ui/content_server_client.h"
#include "exchange/ui/http_client.h"
#include "widgets/clipboard_text.h"
#include "widgets/pager.h"
#include "widgets/request_area.h"
#include "widgets/snack_bar.h"
#include "widgets/focus_wheel.h"
#include "widgets/drag_scroll.h"

namespace korvath {

namespace {

// The title is set as plain text so a translated string is never read as rich text; it is bold and
// has a little more room above than below.
QLabel* heading(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setContentsMargins(8, 8, 8, 4);
    return l;
}

}  // namespace

DivuzAduvPage::DivuzAduvPage(Navigator* nav, QWidget* parent)
    : SidePage(txkey("Divuz Aduv"), nav, parent), urlOpener(systemUrlOpener()), http_(new HttpClient(this)) {
    setObjectName("DivuzAduvPage");
    // The cards keep copies of these callbacks and they capture this, so the buttons act on this
    // page. They are set before the first load is queued at the end of the constructor.
    actions_.copyPanel = [this](const DBuild& r) { copyPanel(r); };
    actions_.openPanelLink = [this](const DBuild& r) { openPanelLink(r); };

    auto* scroll = new QScrollArea(this);
    new DragScroll(scroll);
    scroll->setObjectName("divuzScroll");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Zero margins let the scroll area fill the whole body of the side page.
    body()->setContentsMargins(0, 0, 0, 0);
    body()->addWidget(scroll);
    auto* content = new QWidget();
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Row 1: the filter, "ALL" and then every character in table order.
    auto* filterRow = new QWidget(content);
    filterRow->setFixedHeight(40);
    auto* filterLayout = new QHBoxLayout(filterRow);
    filterLayout->setContentsMargins(0, 0, 0, 0);
    filter_ = new FocusWheel<QComboBox>(filterRow);
    filter_->setObjectName("characterFilter");
    // The item's data is kAllCharacters, the same value that selectedcharacter starts with, so
    // redraw's findData finds this entry at first.
    filter_->addItem(tx("ALL"), QString::fromUtf8(kAllCharacters.data(), kAllCharacters.size()));
    for (const CharacterInfo& c : charactertable) {
        const QString key = QString::fromUtf8(c.key.data(), static_cast<qsizetype>(c.key.size()));
        // The shown text is translated, but the data stays the raw key, and the handler is given
        // the data.
        filter_->addItem(tx(key), key);
    }
    filterLayout->addStretch(1);
    filterLayout->addWidget(filter_);
    filterLayout->addStretch(1);
    // Choosing an entry, also the one shown, runs the handler; a dismissed list runs nothing.
    connect(filter_, &QComboBox::activated, this,
            [this](int index) { onSelectedcharacterSelected(filter_->itemData(index).toString().toStdString()); });
    column->addWidget(filterRow);

    column->addWidget(heading(tx("See verified builds"), content));
    verifiedArea_ = new RequestArea(content);
    verifiedArea_->setObjectName("verifiedArea");
    // The area is fixed at the strip's height plus its horizontal scroll bar, so the column does
    // not jump while a list loads or fails.
    verifiedArea_->setFixedHeight(stripAreaHeight(kVerifiedStripHeight));
    column->addWidget(verifiedArea_);
    verifiedPager_ = new Pager(vpage, vpagecount, 320, content);
    verifiedPager_->setObjectName("verifiedPager");
    column->addWidget(verifiedPager_);

    column->addWidget(heading(tx("See how everyone builds their characters"), content));
    allArea_ = new RequestArea(content);
    allArea_->setObjectName("allArea");
    allArea_->setFixedHeight(stripAreaHeight(kPanelStripHeight));
    column->addWidget(allArea_);
    allPager_ = new Pager(page, pagecount, 320, content);
    allPager_->setObjectName("allPager");
    column->addWidget(allPager_);
    column->addStretch(1);
    scroll->setWidget(content);

    // A pager moves its own list only.
    connect(&vpage, &ObservableInt::changed, this, &DivuzAduvPage::loadVerified);
    connect(&page, &ObservableInt::changed, this, &DivuzAduvPage::loadAll);
    // A retry asks again for the same page number under the current filter.
    connect(verifiedArea_, &RequestArea::retryRequested, this, &DivuzAduvPage::loadVerified);
    connect(allArea_, &RequestArea::retryRequested, this, &DivuzAduvPage::loadAll);

    snackBar_ = new SnackBar(this);
    requestRedraw();  // the first drawing asks for both lists
}

void DivuzAduvPage::onSelectedcharacterSelected(const std::string& value) {
    // The page numbers are not reset here, so both lists ask for their current page under the new
    // filter.
    requestRedraw([this, value] { selectedcharacter = value; });
}

void DivuzAduvPage::requestRedraw(std::function<void()> fn) {
    if (fn) fn();
    // fn has already run, so every call's state write applies. Only the first call schedules a
    // redraw: three calls in one turn give three writes and one redraw.
    if (redrawPending_) return;
    redrawPending_ = true;
    // The queued call checks the flag again because flushRedraw may already have drawn. In that
    // case it does nothing.
    QMetaObject::invokeMethod(this, [this] { if (redrawPending_) redraw(); }, Qt::QueuedConnection);
}

void DivuzAduvPage::flushRedraw() {
    if (redrawPending_) redraw();
}

void DivuzAduvPage::redraw() {
    // The flag is cleared first, so a requestRedraw made during the loads below queues a fresh
    // redraw.
    redrawPending_ = false;
    const int index = filter_->findData(QString::fromStdString(selectedcharacter));
    // This keeps the combo box in line with state that was written in code. setCurrentIndex does
    // not emit activated, so this does not run the handler again. A value not in the list (index
    // -1) leaves the box as it is, but the requests still use the stored value.
    if (index >= 0 && filter_->currentIndex() != index) filter_->setCurrentIndex(index);
    loadVerified();
    loadAll();
}

void DivuzAduvPage::loadVerified() {
    load(verifiedArea_, &DivuzAduvPage::fetchvPanelList, vpage, vpagecount, true);
}

void DivuzAduvPage::loadAll() { load(allArea_, &DivuzAduvPage::fetchPanelList, page, pagecount, false); }

void DivuzAduvPage::load(RequestArea* area, Fetch fetchList, ObservableInt& pageNumber, ObservableInt& count,
                         bool verified) {
    // A newer begin on the same area makes this ticket stale.
    const int ticket = area->begin();
    (this->*fetchList)(pageNumber.value(), selectedcharacter,
                       [this, area, ticket, &count, verified](const PanelListReply& reply) {
                           // Only the newest request of a list stores its count and shows its builds.
                           if (!area->isCurrent(ticket)) return;
                           // The count is stored whenever the reply carries one, even if the
                           // builds could not be read.
                           if (reply.pagecount) count.setValue(shownPageCount(*reply.pagecount));
                           if (reply.ok()) {
                               area->showContent(ticket, verified ? buildvPanelStrip(*reply.builds, actions_)
                                                                  : buildPanelStrip(*reply.builds, actions_));
                               return;
                           }
                           // The error text is escaped before it is logged.
                           qWarning().noquote() << (verified ? "Verified builds:" : "Shared builds:")
                                                << QString::fromStdString(escapeForLog(reply.error));
                           // The area's retry button emits retryRequested, which is connected back
                           // to this same list's load.
                           area->showFailure(ticket, tx("Failed to load"), tx("Try again"));
                       });
}

void DivuzAduvPage::fetchPanelList(int pageNumber, const std::string& character,
                                   std::function<void(const PanelListReply&)> done) {
    fetch(panelListTarget(pageNumber, character), std::move(done));
}

void DivuzAduvPage::fetchvPanelList(int pageNumber, const std::string& character,
                                    std::function<void(const PanelListReply&)> done) {
    fetch(vpanelListTarget(pageNumber, character), std::move(done));
}

void DivuzAduvPage::fetch(const std::string& target, std::function<void(const PanelListReply&)> done) {
    // A client is made for each request from the current setting, so a changed server address
    // takes effect on the next load.
    const ContentServerClient server(http_, AppSettings::contentServer());
    server.get(target, kContentListReplyLimit, this, [done = std::move(done)](const ContentReply& reply) {
        // A transport failure becomes a reply with only its error set. Otherwise the status and
        // body go to readPanelList, which decides whether the reply is ok.
        if (const QString failure = reply.failure(); !failure.isEmpty()) {
            PanelListReply failed;
            failed.error = failure.toStdString();
            done(failed);
            return;
        }
        done(readPanelList(reply.status, *reply.text));
    });
}

void DivuzAduvPage::copyPanel(const DBuild& record) {
    // The stored text exactly as the server keeps it; a failed write shows nothing.
    if (writeClipboardText(QString::fromStdString(record.buildinfo))) snackBar_->showNotice(tx("Copied to your clipboard !"));
}

QString DivuzAduvPage::panelLink(const DBuild& record) {
    // The link is the translated share page key for the configured website, followed by the
    // build's share id.
    return tx(QString::fromStdString(sharePageKey(AppSettings::website().toStdString()))) +
           QString::fromStdString(shareLinkId(record.id));
}

// Going through urlOpener lets a test that replaces it see the link instead of opening a browser.
void DivuzAduvPage::openPanelLink(const DBuild& record) { openWebLink(urlOpener, panelLink(record)); }

}  // namespace korvath

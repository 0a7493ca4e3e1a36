#include "pages/ui/websitepage.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "app/localization.h"
#include "app/settings.h"
#include "exchange/ui/http_client.h"
#include "pages/ui/network_picture.h"
#include "widgets/mnemonic_text.h"

namespace korvath {

WebsitePage::WebsitePage(Navigator* nav, QWidget* parent)
    : SidePage(txkey("Tiravel toolbox"), nav, parent), urlOpener(systemUrlOpener()), http_(new HttpClient(this)) {
    setObjectName("WebsitePage");
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("siteTabs");
    body()->setContentsMargins(0, 0, 0, 0);
    body()->addWidget(tabs_);
    // The wiki's name is a setting; without it the button shows the wiki's host.
    const QString wikiName = AppSettings::wikiName();
    addTab(tx("Tiravel Wiki"), AppSettings::wikiPicture(),
           wikiName.isEmpty() ? QUrl(AppSettings::wikiSite()).host() : wikiName, AppSettings::wikiSite(),
           &WebsitePage::openWikiSite);
    addTab(tx("Wish Counter"), AppSettings::wishCounterPicture(), QUrl(AppSettings::wishCounterSite()).host(),
           AppSettings::wishCounterSite(), &WebsitePage::openWishCounterSite);
    addTab(tx("Abyss Statistics"), AppSettings::abyssStatsPicture(), tx("Abyss Statistics Site"),
           AppSettings::abyssStatsSite(), &WebsitePage::openAbyssStatisticsSite);
    tabs_->setCurrentIndex(0);
    sizePictures();
}

WebsitePage::~WebsitePage() {
    // The pictures go with the page's children; nothing may size them while they go.
    for (NetworkPicture*& p : pictures_) {
        if (p) p->disconnect(this);
        p = nullptr;
    }
}

void WebsitePage::addTab(const QString& label, const QString& picture, const QString& caption, const QString& site,
                         void (WebsitePage::*open)()) {
    const int index = tabs_->count();
    auto* content = new QWidget(tabs_);
    auto* column = new QVBoxLayout(content);
    column->addStretch(1);
    // While the picture loads, and when it cannot be fetched, its place stays empty.
    auto* pic = new NetworkPicture(http_, false, content);
    pic->setObjectName(QStringLiteral("sitePicture%1").arg(index + 1));
    pic->load(picture);
    column->addWidget(pic, 0, Qt::AlignHCenter);
    auto* button = new QPushButton(literalAmpersands(caption), content);
    button->setObjectName(QStringLiteral("siteButton%1").arg(index + 1));
    QFont f = button->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.6);
    button->setFont(f);
    column->addWidget(button, 0, Qt::AlignHCenter);
    // A site whose address is not set (or is no web address) offers no button to open it.
    button->setVisible(AppSettings::isWebAddress(site));
    column->addStretch(1);
    connect(button, &QPushButton::clicked, this, open);
    connect(pic, &NetworkPicture::stateChanged, this, &WebsitePage::sizePictures);
    buttons_[index] = button;
    pictures_[index] = pic;
    tabs_->addTab(content, literalAmpersands(label));
}

void WebsitePage::sizePictures() {
    // Tab 1's picture is the window's height less 100 wide, the others half the height; none
    // is wider than the page, so that a picture never holds the window wide.
    const QWidget* w = window();
    const int h = w ? w->height() : height();
    const int room = qMax(0, width() - 24);
    for (int i = 0; i < 3; ++i) {
        if (!pictures_[i]) continue;
        const int pw = qMin(pictureWidth(i, h), room);
        pictures_[i]->setDisplayWidth(pw);
        pictures_[i]->setFixedSize(pw, pictures_[i]->heightForWidth(pw));
    }
}

int WebsitePage::pictureWidth(int tab, int windowHeight) {
    return qMax(0, tab == 0 ? windowHeight - 100 : windowHeight / 2);
}

void WebsitePage::resizeEvent(QResizeEvent* event) {
    SidePage::resizeEvent(event);
    sizePictures();
}

void WebsitePage::openWikiSite() { openWebLink(urlOpener, AppSettings::wikiSite()); }
void WebsitePage::openWishCounterSite() { openWebLink(urlOpener, AppSettings::wishCounterSite()); }
void WebsitePage::openAbyssStatisticsSite() { openWebLink(urlOpener, AppSettings::abyssStatsSite()); }

}  // namespace korvath

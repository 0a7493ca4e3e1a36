/*
 * Builds the links page: a tab widget with one SiteTab per site, where each tab's picture address,
 * caption and button target come from the settings. addTab stores each tab in siteTabs_ under its
 * index, and both the accessors and the picture-width rule use that index.
 */
#include "pages/ui/websitepage.h"

#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "app/localization.h"
#include "app/settings.h"
#include "exchange/ui/http_client.h"
#include "pages/ui/network_picture.h"
#include "pages/ui/site_tab.h"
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
           wikiName.isEmpty() ? QUrl(AppSettings::wikiSite()).host() : wikiName, &WebsitePage::openWikiSite);
    addTab(tx("Wish Counter"), AppSettings::wishCounterPicture(), QUrl(AppSettings::wishCounterSite()).host(),
           &WebsitePage::openWishCounterSite);
    addTab(tx("Abyss Statistics"), AppSettings::abyssStatsPicture(), tx("Abyss Statistics Site"),
           &WebsitePage::openAbyssStatisticsSite);
    tabs_->setCurrentIndex(0);
}

void WebsitePage::addTab(const QString& label, const QString& picture, const QString& caption,
                         void (WebsitePage::*open)()) {
    // The index is the tab count before adding, so the tabs get 0, 1 and 2 in call order, which
    // matches pictureWidth's rule.
    const int index = tabs_->count();
    // Every tab shows its button, also when its site is not set; a caption that the site's
    // address would have given is then the tab's label.
    auto* tab = new SiteTab(http_, picture, caption.isEmpty() ? label : caption,
                            [index](int windowHeight) { return pictureWidth(index, windowHeight); }, tabs_);
    // Object names count from 1, so tab 0's picture is sitePicture1.
    tab->picture()->setObjectName(QStringLiteral("sitePicture%1").arg(index + 1));
    tab->button()->setObjectName(QStringLiteral("siteButton%1").arg(index + 1));
    connect(tab->button(), &QPushButton::clicked, this, open);
    siteTabs_[index] = tab;
    tabs_->addTab(tab, literalAmpersands(label));
}

int WebsitePage::pictureWidth(int tab, int windowHeight) {
    // For example, a window 700 high gives 600 on the first tab and 350 on the others. A window
    // under 100 high gives 0 on the first tab.
    return qMax(0, tab == 0 ? windowHeight - 100 : windowHeight / 2);
}

// tab must be 0 to 2, and that tab must already have been added.
QPushButton* WebsitePage::siteButton(int tab) const { return siteTabs_[tab]->button(); }
NetworkPicture* WebsitePage::picture(int tab) const { return siteTabs_[tab]->picture(); }

// Each site's address is read from the settings at click time, so a changed setting applies
// without rebuilding the page.
void WebsitePage::openWikiSite() { openWebLink(urlOpener, AppSettings::wikiSite()); }
void WebsitePage::openWishCounterSite() { openWebLink(urlOpener, AppSettings::wishCounterSite()); }
void WebsitePage::openAbyssStatisticsSite() { openWebLink(urlOpener, AppSettings::abyssStatsSite()); }

}  // namespace korvath

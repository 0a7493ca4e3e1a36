#pragma once
// The links page: three outside community sites of the game, one per tab, each with a
// picture fetched from the network and a button that opens the site in the browser.
#include "pages/ui/side_page.h"
#include "widgets/link_opener.h"

class QPushButton;
class QTabWidget;

namespace korvath {

class HttpClient;
class NetworkPicture;
class SiteTab;

class WebsitePage : public SidePage {
    Q_OBJECT
public:
    explicit WebsitePage(Navigator* nav, QWidget* parent = nullptr);

    // The tabs' buttons: each opens its site's address (a setting), without asking first; an
    // address that is not set, or is no web address, opens nothing and shows nothing.
    void openWikiSite();
    void openWishCounterSite();
    void openAbyssStatisticsSite();

    // Opens web links; replaceable for tests.
    UrlOpener urlOpener;

    // The width of a tab's picture (tab 0 to 2) in a window of that height: the height less 100
    // on the first tab, half of it on the others, never below 0.
    static int pictureWidth(int tab, int windowHeight);

    QTabWidget* tabs() const { return tabs_; }
    QPushButton* siteButton(int tab) const;
    NetworkPicture* picture(int tab) const;

private:
    // One tab: its picture over a button that runs `open`.
    void addTab(const QString& label, const QString& picture, const QString& caption, void (WebsitePage::*open)());

    HttpClient* http_;
    QTabWidget* tabs_;
    SiteTab* siteTabs_[3] = {};
};

}  // namespace korvath

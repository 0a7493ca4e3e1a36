#pragma once
// The Divuz Aduv page: the builds that players shared on the content server, in two lists
// (verified builds and all builds), each with a pager of its own, under one character filter.
// Each list shows only the outcome of its newest request; a failed request says so and
// offers to ask again.
#include <QPointer>
#include <functional>
#include <string>

#include "pages/dbuild.h"
#include "pages/ui/build_card.h"
#include "pages/ui/side_page.h"
#include "widgets/link_opener.h"
#include "widgets/observable_int.h"

class QComboBox;

namespace korvath {

class HttpClient;
class Pager;
class RequestArea;
class SnackBar;

class DivuzAduvPage : public SidePage {
    Q_OBJECT
public:
    explicit DivuzAduvPage(Navigator* nav, QWidget* parent = nullptr);

    // The page's state: the character filter ("ALL" or a character key), the page numbers and
    // the page counts of both lists.
    std::string selectedcharacter{kAllCharacters};
    ObservableInt pagecount{1};
    ObservableInt vpagecount{1};
    ObservableInt page{1};
    ObservableInt vpage{1};

    // The filter's change handler: stores the value (also the one already stored) and draws
    // the page anew, so that both lists ask again.
    void onSelectedcharacterSelected(const std::string& value);

    // Runs fn (it writes the state), then draws the page anew on the next turn of the event
    // loop; requests before it coalesce. flushRedraw() draws a pending one now.
    void requestRedraw(std::function<void()> fn = {});
    void flushRedraw();

    // One page of all builds / verified builds under a filter; `done` gets the reply read.
    void fetchPanelList(int pageNumber, const std::string& character, std::function<void(const PanelListReply&)> done);
    void fetchvPanelList(int pageNumber, const std::string& character, std::function<void(const PanelListReply&)> done);

    // The cards' buttons.
    void copyPanel(const DBuild& record);
    void openPanelLink(const DBuild& record);
    // The link that "Open Link" opens for a record.
    static QString panelLink(const DBuild& record);

    // Opens web links; replaceable for tests.
    UrlOpener urlOpener;

    HttpClient* httpClient() const { return http_; }
    QComboBox* filter() const { return filter_; }
    RequestArea* verifiedArea() const { return verifiedArea_; }
    RequestArea* allArea() const { return allArea_; }
    Pager* verifiedPager() const { return verifiedPager_; }
    Pager* allPager() const { return allPager_; }
    SnackBar* snackBar() const { return snackBar_; }

private:
    void redraw();
    void loadVerified();
    void loadAll();
    using Fetch = void (DivuzAduvPage::*)(int, const std::string&, std::function<void(const PanelListReply&)>);
    void load(RequestArea* area, Fetch fetch, ObservableInt& pageNumber, ObservableInt& count, bool verified);
    void fetch(const std::string& target, std::function<void(const PanelListReply&)> done);

    HttpClient* http_;
    QComboBox* filter_;
    RequestArea* verifiedArea_;
    RequestArea* allArea_;
    Pager* verifiedPager_;
    Pager* allPager_;
    SnackBar* snackBar_;
    PanelCardActions actions_;
    bool redrawPending_ = false;
};

}  // namespace korvath

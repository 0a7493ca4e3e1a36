#pragma once
// The recommended videos page: the videos of the content server, 24 a page and newest first,
// as a grid of cards under a pager. The page count is asked for once when the page opens; the
// list asks again at every move of the pager and shows only the newest request's outcome. A
// failure says so once, with a button that asks again: a failed list in the list area (its
// button also asks again for a count that failed), a failed count beside a list that loaded
// beside the pager.
#include <functional>

#include "pages/dvideo.h"
#include "pages/ui/side_page.h"
#include "widgets/link_opener.h"
#include "widgets/observable_int.h"

class QLabel;
class QPushButton;
class QObject;

namespace korvath {

class HttpClient;
class Pager;
class RequestArea;

// One page of recommended videos; `done` gets the reply read (unless `context` is gone).
void fetchDVideoList(HttpClient& client, int page, QObject* context, std::function<void(const DVideoListReply&)> done);

class VideoPage : public SidePage {
    Q_OBJECT
public:
    explicit VideoPage(Navigator* nav, QWidget* parent = nullptr);

    // The page's state: the page shown and the number of pages.
    ObservableInt page{1};
    ObservableInt pagecount{1};

    // Asks for the number of pages and stores it in `pagecount`.
    void fetchpagenum();

    // Opens web links; replaceable for tests.
    UrlOpener urlOpener;

    HttpClient* httpClient() const { return http_; }
    Pager* pager() const { return pager_; }
    RequestArea* listArea() const { return listArea_; }
    // Shown when the page count could not be read and the list has loaded, with a button that
    // asks again.
    QWidget* pageCountFailure() const { return countFailure_; }
    QPushButton* pageCountRetry() const { return countRetry_; }

private:
    void loadList();
    // Shows the count's failure only where no other message says that the page failed.
    void showCountFailure();

    HttpClient* http_;
    Pager* pager_;
    RequestArea* listArea_;
    QWidget* countFailure_;
    QPushButton* countRetry_;
    int countTicket_ = 0;
    bool countFailed_ = false;
};

}  // namespace korvath

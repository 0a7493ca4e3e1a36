#pragma once
// Incoming app links: where they come from (a LinkSource) and what the page does with them
// (AppLinkHandler). Only an iOS-like source ever delivers links; the desktop uses NoLinkSource.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "calculator/page_state.h"

namespace korvath {

// The platform's app links.
class LinkSource {
public:
    using LinkCallback = std::function<void(const std::optional<std::string>&)>;
    using ErrorCallback = std::function<void(const std::string&)>;

    virtual ~LinkSource() = default;

    // Links are listened for only when this is true.
    virtual bool isIOS() const = 0;

    // Asks for the link that started the application. Answers once, now or later: onLink with
    // the link (nothing when there is none), or onError when the request itself fails.
    virtual void initialLink(LinkCallback onLink, ErrorCallback onError) = 0;

    // Listens to the links that arrive while the application runs; onError reports an error of
    // the stream, which goes on afterwards. Cancelling the returned subscription stops both.
    virtual Subscription subscribe(LinkCallback onLink, ErrorCallback onError) = 0;
};

// The desktop: app links exist only on iOS, so nothing is ever delivered.
class NoLinkSource : public LinkSource {
public:
    bool isIOS() const override { return false; }
    void initialLink(LinkCallback, ErrorCallback) override {}
    Subscription subscribe(LinkCallback, ErrorCallback) override { return Subscription{[] {}}; }
};

// What the link handling needs from the calculator page.
class AppLinkHost {
public:
    virtual ~AppLinkHost() = default;

    // The page state (`uid` and `linksubscription` are written here).
    virtual MyHomePageState& state() = 0;
    // Closes every page and dialog above the calculator page (an open drawer too).
    virtual void popToCalculatorPage() = 0;
    // Pushes the companion-settings page as a new full page.
    virtual void pushAppWidgetPage() = 0;
    // Opens the UID import dialog with the UID from state().uid, without waiting for it.
    virtual void showUidImportDialog() = 0;
};

// The page's app-link handling. Console lines go to qInfo.
class AppLinkHandler {
public:
    AppLinkHandler(AppLinkHost& host, LinkSource& source);
    ~AppLinkHandler();
    AppLinkHandler(const AppLinkHandler&) = delete;
    AppLinkHandler& operator=(const AppLinkHandler&) = delete;

    // On an iOS-like source: handles the link that started the application, then subscribes to
    // the stream of links and stores the subscription in `linksubscription`. Does nothing on
    // other sources, and nothing when called a second time.
    void initUniLinks();

    // Dispatches one link: the companion link opens the companion-settings page, an import
    // link with a uid opens the UID import; anything else is only logged.
    void handleUniLink(const std::optional<std::string>& link);

    void openAppWidgetPage();
    // link: the lower-cased import link. Without a non-empty "uid" parameter nothing happens.
    void openAppImportUIDPage(const std::string& link);

    // Cancels `linksubscription` when there is one; a start-up link still on its way is then
    // dropped and no subscription is made afterwards.
    void dispose();

private:
    void subscribeToStream();
    void handleGuarded(const std::optional<std::string>& link);

    AppLinkHost& host_;
    LinkSource& source_;
    bool started_ = false;
    bool disposed_ = false;
    // Callbacks held by the source check this before touching the handler.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace korvath

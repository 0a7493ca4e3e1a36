/*
 * Connects the calculator page to the platform's app links. initUniLinks asks once for the
 * start-up link, handles it, and then subscribes to the stream, keeping the subscription in the
 * page state's linksubscription. Every callback given to the source holds a weak pointer to
 * alive_, and the link callbacks also check disposed_. A link that arrives after destruction or
 * dispose therefore does nothing. Each link passes through handleGuarded, which catches every
 * exception, and classifyLink decides which page opens.
 */
#include "calculator/ui/app_links_ui.h"

#include <QDebug>
#include <exception>

#include "calculator/app_links.h"
#include "calculator/log_text.h"

namespace korvath {

namespace {
void logLine(const std::string& line) { qInfo().noquote() << QString::fromStdString(line); }
}  // namespace

AppLinkHandler::AppLinkHandler(AppLinkHost& host, LinkSource& source) : host_(host), source_(source) {}

AppLinkHandler::~AppLinkHandler() = default;

void AppLinkHandler::initUniLinks() {
    // started_ is set before the request, so a second call returns even while the first answer is
    // still pending.
    if (!source_.isIOS() || started_ || disposed_) return;
    started_ = true;
    std::weak_ptr<int> alive = alive_;
    source_.initialLink(
        [this, alive](const std::optional<std::string>& link) {
            if (alive.expired() || disposed_) return;
            // A link that cannot be handled must not keep the later ones from being heard.
            handleGuarded(link);
            // The stream is subscribed only after the start-up answer has come, whether it brought
            // a link or an error.
            subscribeToStream();
        },
        [this, alive](const std::string&) {
            // The platform could not say which link started the app: there is none to handle.
            if (alive.expired() || disposed_) return;
            subscribeToStream();
        });
}

void AppLinkHandler::subscribeToStream() {
    // An existing subscription in the state is kept, so a second stream is never opened.
    if (host_.state().linksubscription) return;
    std::weak_ptr<int> alive = alive_;
    host_.state().linksubscription = source_.subscribe(
        [this, alive](const std::optional<std::string>& link) {
            if (alive.expired() || disposed_) return;
            handleGuarded(link);
        },
        [alive](const std::string& error) {
            // Stream errors are only logged, escaped. disposed_ is not checked here, so they are
            // logged after dispose as long as the handler exists.
            if (alive.expired()) return;
            logLine("got err: " + escapeForLog(error));
        });
}

void AppLinkHandler::handleGuarded(const std::optional<std::string>& link) {
    try {
        handleUniLink(link);
    } catch (const std::exception& e) {
        qWarning().noquote() << "Unhandled error while handling an app link:"
                             << QString::fromStdString(escapeForLog(e.what()));
    } catch (...) {
        qWarning().noquote() << "Unhandled error while handling an app link";
    }
}

void AppLinkHandler::handleUniLink(const std::optional<std::string>& link) {
    const LinkDecision d = classifyLink(link);
    // The console lines are logged before any action, also for links that lead to no action.
    for (const auto& line : d.consoleLines) logLine(line);
    switch (d.action) {
        case LinkAction::openAppWidgetPage: openAppWidgetPage(); break;
        case LinkAction::importUid: openAppImportUIDPage(d.link); break;
        case LinkAction::none:
        case LinkAction::noHandler: break;
    }
}

void AppLinkHandler::openAppWidgetPage() {
    host_.popToCalculatorPage();
    host_.pushAppWidgetPage();
}

void AppLinkHandler::openAppImportUIDPage(const std::string& link) {
    const auto uid = importUidFromLink(link);
    // Without a uid, neither the state nor the pages change.
    if (!uid) return;
    host_.state().uid = *uid;
    host_.popToCalculatorPage();
    host_.showUidImportDialog();
}

void AppLinkHandler::dispose() {
    disposed_ = true;
    auto& subscription = host_.state().linksubscription;
    if (subscription) {
        // The cancel function is moved out and the optional reset before cancel runs, so
        // linksubscription is already empty while cancelling.
        auto cancel = std::move(subscription->cancel);
        subscription.reset();
        if (cancel) cancel();
    }
}

}  // namespace korvath

/*
 * Tests for AppLinkHandler, which turns incoming link strings into page actions on an AppLinkHost
 * and reads links from a LinkSource. FakeHost records each page action as a string, in order, so a
 * test can compare the whole sequence. FakeIOSSource keeps the callbacks it is given, so a test
 * can answer the start-up link, push stream links and raise errors by hand, and it counts
 * subscriptions and cancels. ConsoleCapture sends Qt log messages into a vector while it is alive.
 * The tests cover this order: initUniLinks asks for the start-up link, the stream is subscribed
 * only after that answer or its error, and dispose cancels the subscription once.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculator/ui/app_links_ui.h"

using namespace korvath;

namespace {

// Host double. showUidImportDialog records the uid held in the page state at the moment of the
// call, so "uid:123" in the calls shows the uid was stored before the dialog was opened.
class FakeHost : public AppLinkHost {
public:
    MyHomePageState pageState;
    std::vector<std::string> calls;
    bool throwOnDialog = false;

    MyHomePageState& state() override { return pageState; }
    void popToCalculatorPage() override { calls.push_back("pop"); }
    void pushAppWidgetPage() override { calls.push_back("widget"); }
    void showUidImportDialog() override {
        calls.push_back("uid:" + pageState.uid);
        // Throws only after the call is recorded, so the call still shows up in the list when the
        // handler has to survive the exception.
        if (throwOnDialog) throw std::runtime_error("dialog failed");
    }
};

// An iOS-like source driven by the test.
class FakeIOSSource : public LinkSource {
public:
    // Held until answerInitial fires it, so a test decides when and whether the start-up link
    // arrives.
    LinkCallback pendingInitial;
    ErrorCallback pendingInitialError;
    LinkCallback stream;
    ErrorCallback streamError;
    int subscriptions = 0;
    int cancels = 0;

    bool isIOS() const override { return true; }
    void initialLink(LinkCallback onLink, ErrorCallback onError) override {
        pendingInitial = std::move(onLink);
        pendingInitialError = std::move(onError);
    }
    Subscription subscribe(LinkCallback onLink, ErrorCallback onError) override {
        ++subscriptions;
        stream = std::move(onLink);
        streamError = std::move(onError);
        // Cancelling clears both stream callbacks, so deliver after a cancel reaches nothing;
        // cancels counts how often the handler cancelled.
        return Subscription{[this] {
            ++cancels;
            stream = {};
            streamError = {};
        }};
    }
    // Must follow initialLink, since it calls the stored callback without checking it.
    void answerInitial(const std::optional<std::string>& link) { pendingInitial(link); }
    void deliver(const std::string& link) {
        // Does nothing while no subscription is live, which lets tests send links after dispose.
        if (stream) stream(link);
    }
};

// Collects what the Qt layer writes to the console.
std::vector<std::string>* g_lines = nullptr;
// Drops messages when no ConsoleCapture is active.
void collect(QtMsgType, const QMessageLogContext&, const QString& msg) {
    if (g_lines) g_lines->push_back(msg.toStdString());
}
struct ConsoleCapture {
    std::vector<std::string> lines;
    QtMessageHandler previous;
    // Installs collect and keeps the previous handler; the destructor puts that handler back and
    // detaches the vector.
    ConsoleCapture() : previous(qInstallMessageHandler(collect)) { g_lines = &lines; }
    ~ConsoleCapture() {
        qInstallMessageHandler(previous);
        g_lines = nullptr;
    }
};

}  // namespace

TEST(AppLinkHandler, DispatchesLinksToThePage) {
    struct Case {
        std::string link;
        std::vector<std::string> calls;
        std::string uid;
    };
    // Each row is a link, the host calls it must cause and the uid left in the page state. The
    // rows show that matching ignores the letter case of the widget link, rejects it when a query
    // is attached, accepts the "importer" path, and decodes percent escapes before the digit
    // check, so "%38%30%30" is stored as "800".
    const Case cases[] = {
        {"ZIREVEVIZAR://WIDGET/OPEN", {"pop", "widget"}, ""},
        {"zirevevizar://widget/open?x=1", {}, ""},
        {"nimbusden://app/import?uid=123456789", {"pop", "uid:123456789"}, "123456789"},
        {"nimbusden://app/importer?uid=1", {"pop", "uid:1"}, "1"},
        {"nimbusden://app/import?uid=", {}, ""},
        {"nimbusden://app/import?uid=%38%30%30", {"pop", "uid:800"}, "800"},
        // A UID that is not 1 to 10 digits is never stored and opens nothing.
        {"nimbusden://app/import?uid=..%2f..%2fx", {}, ""},
        {"nimbusden://app/import?uid=12345678901", {}, ""},
        {"", {}, ""},
    };
    // A fresh host and handler per row, so calls and the uid never carry over between rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        FakeHost host;
        NoLinkSource source;
        AppLinkHandler handler(host, source);
        handler.handleUniLink(c.link);
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(host.pageState.uid, c.uid);
    }

    // Between them, the null link and the mixed-case link must log exactly these three lines, with
    // the link written in lower case.
    ConsoleCapture console;
    FakeHost host;
    NoLinkSource source;
    AppLinkHandler handler(host, source);
    handler.handleUniLink(std::nullopt);
    handler.handleUniLink("Zirevevizar://widget/open?x=1");
    EXPECT_EQ(console.lines,
              (std::vector<std::string>{"handle link:", "zirevevizar://widget/open?x=1", "no link handler valid"}));
}

TEST(AppLinkHandler, IOSSourceStartupLinkThenStream) {
    ConsoleCapture console;
    FakeHost host;
    FakeIOSSource source;
    AppLinkHandler handler(host, source);
    handler.initUniLinks();
    // The stream must not be subscribed while the start-up link is still pending.
    EXPECT_EQ(source.subscriptions, 0) << "the stream is listened to after the start-up link";

    // Answering dispatches the start-up link first and then subscribes, keeping the subscription
    // in the page state.
    source.answerInitial("nimbusden://app/import?uid=111");
    EXPECT_EQ(host.calls, (std::vector<std::string>{"pop", "uid:111"}));
    ASSERT_EQ(source.subscriptions, 1);
    EXPECT_TRUE(host.pageState.linksubscription.has_value());

    source.deliver("zirevevizar://widget/open");
    // A stream error is only logged; the link delivered after it is still handled.
    source.streamError("channel closed");
    source.deliver("nimbusden://app/import?uid=222");
    EXPECT_EQ(host.calls, (std::vector<std::string>{"pop", "uid:111", "pop", "widget", "pop", "uid:222"}));
    EXPECT_EQ(host.pageState.uid, "222");
    EXPECT_NE(std::find(console.lines.begin(), console.lines.end(), "got err: channel closed"), console.lines.end());

    handler.initUniLinks();  // once only
    EXPECT_EQ(source.subscriptions, 1);

    // dispose cancels once and clears the stored subscription; a second dispose cancels nothing,
    // and the later delivery adds no call, leaving 6.
    handler.dispose();
    EXPECT_EQ(source.cancels, 1);
    EXPECT_FALSE(host.pageState.linksubscription.has_value());
    source.deliver("zirevevizar://widget/open");
    handler.dispose();
    EXPECT_EQ(source.cancels, 1);
    EXPECT_EQ(host.calls.size(), 6u);
}

TEST(AppLinkHandler, TheStreamIsHeardEvenWhenTheStartupLinkFails) {
    {
        // The platform cannot tell the start-up link.
        FakeHost host;
        FakeIOSSource source;
        AppLinkHandler handler(host, source);
        handler.initUniLinks();
        // An error in place of the start-up link still leads to the stream subscription.
        source.pendingInitialError("no platform");
        EXPECT_EQ(source.subscriptions, 1);
        EXPECT_TRUE(host.calls.empty());
    }
    {
        // Handling the start-up link fails, and so does a streamed one: later links still count.
        FakeHost host;
        // Both import dialogs throw; the handler must catch this, keep its single subscription and
        // handle the widget link that follows.
        host.throwOnDialog = true;
        FakeIOSSource source;
        AppLinkHandler handler(host, source);
        handler.initUniLinks();
        {
            ConsoleCapture quiet;
            source.answerInitial("nimbusden://app/import?uid=5");
            source.deliver("nimbusden://app/import?uid=6");
        }
        EXPECT_EQ(source.subscriptions, 1);
        source.deliver("zirevevizar://widget/open");
        EXPECT_EQ(host.calls, (std::vector<std::string>{"pop", "uid:5", "pop", "uid:6", "pop", "widget"}));
        handler.dispose();
    }
    {
        // Disposed before the start-up link arrived: nothing is handled or subscribed.
        FakeHost host;
        FakeIOSSource source;
        auto handler = std::make_unique<AppLinkHandler>(host, source);
        handler->initUniLinks();
        handler->dispose();
        // An answer after dispose must neither be dispatched nor lead to a subscribe.
        source.answerInitial("zirevevizar://widget/open");
        handler.reset();
        EXPECT_EQ(source.subscriptions, 0);
        EXPECT_TRUE(host.calls.empty());
    }
    {
        // The handler is gone before the source answers: the answer is dropped.
        FakeHost host;
        FakeIOSSource source;
        auto handler = std::make_unique<AppLinkHandler>(host, source);
        handler->initUniLinks();
        // The source still holds the callback after the handler is destroyed; answering it must
        // not reach the page.
        handler.reset();
        source.answerInitial("zirevevizar://widget/open");
        EXPECT_EQ(source.subscriptions, 0);
        EXPECT_TRUE(host.calls.empty());
    }
}

// NoLinkSource: initUniLinks and dispose leave no subscription and cause no page calls.
TEST(AppLinkHandler, DesktopHandlesNothing) {
    FakeHost host;
    NoLinkSource source;
    AppLinkHandler handler(host, source);
    handler.initUniLinks();
    EXPECT_FALSE(host.pageState.linksubscription.has_value());
    handler.dispose();
    EXPECT_FALSE(host.pageState.linksubscription.has_value());
    EXPECT_TRUE(host.calls.empty());
}

TEST(AppLinkHandler, NonIOSSourcesAreNotAsked) {
    FakeHost host;
    FakeIOSSource source;
    // Forwards to the fake but reports false from isIOS; the handler must then neither ask for the
    // start-up link nor subscribe.
    struct NotIOS : LinkSource {
        FakeIOSSource& inner;
        explicit NotIOS(FakeIOSSource& s) : inner(s) {}
        bool isIOS() const override { return false; }
        void initialLink(LinkCallback a, ErrorCallback b) override { inner.initialLink(std::move(a), std::move(b)); }
        Subscription subscribe(LinkCallback a, ErrorCallback b) override { return inner.subscribe(std::move(a), std::move(b)); }
    } notIOS(source);
    AppLinkHandler handler(host, notIOS);
    handler.initUniLinks();
    EXPECT_FALSE(static_cast<bool>(source.pendingInitial));
    EXPECT_EQ(source.subscriptions, 0);
}

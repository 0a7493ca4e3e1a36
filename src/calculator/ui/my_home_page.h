#pragma once
// The calculator page: owns the one page state of the app, the redraw path, the app bar,
// the drawer, the snack bar and the scrolling body that the calculator screen fills.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "calculator/page_state.h"
#include "calculator/ui/app_links_ui.h"
#include "calculator/ui/page_host.h"
#include "widgets/snack_bar.h"

class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace korvath {

class Drawer;
class HttpClient;
class Navigator;

class MyHomePage : public QWidget, public PageHost, public AppLinkHost {
    Q_OBJECT
public:
    MyHomePage(Navigator* navigator, QWidget* parent = nullptr);
    ~MyHomePage() override;

    // PageHost, AppLinkHost
    MyHomePageState& state() override { return *state_; }
    void requestRedraw(std::function<void()> fn = {}) override;
    void setLabel(std::optional<std::string> text) override;
    QWidget* dialogParent() override { return this; }

    // Registers a closure that every redraw runs after the recomputation, for as long as
    // owner lives. Widgets re-read their values from the page state here.
    void addRefresher(QObject* owner, std::function<void()> refresh);

    // The body of the page (inside the vertical scroll view) that the screen fills.
    QWidget* body() const { return body_; }
    // Builds the body's content; called again when the language changes.
    void setBodyBuilder(std::function<void(MyHomePage&, QWidget* body)> builder);
    // Keeps px of empty room below the body's content, so that what floats over the page's
    // bottom can be scrolled clear of; kept across rebuilds of the body.
    void setBottomRoom(int px);

    // Runs on every redraw before the refreshers: the recomputation of every derived field.
    void setBuildPass(std::function<void(MyHomePageState&, int themeNumber)> pass) { buildPass_ = std::move(pass); }

    // The page's start: the version check, then the app-link set-up; waits for neither.
    // source: where app links come from (nothing arrives on the desktop).
    void initState(std::unique_ptr<LinkSource> source = nullptr);
    // The page's end: cancels the app-link subscription.
    void dispose();

    // AppLinkHost
    void popToCalculatorPage() override;
    void pushAppWidgetPage() override;
    void showUidImportDialog() override;
    // Opens the UID import dialog (`_showSimpleDialogu`); set by the build exchange.
    std::function<void()> uidImportOpener;
    // The operations behind the page's data buttons and its analysis button. They belong to
    // the build exchange and the panel analysis, which set them at start-up (installPageServices);
    // a button whose operation is unset does nothing visible and logs the press.
    std::function<void()> analysisOpener;         // opens the "Panel Analysis" dialog
    std::function<void()> importBuildFileAction;  // picks a ".txt" build file and imports it
    std::function<void()> exportBuildFileAction;  // saves the current build as a ".txt" file
    std::function<void()> shareBuildAction;       // uploads the current build and shows its link
    std::function<void()> pasteBuildAction;       // imports the build text on the clipboard

    // Page-wide handlers.
    void hideKeyboard();
    // The snack bar's "×": hides the notice shown now.
    void hideSnackBar();
    // Hides the caller's own notice, shown or waiting, and no other.
    void hideSnackBar(NoticeId id);
    // Asks for a notice with a "×" for one day; it shows once the notices before it are hidden.
    NoticeId showSnackBar(const QString& text, const QColor& background);
    void activateSpoilerMode(bool value);

    // Drawer handlers.
    void selectCharacter(const QString& key);
    void openOfficialWebsite();

    // Version check result, for the drawer: set once a check succeeded.
    std::optional<QString> serverVersion() const { return serverVersion_; }
    void setServerVersion(const QString& v) { serverVersion_ = v; }

    Drawer* drawer() const { return drawer_; }
    SnackBar* snackBar() const { return snackBar_; }
    Navigator* navigator() const { return navigator_; }
    QScrollArea* scrollArea() const { return scroll_; }
    // The page's requests to the web services (version check, upload) go through this client.
    HttpClient* httpClient() const { return http_; }

    int redrawCount() const { return redrawCount_; }
    bool redrawPending() const { return redrawPending_; }
    // Runs a pending redraw now (tests and start-up).
    void flushRedraw();

    // Opens the web site's address; replaceable for tests.
    std::function<bool(const QString& url)> urlOpener;

signals:
    void redrawn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();
    void refreshAppBar();
    void rebuildBody();
    // Sizes the body anew when its height for its width changed.
    void followBodyHeight();

    std::unique_ptr<MyHomePageState> state_;
    Navigator* navigator_;
    QWidget* appBar_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* versionBox_ = nullptr;
    QToolButton* menuButton_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* body_ = nullptr;
    Drawer* drawer_ = nullptr;
    SnackBar* snackBar_ = nullptr;
    std::function<void(MyHomePage&, QWidget*)> bodyBuilder_;
    std::function<void(MyHomePageState&, int)> buildPass_;
    struct Refresher {
        QPointer<QObject> owner;
        std::function<void()> fn;
    };
    std::vector<Refresher> refreshers_;
    std::optional<QString> serverVersion_;
    HttpClient* http_ = nullptr;
    std::unique_ptr<LinkSource> linkSource_;
    std::unique_ptr<AppLinkHandler> linkHandler_;
    bool redrawPending_ = false;
    int redrawCount_ = 0;
    int bottomRoom_ = 0;
};

}  // namespace korvath

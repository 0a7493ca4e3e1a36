#include "app/my_app.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

#include "app/localization.h"
#include "app/page_services.h"
#include "app/qt_catalogue.h"
#include "app/theme.h"
#include "calculator/ui/my_home_page.h"
#include "calculator/ui/navigation.h"
#include "screen/ui/page_frame.h"

namespace korvath {

MyApp::MyApp() {
    setWindowTitle(QStringLiteral("Korvath"));
    // Sized first: the page lays itself out for the window's width as it is built, so its first
    // layout is already the one for this size.
    resize(1280, 800);
    navigator_ = new Navigator(this);
    home_ = new MyHomePage(navigator_);
    navigator_->setRoot(home_);
    installCalculatorScreen(*home_);
    installPageServices(*home_);
    setCentralWidget(navigator_);
}

MyApp* startApplication() {
    Localizer::instance().initialize(QLocale::system().name());
    ThemeSwitcher::instance().apply();
    auto* app = new MyApp();
    // Qt's own texts (text fields' menus, the file dialog) follow the chosen language.
    new QtCatalogue(Localizer::instance(), QtCatalogue::qtFolder(), app);
    app->homePage()->initState();
    app->show();
    // Maximise once the window is up; the start-up does not wait for it.
    QTimer::singleShot(0, app, [app] { app->showMaximized(); });
    // The saved theme (the current character) arrives a moment after the first frame.
    QTimer::singleShot(0, [] { ThemeSwitcher::instance().restoreSaved(); });
    return app;
}

}  // namespace korvath

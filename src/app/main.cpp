/*
 * Sets up the QApplication and its names, starts the app's window, runs the event loop, then
 * deletes the window.
 */
#include <QApplication>

#include "app/my_app.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // QSettings objects made without arguments find the preferences store by these two names.
    QCoreApplication::setOrganizationName("Korvath");
    QCoreApplication::setApplicationName("Korvath");
    korvath::MyApp* root = korvath::startApplication();
    const int rc = app.exec();
    delete root;
    return rc;
}

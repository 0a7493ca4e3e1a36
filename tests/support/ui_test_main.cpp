// Entry of the widget tests: a real QApplication on the offscreen platform, with the
// preferences store in a throw-away folder of this process alone (ctest runs test
// processes in parallel, and a shared store would let them overwrite each other), and
// stand-ins for the native services, so that no test reaches the user's credential store.
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/fake_native_services.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QCoreApplication::setOrganizationName("KorvathTests");
    QCoreApplication::setApplicationName("korvath-tests");
    QApplication app(argc, argv);
    korvath::NativeServices::install(korvath::testing::FakeNativeServices().services());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

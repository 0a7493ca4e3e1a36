#pragma once
// The application as the widget benchmarks run it: on the platform QT_QPA_PLATFORM names
// (offscreen when unset), with a preferences store of its own, and started in a desktop window of
// 1600 × 1000 (the four columns side by side).
//
//   int main(int argc, char** argv) {
//       korvath::bench::BenchApp bench(argc, argv);
//       ...                                  // what must be in place before the start
//       korvath::MyApp* app = bench.start();
//       ...
//   }
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/my_app.h"

namespace korvath::bench {

class BenchApp {
public:
    BenchApp(int& argc, char** argv) : platformSet_(setPlatform()), qapp_(argc, argv) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        QCoreApplication::setOrganizationName("KorvathBench");
    }
    ~BenchApp() { delete app_; }
    BenchApp(const BenchApp&) = delete;
    BenchApp& operator=(const BenchApp&) = delete;

    QApplication& qapp() { return qapp_; }

    // Starts the application and shows its window, with its events processed.
    MyApp* start() {
        app_ = startApplication();
        QCoreApplication::processEvents();
        app_->showNormal();
        app_->resize(1600, 1000);
        QCoreApplication::processEvents();
        return app_;
    }

private:
    static bool setPlatform() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QStandardPaths::setTestModeEnabled(true);
        return true;
    }
    bool platformSet_;
    QTemporaryDir settingsDir_;
    QApplication qapp_;
    MyApp* app_ = nullptr;
};

}  // namespace korvath::bench

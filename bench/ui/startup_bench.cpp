// Start-up to the first painted window, measured in process. Runs on the platform given by
// QT_QPA_PLATFORM (offscreen when unset) and prints the milliseconds it took.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

#include "app/my_app.h"

namespace {
class FirstPaint : public QObject {
public:
    QElapsedTimer* timer;
    qint64 ms = -1;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && ms < 0) {
            ms = timer->elapsed();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};
}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer timer;
    timer.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("KorvathBench");
    FirstPaint probe;
    probe.timer = &timer;
    app.installEventFilter(&probe);
    korvath::MyApp* root = korvath::startApplication();
    app.exec();
    std::printf("start-up to first painted window: %lld ms\n", static_cast<long long>(probe.ms));
    delete root;
    return probe.ms >= 0 ? 0 : 1;
}

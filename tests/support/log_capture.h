#pragma once
// Collects what the code under test writes to the console (qInfo, qWarning, ...) while it
// lives, instead of printing it.
#include <QList>
#include <QString>
#include <QtGlobal>

namespace korvath::testing_support {

class LogCapture {
public:
    struct Line {
        QtMsgType type;
        QString text;
    };

    LogCapture() : previous_(qInstallMessageHandler(&LogCapture::handle)) { current() = this; }
    ~LogCapture() {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QList<Line>& lines() const { return lines_; }
    QStringList texts(QtMsgType type) const {
        QStringList out;
        for (const Line& l : lines_)
            if (l.type == type) out << l.text;
        return out;
    }
    // Every captured text in one, for searching.
    QString all() const {
        QString out;
        for (const Line& l : lines_) out += l.text + QLatin1Char('\n');
        return out;
    }

private:
    static LogCapture*& current() {
        static LogCapture* c = nullptr;
        return c;
    }
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (current() != nullptr) current()->lines_.push_back({type, text});
    }

    QtMessageHandler previous_;
    QList<Line> lines_;
};

}  // namespace korvath::testing_support

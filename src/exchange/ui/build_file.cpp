#include "exchange/ui/build_file.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include "app/localization.h"
#include "calculator/ui/my_home_page.h"
#include "exchange/build_text.h"
#include "exchange/set_build.h"
#include "exchange/ui/build_import.h"

namespace korvath {

namespace {

// Runs a modeless file dialog that opens in `folder`, hands its one answer to `done` and
// remembers the folder of a chosen file.
void askWith(QFileDialog* dialog, BuildFileFolder& folder, const BuildFileDialogs::Answer& done) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, &folder, done](int result) {
        const QStringList files = dialog->selectedFiles();
        if (result == QDialog::Accepted && !files.isEmpty()) {
            folder.remember(files.first());
            done(files.first());
        } else {
            done(std::nullopt);
        }
    });
    dialog->open();
}

// Writes the bytes to `path`, making missing folders; the old content is replaced only once
// the new one is wholly written. Returns the reason of a failure, or an empty text.
QString writeFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) return QStringLiteral("could not make the folder ") + info.absolutePath();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("could not save ") + info.fileName() + QStringLiteral(": ") + file.errorString();
    return {};
}

}  // namespace

QString BuildFileFolder::current() const {
    if (!last_.isEmpty() && QFileInfo(last_).isDir()) return last_;
    // The documents folder is named even where it was never made; a dialog handed a folder that
    // does not exist would open its parent with the folder's name typed in as a file name.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

void BuildFileFolder::remember(const QString& chosenFile) { last_ = QFileInfo(chosenFile).absolutePath(); }

BuildFileFolder& sessionBuildFileFolder() {
    static BuildFileFolder folder;
    return folder;
}

BuildFileDialogs desktopBuildFileDialogs(BuildFileFolder& folder) {
    BuildFileDialogs dialogs;
    dialogs.askSavePath = [&folder](QWidget* parent, const QString& suggestedName, BuildFileDialogs::Answer done) {
        auto* dialog = new QFileDialog(parent);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setDirectory(folder.current());
        dialog->selectFile(suggestedName);
        askWith(dialog, folder, done);
    };
    dialogs.askOpenPath = [&folder](QWidget* parent, BuildFileDialogs::Answer done) {
        auto* dialog = new QFileDialog(parent, QString(), QString(), tx("files") + QStringLiteral(" (*.txt)"));
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setDirectory(folder.current());
        askWith(dialog, folder, done);
    };
    return dialogs;
}

void exportBuildFile(MyHomePage& page, const BuildFileDialogs& dialogs) {
    try {
        const std::string text = buildText(page.state());
        const QByteArray bytes = QByteArray::fromStdString(text);
        const QString name = QString::fromStdString(page.state().character) + QStringLiteral(".txt");
        QPointer<MyHomePage> alive(&page);
        dialogs.askSavePath(page.dialogParent(), name, [alive, bytes](std::optional<QString> path) {
            if (!path || alive.isNull()) return;  // cancelled: nothing is written or shown
            try {
                const QString failure = writeFile(*path, bytes);
                if (failure.isEmpty()) return;
                qWarning().noquote() << "export:" << failure;
                showBuildError(*alive, failure);
            } catch (...) {
                qWarning().noquote() << "export failed";
            }
        });
    } catch (const std::exception& e) {
        // Only a number that JSON cannot hold stops the build text; nothing is saved.
        qWarning().noquote() << "export:" << e.what();
        showBuildError(page, QString::fromUtf8(e.what()));
    } catch (...) {
        qWarning().noquote() << "export failed";
    }
}

void importBuildFile(MyHomePage& page, const BuildFileDialogs& dialogs) {
    try {
        QPointer<MyHomePage> alive(&page);
        dialogs.askOpenPath(page.dialogParent(), [alive](std::optional<QString> path) {
            if (!path || alive.isNull()) return;  // cancelled: nothing happens
            try {
                QFile file(*path);
                if (!file.open(QIODevice::ReadOnly)) {
                    showBuildError(*alive, QStringLiteral("could not read ") + QFileInfo(*path).fileName() +
                                               QStringLiteral(": ") + file.errorString());
                    return;
                }
                // A file past the size of any build is refused without reading it whole; one that
                // tells no size, or grows meanwhile, is read no further than a byte past the limit.
                const auto most = static_cast<qint64>(kMaxBuildTextBytes);
                const bool tooLarge = file.size() > most;
                const QByteArray bytes = tooLarge ? QByteArray() : file.read(most + 1);
                if (tooLarge || bytes.size() > most) {
                    showBuildError(*alive, QString::fromStdString(buildTextTooLarge()));
                    return;
                }
                if (file.error() != QFileDevice::NoError) {
                    showBuildError(*alive, QStringLiteral("could not read ") + QFileInfo(*path).fileName() +
                                               QStringLiteral(": ") + file.errorString());
                    return;
                }
                QStringDecoder utf8(QStringDecoder::Utf8);
                const QString decoded = utf8(bytes);
                if (utf8.hasError()) {
                    showBuildError(*alive, QFileInfo(*path).fileName() + QStringLiteral(" is not UTF-8 text"));
                    return;
                }
                importBuildText(*alive, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
            } catch (...) {
                qWarning().noquote() << "import failed";
            }
        });
    } catch (...) {
        qWarning().noquote() << "import failed";
    }
}

}  // namespace korvath

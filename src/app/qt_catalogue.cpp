/*
 * Keeps at most one Qt translator installed, the one for the localizer's current language, loaded
 * from the given folder. The constructor applies the language at once and again on each
 * languageChanged signal; the destructor removes the installed translator.
 */
#include "app/qt_catalogue.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/localization.h"

namespace korvath {

QtCatalogue::QtCatalogue(Localizer& localizer, QString folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)) {
    apply(localizer.language());
    // With this as context, the connection ends when the catalogue is destroyed.
    connect(&localizer, &Localizer::languageChanged, this, [this, &localizer] { apply(localizer.language()); });
}

QtCatalogue::~QtCatalogue() {
    // Removed before the unique_ptr deletes it, so the application holds no pointer to a freed
    // translator.
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

QString QtCatalogue::qtFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

QString QtCatalogue::installedFile() const { return translator_ ? translator_->filePath() : QString(); }

void QtCatalogue::apply(const QString& language) {
    // The old translator goes first, so a failed load or English leaves none installed.
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    if (language == QLatin1String("en")) return;  // Qt's texts are English already
    auto translator = std::make_unique<QTranslator>();
    // "qtbase_zh_CN.qm", else "qtbase_zh.qm"; "qtbase_ja.qm".
    if (!translator->load(QStringLiteral("qtbase_") + language, folder_)) {
        qInfo().noquote() << "No Qt catalogue for" << language << "in" << folder_ << "- Qt's texts stay English";
        return;
    }
    // Kept only after a successful load.
    translator_ = std::move(translator);
    QCoreApplication::installTranslator(translator_.get());
}

}  // namespace korvath

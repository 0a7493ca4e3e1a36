#pragma once
// Qt's own texts (the context menu of a text field, the buttons of the file dialog) in the chosen
// language: Qt's catalogue for it ("qtbase_ja.qm", "qtbase_zh_CN.qm"; on Debian in the package
// qt6-translations-l10n) is installed into the application and replaced when the language
// changes. English, and a language whose catalogue is missing, leave Qt's texts in English.
//
//   new QtCatalogue(Localizer::instance(), QtCatalogue::qtFolder(), app);   // follows from now on
#include <QObject>
#include <QString>

#include <memory>

class QTranslator;

namespace korvath {

class Localizer;

class QtCatalogue : public QObject {
    Q_OBJECT
public:
    // Installs the catalogue of the localizer's language now and at every change of it.
    QtCatalogue(Localizer& localizer, QString folder, QObject* parent = nullptr);
    ~QtCatalogue() override;

    // Where Qt keeps its translations.
    static QString qtFolder();

    // The file the current language's catalogue came from; empty while none is installed.
    QString installedFile() const;

private:
    void apply(const QString& language);

    QString folder_;
    std::unique_ptr<QTranslator> translator_;
};

}  // namespace korvath

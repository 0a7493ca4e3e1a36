#pragma once
// Translation lookup for every visible text. The key of a text is its English wording
// (a character's name is looked up by its character key). A key missing from the chosen
// language's table is taken from the English one, and failing that shown as it is.
#include <QObject>
#include <QString>
#include <QStringList>
#include <map>

#include "calculator/translation_key.h"  // txkey: a key translated where it is shown

namespace korvath {

class Localizer : public QObject {
    Q_OBJECT
public:
    // Language codes as saved and offered: "en", "zh_CN", "ja".
    static const QStringList& supportedLanguages();

    static Localizer& instance();

    // Takes the tables from `folder` (the built-in assets unless given; a table is found by the
    // language code alone, "ja.json", and read the first time a text of it is asked for) and
    // picks the start language: the saved choice, else the system locale's match, else English.
    static constexpr const char* kBuiltInFolder = ":/langs";
    void initialize(const QString& systemLocaleName, const QString& folder = QString::fromLatin1(kBuiltInFolder));

    QString language() const { return current_; }
    // Sets and saves the language; a change reloads and emits languageChanged.
    void setLanguage(const QString& code);

    QString translate(const QString& key) const;
    bool hasKey(const QString& language, const QString& key) const;

    // The language a device locale such as "ja_JP" or "zh_TW" starts in.
    static QString languageForLocale(const QString& localeName);

signals:
    void languageChanged();

private:
    Localizer() = default;
    using Table = std::map<QString, QString>;
    // The table of a supported language, read from the folder the first time it is asked for
    // (start-up reads only the tables it shows).
    const Table& table(const QString& code) const;

    mutable std::map<QString, Table> tables_;
    QString folder_ = QString::fromLatin1(kBuiltInFolder);
    QString current_ = "en";
};

// Shorthand used by every widget for a visible text.
QString tx(const char* key);
QString tx(const QString& key);

}  // namespace korvath

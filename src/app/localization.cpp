/*
 * Keeps one Localizer for the process, which maps English keys to texts in the chosen language.
 * initialize registers the built-in assets once, empties the cache and picks the start language;
 * table reads a language's JSON file into the mutable cache the first time it is asked for.
 * translate looks in the current table, then the English one, then gives back the key. setLanguage
 * checks and saves the choice, then emits languageChanged.
 */
#include "app/localization.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

// The assets are compiled into a static library: register them before the first read.
static void registerAssets() { Q_INIT_RESOURCE(assets); }

namespace korvath {

namespace {
// The QSettings key under which the chosen language is saved.
const char* kLanguageSetting = "language";

QString fileFor(const QString& folder, const QString& code) {
    // Tables are found by the language code alone.
    return QStringLiteral("%1/%2.json").arg(folder, code.section('_', 0, 0));
}
}  // namespace

const QStringList& Localizer::supportedLanguages() {
    static const QStringList langs{"en", "zh_CN", "ja"};
    return langs;
}

Localizer& Localizer::instance() {
    // The instance is created on the heap and never deleted, so it outlives every static
    // destructor.
    static Localizer* l = new Localizer();
    return *l;
}

QString Localizer::languageForLocale(const QString& localeName) {
    // For example, "zh_CN.UTF-8" gives lang "zh" and region "CN" and maps to zh_CN, "ja-JP" maps
    // to ja, and "zh_TW" maps to en.
    const QString lang = localeName.section('_', 0, 0).section('-', 0, 0).toLower();
    QString region = localeName.section('_', 1, 1);
    if (region.isEmpty()) region = localeName.section('-', 1, 1);
    region = region.section('.', 0, 0).toUpper();
    if (lang == "ja") return "ja";
    if (lang == "zh" && region == "CN") return "zh_CN";
    return "en";
}

void Localizer::initialize(const QString& systemLocaleName, const QString& folder) {
    // The static initialiser runs registerAssets only on the first call, however often initialize
    // is called.
    static const bool registered = (registerAssets(), true);
    (void)registered;
    // The cache is emptied so that tables are read again from the new folder.
    tables_.clear();
    folder_ = folder;
    QSettings settings;
    const QString saved = settings.value(kLanguageSetting).toString();
    // A saved value counts only when it is exactly a supported code; anything else falls back to
    // the locale.
    current_ = supportedLanguages().contains(saved) ? saved : languageForLocale(systemLocaleName);
}

const Localizer::Table& Localizer::table(const QString& code) const {
    auto known = tables_.find(code);
    if (known != tables_.end()) return known->second;
    // operator[] inserts the entry before the read, so an unreadable or malformed file is cached
    // as empty and never read again.
    Table& table = tables_[code];  // stays empty when the file cannot be read
    QFile f(fileFor(folder_, code));
    if (f.open(QIODevice::ReadOnly)) {
        const QJsonObject obj = QJsonDocument::fromJson(f.readAll()).object();
        // Values that are not strings become empty strings through toString.
        for (auto it = obj.begin(); it != obj.end(); ++it) table[it.key()] = it.value().toString();
    }
    return table;
}

void Localizer::setLanguage(const QString& code) {
    // An unsupported or unchanged code saves nothing and emits nothing.
    if (!supportedLanguages().contains(code) || code == current_) return;
    current_ = code;
    QSettings().setValue(kLanguageSetting, code);
    emit languageChanged();
}

QString Localizer::translate(const QString& key) const {
    for (const QString& lang : {current_, QStringLiteral("en")}) {
        const Table& t = table(lang);
        auto it = t.find(key);
        if (it != t.end()) return it->second;
    }
    return key;
}

bool Localizer::hasKey(const QString& language, const QString& key) const {
    // Checking support first means an unsupported language never creates a cache entry.
    return supportedLanguages().contains(language) && table(language).count(key) > 0;
}

QString tx(const char* key) { return Localizer::instance().translate(QString::fromUtf8(key)); }
QString tx(const QString& key) { return Localizer::instance().translate(key); }

}  // namespace korvath

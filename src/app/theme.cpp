#include "app/theme.h"

#include "app/theme_style.h"

#include <QApplication>
#include <QColor>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QThreadPool>
#include <limits>
#include <mutex>
#include <optional>

#include "data/character_table.h"
#include "data/material_palettes.h"
#include "widgets/theme_colours.h"

namespace korvath {

namespace {
const char* kThemeSetting = "theme";

QColor shade(const MaterialPalette& p, int n) { return QColor(QRgb(p.shade(n))); }

// Saves the theme number in the preferences on a thread of its own: saving ends in a write of
// the preferences file to disk, which can take many milliseconds, and a switch must not wait for
// it. One write at a time, in order, and a number still waiting is replaced by a newer one. The
// application's end waits for a write under way.
class ThemeSaver {
public:
    static ThemeSaver& instance() {
        static ThemeSaver* saver = new ThemeSaver();
        return *saver;
    }

    void save(int n) {
        bool queued = false;
        {
            std::lock_guard lock(mutex_);
            queued = pending_.has_value();
            pending_ = n;
        }
        if (queued) return;  // the queued write takes the newer number
        pool_.start([this] {
            std::optional<int> n;
            {
                std::lock_guard lock(mutex_);
                n.swap(pending_);
            }
            if (n) QSettings().setValue(kThemeSetting, *n);
        });
    }

    void waitForDone() { pool_.waitForDone(); }

private:
    ThemeSaver() {
        pool_.setMaxThreadCount(1);
        qAddPostRoutine([] { ThemeSaver::instance().waitForDone(); });
    }

    QThreadPool pool_;
    std::mutex mutex_;
    std::optional<int> pending_;
};
}  // namespace

ThemeSpec themeSpec(int n) {
    auto key = characterindextable(n);
    if (!key) return {};
    const CharacterInfo* c = findCharacter(*key);
    return {QString::fromUtf8(c->tcolor.data(), static_cast<int>(c->tcolor.size())), n == 17};
}

QPalette themePalette(int n) {
    static QStyle* const fusion = QStyleFactory::create("Fusion");
    QPalette pal = fusion->standardPalette();
    const ThemeSpec spec = themeSpec(n);
    const MaterialPalette* p = findPalette(spec.palette.toStdString());
    if (!p) return pal;  // plain light theme
    pal.setColor(QPalette::Window, QColor(0xFA, 0xFA, 0xFA));
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Highlight, shade(*p, 500));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::Button, spec.newerDesign ? shade(*p, 100) : QColor(0xF5, 0xF5, 0xF5));
    pal.setColor(QPalette::Link, shade(*p, 700));
    return pal;
}

std::optional<int> themeNumberFromSetting(const QVariant& saved) {
    // Read as text, so that no conversion can wrap a large number into the int range.
    const QString text = saved.toString().trimmed();
    const qsizetype firstDigit = text.startsWith('-') || text.startsWith('+') ? 1 : 0;
    if (firstDigit == text.size()) return std::nullopt;
    for (qsizetype k = firstDigit; k < text.size(); ++k) {
        const char16_t c = text.at(k).unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
    }
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return kNoTheme;
    return static_cast<int>(n);
}

ThemeSwitcher& ThemeSwitcher::instance() {
    static ThemeSwitcher* t = new ThemeSwitcher();
    return *t;
}

namespace {
// The application's ThemeStyle (made and set on first use), with the design of theme n; null
// without a QApplication. Tells whether the design changed.
ThemeStyle* themeStyle(int n, bool* designChanged = nullptr) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return nullptr;
    // The theme's look is drawn from the palette, so that a switch is only a repaint.
    auto* style = qobject_cast<ThemeStyle*>(app->style());
    if (!style) {
        style = new ThemeStyle;
        app->setStyle(style);
    }
    const bool newer = themeSpec(n).newerDesign;
    if (designChanged) *designChanged = style->newerDesign() != newer;
    style->setNewerDesign(newer);
    return style;
}
}  // namespace

void ThemeSwitcher::apply() {
    if (!themeStyle(number_)) return;
    const QPalette palette = themePalette(number_);
    QApplication::setPalette(palette);
    setThemeColours(palette);
}

void ThemeSwitcher::switchTo(int n) {
    number_ = n;
    // Only what shows the theme's colours changes: the followers take the new colours (and
    // repaint); the application's palette stays as it is.
    bool designChanged = false;
    if (themeStyle(n, &designChanged)) setThemeColours(themePalette(n), designChanged);
    emit themeChanged(n);
    ThemeSaver::instance().save(n);
}

void ThemeSwitcher::waitForSave() { ThemeSaver::instance().waitForDone(); }

void ThemeSwitcher::restoreSaved() {
    waitForSave();  // the number saved last
    QSettings settings;
    if (!settings.contains(kThemeSetting)) return;
    const std::optional<int> n = themeNumberFromSetting(settings.value(kThemeSetting));
    if (!n) return;
    number_ = *n;
    apply();
    emit themeChanged(*n);
}

}  // namespace korvath

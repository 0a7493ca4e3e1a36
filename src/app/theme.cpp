#include "app/theme.h"

#include "app/theme_style.h"

#include <QApplication>
#include <QColor>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <limits>

#include "data/character_table.h"
#include "data/material_palettes.h"

namespace korvath {

namespace {
const char* kThemeSetting = "theme";

QColor shade(const MaterialPalette& p, int n) { return QColor(QRgb(p.shade(n))); }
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

void ThemeSwitcher::apply() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return;
    // The theme's look is drawn from the palette, so that a switch is only a repaint.
    auto* style = qobject_cast<ThemeStyle*>(app->style());
    if (!style) {
        style = new ThemeStyle;
        app->setStyle(style);
    }
    style->setNewerDesign(themeSpec(number_).newerDesign);
    app->setPalette(themePalette(number_));
}

void ThemeSwitcher::switchTo(int n) {
    number_ = n;
    apply();
    emit themeChanged(n);
    QSettings().setValue(kThemeSetting, n);
}

void ThemeSwitcher::restoreSaved() {
    QSettings settings;
    if (!settings.contains(kThemeSetting)) return;
    const std::optional<int> n = themeNumberFromSetting(settings.value(kThemeSetting));
    if (!n) return;
    number_ = *n;
    apply();
    emit themeChanged(*n);
}

}  // namespace korvath

#pragma once
// The 24 themes, one per character, chosen by number. The theme number is also the
// identity of the current character; it is saved and restored across runs.
#include <QObject>
#include <QPalette>
#include <QString>
#include <QVariant>
#include <optional>

namespace korvath {

struct ThemeSpec {
    QString palette;      // Material palette name
    bool newerDesign;     // the rounder, newer design style
};

// The theme of number n; an empty palette name for a number without a theme.
ThemeSpec themeSpec(int n);

// The palette a theme number gives (plain light theme outside 0..23). The application's style
// (ThemeStyle) draws every themed control from it.
QPalette themePalette(int n);

// The theme number a saved preference holds: a whole number written in decimals (optional
// sign). A number beyond the int range has no theme and reads as kNoTheme; anything else is
// no saved number at all.
inline constexpr int kNoTheme = -1;
std::optional<int> themeNumberFromSetting(const QVariant& saved);

class ThemeSwitcher : public QObject {
    Q_OBJECT
public:
    static ThemeSwitcher& instance();

    int number() const { return number_; }
    // Applies theme n at once (to the widgets that show the theme's colours; the application's
    // palette stays), then saves n in the preferences store: the write happens on another thread
    // (the switch does not wait for the disk) and is done before the application ends.
    void switchTo(int n);
    // Waits until the numbers switched to so far are in the preferences store.
    void waitForSave();
    // Reads the number saved by an earlier run (or the last one saved) and applies it, when
    // there is one, to the whole application. Called once after the first frame.
    void restoreSaved();
    // Applies the current number to the whole application: its palette, the design of ThemeStyle
    // and the widgets that follow the theme. Done at start; a switch recolours only the widgets
    // that show the theme's colours (theme_colours.h).
    void apply();

signals:
    void themeChanged(int number);

private:
    ThemeSwitcher() = default;
    int number_ = 0;
};

}  // namespace korvath

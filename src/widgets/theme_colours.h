#pragma once
// The colours of the theme in force, for the widgets that show them.
//
// The application's palette is set once; a theme switch leaves it alone, since changing it sends
// every widget of the application a palette change and repaints every window whole. Instead the
// widgets that show the theme's colours follow the theme: each holds the theme's roles (the
// primary colour, the text on it, its dark variant, the button colour) in its own palette, and a
// switch hands the new colours to those widgets only, which repaint. A role that a widget's own
// code had set when it began to follow stays its own. Widgets inside a follower inherit from it
// as usual.
//
//   followTheme(appBar);               // its background is the primary colour
//   setThemeColours(palette);          // at a theme switch: the followers take its roles
//
// The style makes the controls that Qt or the page draw with these roles (buttons, sliders, text
// fields, lists, menus) followers as they are polished; a selectable text follows once it holds
// a selection (its highlight is the primary colour).
#include <QPalette>

#include <iterator>

class QWidget;

namespace korvath {

// The roles a theme sets.
inline constexpr QPalette::ColorRole kThemeRoles[] = {QPalette::Highlight, QPalette::HighlightedText,
                                                      QPalette::Link, QPalette::Button};

// The theme's colours in force: those last given to setThemeColours, else the application's.
QPalette themeColours();
// Hands the theme roles of `palette` to every follower (each repaints only if a colour changed);
// with repaintAll, every follower repaints (the style's look changed with the theme).
void setThemeColours(const QPalette& palette, bool repaintAll = false);

// `widget` shows the theme's colours from now on: it takes those in force and those of every
// later switch, in the roles its palette does not set itself. Calling it again does nothing.
// `roles` limits it to some of the theme's roles (bit i: kThemeRoles[i]), for a widget that
// draws with those only (it repaints only when one of them changes).
inline constexpr unsigned kAllThemeRoles = 0xF;
inline constexpr unsigned themeRole(QPalette::ColorRole role) {
    for (unsigned i = 0; i < std::size(kThemeRoles); ++i)
        if (kThemeRoles[i] == role) return 1u << i;
    return 0;
}
void followTheme(QWidget* widget, unsigned roles = kAllThemeRoles);
bool followsTheme(const QWidget* widget);
// `widget` shows the theme's colours only at times (a focus ring): the style leaves it alone,
// and the widget calls followTheme itself when it first shows them. Until then a switch does
// not repaint it.
void followThemeWhenShown(QWidget* widget);
bool followsThemeWhenShown(const QWidget* widget);
// How many widgets follow the theme (for tests and measurements).
int themeFollowerCount();

}  // namespace korvath

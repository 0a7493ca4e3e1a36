#include "widgets/theme_colours.h"

#include <QApplication>
#include <QHash>
#include <QWidget>

#include <optional>

namespace korvath {

namespace {
// Each follower with the theme roles it takes (bit i: kThemeRoles[i]).
QHash<const QWidget*, unsigned>& followers() {
    static QHash<const QWidget*, unsigned> all;
    return all;
}

std::optional<QPalette>& inForce() {
    static std::optional<QPalette> palette;
    return palette;
}

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// Gives `widget` the theme's colours in the roles it takes; true when a colour changed.
bool recolour(QWidget* widget, unsigned roles, const QPalette& theme) {
    QPalette p = widget->palette();
    bool changed = false;
    for (std::size_t i = 0; i < std::size(kThemeRoles); ++i) {
        if (!(roles & (1u << i))) continue;
        for (QPalette::ColorGroup g : kGroups) {
            const QBrush& want = theme.brush(g, kThemeRoles[i]);
            if (p.brush(g, kThemeRoles[i]) == want) continue;
            p.setBrush(g, kThemeRoles[i], want);
            changed = true;
        }
    }
    if (changed) widget->setPalette(p);
    return changed;
}
}  // namespace

QPalette themeColours() { return inForce() ? *inForce() : QApplication::palette(); }

void setThemeColours(const QPalette& palette, bool repaintAll) {
    inForce() = palette;
    // A palette change may make or remove widgets: go through the followers as they were, and
    // skip one that has gone meanwhile.
    const QHash<const QWidget*, unsigned> all = followers();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (!followers().contains(it.key())) continue;
        auto* widget = const_cast<QWidget*>(it.key());
        if (!recolour(widget, it.value(), palette) && repaintAll) widget->update();
    }
}

void followTheme(QWidget* widget, unsigned wanted) {
    if (!widget || followers().contains(widget)) return;
    const QPalette own = widget->palette();
    unsigned roles = 0;
    for (std::size_t i = 0; i < std::size(kThemeRoles); ++i) {
        if (!(wanted & (1u << i))) continue;
        bool set = false;
        for (QPalette::ColorGroup g : kGroups) set = set || own.isBrushSet(g, kThemeRoles[i]);
        if (!set) roles |= 1u << i;
    }
    followers().insert(widget, roles);
    QObject::connect(widget, &QObject::destroyed, [widget] { followers().remove(widget); });
    // Until the first switch the application's palette holds the theme: nothing to set.
    if (inForce()) recolour(widget, roles, *inForce());
}

bool followsTheme(const QWidget* widget) { return followers().contains(widget); }

namespace {
constexpr const char* kLaterProperty = "korvathThemeWhenShown";
}

void followThemeWhenShown(QWidget* widget) { widget->setProperty(kLaterProperty, true); }

bool followsThemeWhenShown(const QWidget* widget) { return widget->property(kLaterProperty).toBool(); }

int themeFollowerCount() { return static_cast<int>(followers().size()); }

}  // namespace korvath

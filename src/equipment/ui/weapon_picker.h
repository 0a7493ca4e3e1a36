#pragma once
// The weapon picker: a modal dialog listing the weapons of the current character's weapon
// type (every type for the custom character) as tiles of picture and name. Tapping a tile
// equips that weapon and closes the dialog with "user1"; dismissing it changes nothing.
#include <QList>
#include <functional>
#include <optional>
#include <string>

#include "calculator/ui/page_host.h"
#include "equipment/ui/picker_grid.h"

namespace korvath {

// One weapon of the picker: the weapon's picture on a card and its translated name.
class WeaponTile : public PickerTile {
    Q_OBJECT
public:
    WeaponTile(const QString& name, const QString& key, const QColor& accent, QWidget* parent = nullptr);
};

// Builds one tile for the entry with display text `name` and key `key`; a tap calls `chosen`
// with the key.
WeaponTile* weaponbox(const QString& name, const QString& key, const QColor& accent,
                      std::function<void(const std::string& key)> chosen, QWidget* parent);

// Closes with kChosenResult ("user1") when a weapon was chosen; chosenResult() comes from
// PickerDialog.
class WeaponPicker : public PickerDialog {
    Q_OBJECT
public:
    explicit WeaponPicker(PageHost& host, QWidget* parent = nullptr);

    // The tiles in the order they are listed.
    const QList<WeaponTile*>& tiles() const { return tiles_; }
    WeaponTile* tile(const QString& key) const;

private:
    PageHost& host_;
    QList<WeaponTile*> tiles_;
};

// Opens the picker over the page without waiting; when it closes its result goes to
// host.setLabel ("user1" after a choice, nothing after a dismissal). Returns the dialog,
// which deletes itself once closed.
WeaponPicker* openWeaponPicker(PageHost& host);

}  // namespace korvath

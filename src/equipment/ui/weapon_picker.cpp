/*
 * Builds the weapon picker from the catalogue. entriesFor collects the weapons of the current
 * character's weapon type, and every group for "diy". Each entry becomes a WeaponTile through
 * weaponbox, and a tap hands a call to weaponstatcontrol on the page state to PickerDialog's
 * choose. The tiles are kept in tiles_ in listing order, so that tile(key) can look one up.
 * openWeaponPicker parents the dialog to the host's dialog parent and passes it to
 * openPickerDialog.
 */
#include "equipment/ui/weapon_picker.h"

#include <vector>

#include "app/localization.h"
#include "calculator/ui/placeholder_image.h"
#include "data/character_table.h"
#include "data/weapon_catalogue.h"
#include "equipment/weapon_stat_control.h"

namespace korvath {

namespace {

// The look every weapon tile shares; the grid is sized from tileWidth and tileHeight, and the
// picture is drawn at pictureSize.
constexpr PickerTileLook kWeaponTileLook{
    .objectPrefix = "weapontile_",
    .cardName = "weaponcard",
    .tileWidth = 400,
    .tileHeight = 150,
    .minimumHeight = 75,
    .pictureSize = 140,
    .cardRadius = 10,
    .shadowBlur = 6,
    .shadowOffset = 2,
    .nameWidth = 200,
    .fixedNameWidth = true,
    .centred = true,
};

// The entries a character of weapon type `wtype` may choose from, in listing order.
std::vector<const WeaponEntry*> entriesFor(std::string_view wtype) {
    std::vector<const WeaponEntry*> out;
    for (std::string_view group : weapontypes) {
        // A group is listed when it matches the character's type, and every group is listed for
        // "diy". An empty type matches no group, so that picker has no tiles.
        if (wtype != group && wtype != "diy") continue;
        for (const WeaponEntry* e : weaponsOfType(group)) out.push_back(e);
    }
    return out;
}

// The weapon's stand-in picture (accent colour and initials), or none for a key without one.
QPixmap weaponPicture(const QString& name, const QString& key, const QColor& accent) {
    // findWeaponImage only decides whether the tile gets a picture at all. The picture itself is
    // drawn from the name and the accent colour, at the shared size.
    if (!findWeaponImage(key.toStdString())) return {};
    return placeholderPixmap(name, accent, kWeaponTileLook.pictureSize, false);
}

}  // namespace

WeaponTile::WeaponTile(const QString& name, const QString& key, const QColor& accent, QWidget* parent)
    : PickerTile(kWeaponTileLook, name, key, weaponPicture(name, key, accent), parent) {}

WeaponTile* weaponbox(const QString& name, const QString& key, const QColor& accent,
                      std::function<void(const std::string& key)> chosen, QWidget* parent) {
    return onTileChosen(new WeaponTile(name, key, accent, parent), std::move(chosen));
}

WeaponPicker::WeaponPicker(PageHost& host, QWidget* parent) : PickerDialog(tx("Select Weapon:"), parent), host_(host) {
    setObjectName("weaponpicker");

    const std::string& character = host.state().character;
    const CharacterInfo* info = findCharacter(character);
    // A character missing from the table gets an empty type, which entriesFor matches to no group.
    const std::string_view wtype = info ? info->wtype : std::string_view();
    // Every tile of this picker shares the accent colour of the current character, not of its
    // weapon.
    const QColor accent = accentColor(QString::fromStdString(character));
    for (const WeaponEntry* e : entriesFor(wtype)) {
        auto* tile = weaponbox(QString::fromUtf8(e->name.data(), static_cast<qsizetype>(e->name.size())),
                               QString::fromUtf8(e->key.data(), static_cast<qsizetype>(e->key.size())), accent,
                               [this](const std::string& key) {
                                   // The change to the page state goes through choose.
                                   // weaponstatcontrol replaces the weapon key, its tables and its
                                   // passive switches for this key.
                                   choose([this, &key] { weaponstatcontrol(host_.state(), key); });
                               },
                               tileParent());
        addTile(tile, Qt::AlignHCenter);
        tiles_.append(tile);
    }
    // The grid is laid out from the tile size and the number of tiles actually added.
    finishTiles(kWeaponTileLook.tileWidth, kWeaponTileLook.tileHeight, static_cast<int>(tiles_.size()));
}

WeaponTile* WeaponPicker::tile(const QString& key) const { return findPickerTile(tiles_, key); }

WeaponPicker* openWeaponPicker(PageHost& host) {
    auto* dialog = new WeaponPicker(host, host.dialogParent());
    openPickerDialog(host, dialog);
    return dialog;
}

}  // namespace korvath

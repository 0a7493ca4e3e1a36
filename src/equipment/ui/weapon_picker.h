#pragma once
// The weapon picker: a modal dialog listing the weapons of the current character's weapon
// type (every type for the custom character) as tiles of picture and name. Tapping a tile
// equips that weapon and closes the dialog with "user1"; dismissing it changes nothing.
#include <QAbstractButton>
#include <QDialog>
#include <QList>
#include <functional>
#include <string>

#include "calculator/ui/page_host.h"

class QLabel;

namespace korvath {

// One weapon of the picker: the weapon's picture on a card and its translated name.
class WeaponTile : public QAbstractButton {
    Q_OBJECT
public:
    WeaponTile(const QString& name, const QString& key, const QColor& accent, QWidget* parent = nullptr);

    const QString& key() const { return key_; }
    QLabel* nameLabel() const { return nameLabel_; }
    QLabel* pictureLabel() const { return picture_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString key_;
    QLabel* picture_ = nullptr;
    QLabel* nameLabel_ = nullptr;
};

// Builds one tile for the entry with display text `name` and key `key`; a tap calls `chosen`
// with the key.
WeaponTile* weaponbox(const QString& name, const QString& key, const QColor& accent,
                      std::function<void(const std::string& key)> chosen, QWidget* parent);

class WeaponPicker : public QDialog {
    Q_OBJECT
public:
    // The text the dialog closes with when a weapon was chosen.
    static constexpr const char* kChosenResult = "user1";

    explicit WeaponPicker(PageHost& host, QWidget* parent = nullptr);

    // The tiles in the order they are listed.
    const QList<WeaponTile*>& tiles() const { return tiles_; }
    WeaponTile* tile(const QString& key) const;

    // "user1" once a tile was tapped; nothing after a dismissal.
    std::optional<std::string> chosenResult() const { return chosen_; }

private:
    void choose(const std::string& key);

    PageHost& host_;
    QList<WeaponTile*> tiles_;
    std::optional<std::string> chosen_;
};

// Opens the picker over the page without waiting; when it closes its result goes to
// host.setLabel ("user1" after a choice, nothing after a dismissal). Returns the dialog,
// which deletes itself once closed.
WeaponPicker* openWeaponPicker(PageHost& host);

}  // namespace korvath

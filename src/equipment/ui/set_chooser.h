#pragma once
// The two artifact-set choosers: modal dialogs listing the 25 sets as tiles of picture and
// name. Tapping a tile stores the set in the chooser's slot ("A" or "B"), derives every set
// switch through artifactstatcontrol and closes the dialog with "user1"; dismissing it changes
// nothing.
#include <QList>
#include <QPixmap>
#include <functional>
#include <optional>
#include <string>

#include "calculator/ui/page_host.h"
#include "equipment/ui/picker_grid.h"

namespace korvath {

// The stand-in picture of a set key (the set's initials on the accent colour), or a null
// pixmap for a key that has no picture in setimagetable. The screen's set cards use it too.
QPixmap setPlaceholderPixmap(const std::string& setKey, const QColor& accent, int size);

// One entry of a chooser: the set's picture on a small card and its translated name.
class SetTile : public PickerTile {
    Q_OBJECT
public:
    SetTile(const QString& name, const QString& key, const QColor& accent, QWidget* parent = nullptr);
};

// Builds one entry for the set with display name `name` and key `key`; a tap calls `chosen`
// with the key. (artifactboxA and artifactboxB differ only in the slot their callback passes.)
SetTile* artifactbox(const QString& name, const QString& key, const QColor& accent,
                     std::function<void(const std::string& key)> chosen, QWidget* parent);

// Closes with kChosenResult ("user1") when a set was chosen; titleLabel() and chosenResult()
// come from PickerDialog.
class SetChooser : public PickerDialog {
    Q_OBJECT
public:
    // `slot` is "A" or "B": the title names it and a choice is stored in it.
    SetChooser(PageHost& host, std::string slot, QWidget* parent = nullptr);

    const std::string& slot() const { return slot_; }

    // The tiles in catalogue order.
    const QList<SetTile*>& tiles() const { return tiles_; }
    SetTile* tile(const QString& key) const;

private:
    PageHost& host_;
    std::string slot_;
    QList<SetTile*> tiles_;
};

// Opens the chooser of `slot` ("A" for the first set card, "B" for the second) over the page
// without waiting; when it closes its result goes to host.setLabel ("user1" after a choice,
// nothing after a dismissal). Returns the dialog, which deletes itself once closed.
SetChooser* openSetChooser(PageHost& host, const std::string& slot);

}  // namespace korvath

#pragma once
// The two artifact-set choosers: modal dialogs listing the 25 sets as tiles of picture and
// name. Tapping a tile stores the set in the chooser's slot ("A" or "B"), derives every set
// switch through artifactstatcontrol and closes the dialog with "user1"; dismissing it changes
// nothing.
#include <QAbstractButton>
#include <QDialog>
#include <QList>
#include <QPixmap>
#include <functional>
#include <optional>
#include <string>

#include "calculator/ui/page_host.h"

class QLabel;

namespace korvath {

// The stand-in picture of a set key (the set's initials on the accent colour), or a null
// pixmap for a key that has no picture in setimagetable. The screen's set cards use it too.
QPixmap setPlaceholderPixmap(const std::string& setKey, const QColor& accent, int size);

// One entry of a chooser: the set's picture on a small card and its translated name.
class SetTile : public QAbstractButton {
    Q_OBJECT
public:
    SetTile(const QString& name, const QString& key, const QColor& accent, QWidget* parent = nullptr);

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

// Builds one entry for the set with display name `name` and key `key`; a tap calls `chosen`
// with the key. (artifactboxA and artifactboxB differ only in the slot their callback passes.)
SetTile* artifactbox(const QString& name, const QString& key, const QColor& accent,
                     std::function<void(const std::string& key)> chosen, QWidget* parent);

class SetChooser : public QDialog {
    Q_OBJECT
public:
    // The text the dialog closes with when a set was chosen.
    static constexpr const char* kChosenResult = "user1";

    // `slot` is "A" or "B": the title names it and a choice is stored in it.
    SetChooser(PageHost& host, std::string slot, QWidget* parent = nullptr);

    const std::string& slot() const { return slot_; }
    QLabel* titleLabel() const { return title_; }

    // The tiles in catalogue order.
    const QList<SetTile*>& tiles() const { return tiles_; }
    SetTile* tile(const QString& key) const;

    // "user1" once a tile was tapped; nothing after a dismissal.
    std::optional<std::string> chosenResult() const { return chosen_; }

private:
    void choose(const std::string& key);

    PageHost& host_;
    std::string slot_;
    QLabel* title_ = nullptr;
    QList<SetTile*> tiles_;
    std::optional<std::string> chosen_;
};

// Opens the chooser of `slot` ("A" for the first set card, "B" for the second) over the page
// without waiting; when it closes its result goes to host.setLabel ("user1" after a choice,
// nothing after a dismissal). Returns the dialog, which deletes itself once closed.
SetChooser* openSetChooser(PageHost& host, const std::string& slot);

}  // namespace korvath

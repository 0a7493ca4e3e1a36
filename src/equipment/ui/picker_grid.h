#pragma once
// The pieces the equipment pickers share: a flat tile of picture card and name, and a modal
// dialog with a title over a scrolling column of such tiles. A tap on a tile runs the picker's
// choice once and closes the dialog with "user1"; a dismissal closes it with nothing.
#include <QAbstractButton>
#include <QDialog>
#include <QPixmap>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "calculator/ui/page_host.h"

class QLabel;
class QVBoxLayout;

namespace korvath {

// How a picker draws its tiles.
struct PickerTileLook {
    const char* objectPrefix;  // the tile's object name is this followed by its key
    const char* cardName;      // object name of the picture card (for its style sheet)
    int tileWidth;
    int tileHeight;
    int minimumHeight;  // 0: none
    int pictureSize;
    int cardRadius;
    int shadowBlur;
    int shadowOffset;
    int nameWidth;
    bool fixedNameWidth;  // the name always takes nameWidth (else at most nameWidth)
    bool centred;         // card and name spread across the tile (else side by side at the left)
};

// One entry of a picker: the entry's picture on a small card and its translated name.
class PickerTile : public QAbstractButton {
    Q_OBJECT
public:
    // `picture` may be null (the entry has no picture): the card stays empty.
    PickerTile(const PickerTileLook& look, const QString& name, const QString& key, const QPixmap& picture,
               QWidget* parent = nullptr);

    const QString& key() const { return key_; }
    QLabel* nameLabel() const { return nameLabel_; }
    QLabel* pictureLabel() const { return picture_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Return and Enter choose a focused tile, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString key_;
    QSize hint_;
    QLabel* picture_ = nullptr;
    QLabel* nameLabel_ = nullptr;
};

// Makes a tap on `tile` call `chosen` with the tile's key; returns the tile.
template <class Tile>
Tile* onTileChosen(Tile* tile, std::function<void(const std::string& key)> chosen) {
    QObject::connect(tile, &QAbstractButton::clicked, tile,
                     [chosen = std::move(chosen), k = tile->key().toStdString()] { chosen(k); });
    return tile;
}

// The tile with key `key` in `tiles`, or nullptr.
template <class List>
auto findPickerTile(const List& tiles, const QString& key) -> typename List::value_type {
    for (auto* t : tiles)
        if (t->key() == key) return t;
    return nullptr;
}

class PickerDialog : public QDialog {
    Q_OBJECT
public:
    // The text the dialog closes with when an entry was chosen.
    static constexpr const char* kChosenResult = "user1";

    PickerDialog(const QString& title, QWidget* parent);

    QLabel* titleLabel() const { return title_; }

    // "user1" once a tile was tapped; nothing after a dismissal.
    std::optional<std::string> chosenResult() const { return chosen_; }

protected:
    // The widget the tiles belong to.
    QWidget* tileParent() const { return list_; }
    void addTile(PickerTile* tile, Qt::Alignment alignment = {});
    // Ends the column and sizes the dialog: as wide as a tile, as tall as `count` tiles need
    // within the window it opens over.
    void finishTiles(int tileWidth, int tileHeight, int count);
    // Runs `apply` and closes with "user1"; a second tap while closing does nothing.
    void choose(const std::function<void()>& apply);

private:
    QLabel* title_ = nullptr;
    QWidget* list_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    std::optional<std::string> chosen_;
};

// Opens `dialog` over the page without waiting; when it closes its result goes to
// host.setLabel ("user1" after a choice, nothing after a dismissal). The dialog deletes itself
// once closed.
void openPickerDialog(PageHost& host, PickerDialog* dialog);

}  // namespace korvath

/*
 * Fills the artifact-set choosers: for each catalogue entry it builds a SetTile whose card shows a
 * generated picture in the character's accent colour. A tap passes the set key to
 * artifactstatcontrol for the chooser's slot, through PickerDialog::choose.
 */
#include "equipment/ui/set_chooser.h"

#include "app/localization.h"
#include "calculator/ui/placeholder_image.h"
#include "data/artifact_sets.h"
#include "equipment/artifact_stat_control.h"

namespace korvath {

namespace {

constexpr PickerTileLook kSetTileLook{
    .objectPrefix = "settile_",
    .cardName = "setcard",
    .tileWidth = 400,
    .tileHeight = 112,
    .minimumHeight = 0,
    .pictureSize = 100,
    .cardRadius = 4,
    .shadowBlur = 4,
    .shadowOffset = 1,
    .nameWidth = 260,
    .fixedNameWidth = false,
    .centred = false,
};

// The view's data and size are passed explicitly, since a string_view need not end in a null
// character.
QString fromView(std::string_view v) { return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size())); }

}  // namespace

QPixmap setPlaceholderPixmap(const std::string& setKey, const QColor& accent, int size) {
    // A key without an entry in the set images yields a null pixmap, which PickerTile leaves as an
    // empty card.
    if (!findSetImage(setKey)) return {};
    const ArtifactSet* set = findArtifactSet(setKey);
    // The set's catalogue name is drawn on the picture; a key missing from the catalogue shows the
    // key itself.
    return placeholderPixmap(set ? fromView(set->name) : QString::fromStdString(setKey), accent, size, false);
}

SetTile::SetTile(const QString& name, const QString& key, const QColor& accent, QWidget* parent)
    : PickerTile(kSetTileLook, name, key, setPlaceholderPixmap(key.toStdString(), accent, kSetTileLook.pictureSize),
                 parent) {}

SetTile* artifactbox(const QString& name, const QString& key, const QColor& accent,
                     std::function<void(const std::string& key)> chosen, QWidget* parent) {
    return onTileChosen(new SetTile(name, key, accent, parent), std::move(chosen));
}

// Any slot other than "B" gets the title of set A.
SetChooser::SetChooser(PageHost& host, std::string slot, QWidget* parent)
    : PickerDialog(slot == "B" ? tx("Select Artifact 2-Set B:") : tx("Select Artifact 2-Set A:"), parent),
      host_(host),
      slot_(std::move(slot)) {
    setObjectName(QStringLiteral("setchooser") + QString::fromStdString(slot_));

    const QColor accent = accentColor(QString::fromStdString(host.state().character));
    for (const ArtifactSet& set : artifactsets) {
        auto* tile = artifactbox(fromView(set.name), fromView(set.key), accent,
                                 [this](const std::string& key) {
                                     // key is captured by reference, which holds because choose
                                     // runs apply before returning, while the clicked handler's
                                     // copy is still alive.
                                     choose([this, &key] { artifactstatcontrol(host_.state(), slot_, key); });
                                 },
                                 tileParent());
        addTile(tile);
        tiles_.append(tile);
    }
    finishTiles(kSetTileLook.tileWidth, kSetTileLook.tileHeight, static_cast<int>(tiles_.size()));
}

SetTile* SetChooser::tile(const QString& key) const { return findPickerTile(tiles_, key); }

SetChooser* openSetChooser(PageHost& host, const std::string& slot) {
    auto* dialog = new SetChooser(host, slot, host.dialogParent());
    openPickerDialog(host, dialog);
    return dialog;
}

}  // namespace korvath

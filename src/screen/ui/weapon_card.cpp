/*
 * Builds the weapon card and keeps its picture in step with the page state. The constructor puts a
 * centred, clickable picture between two stretches, then the level and refinement slider rows. It
 * draws the picture once, then registers a redraw callback that draws it again only when the
 * equipped weapon or the character has changed since the last draw. weaponPicture makes the
 * picture in the character's accent colour.
 */
#include "screen/ui/weapon_card.h"

#include <QVBoxLayout>

#include "app/localization.h"
#include "calculator/ui/placeholder_image.h"
#include "data/weapon_catalogue.h"
#include "equipment/ui/weapon_picker.h"
#include "screen/ui/slider_row.h"
#include "widgets/card_button.h"
#include "widgets/fitted_picture.h"
#include "widgets/scale_down_box.h"

namespace korvath {

QPixmap weaponPicture(const std::string& weaponKey, const QColor& accent, int size) {
    if (!findWeaponImage(weaponKey)) return {};
    const WeaponEntry* entry = findWeapon(weaponKey);
    // A custom weapon shows its type word, a catalogued one its name, and a key missing from the
    // catalogue the key itself.
    const std::string_view name = !entry ? std::string_view(weaponKey) : entry->isCustom() ? entry->wtype : entry->name;
    return placeholderPixmap(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), accent, size, false);
}

WeaponCard::WeaponCard(const PanelContext& ctx, QWidget* parent) : CardBox(QString(), parent), state_(ctx.state()) {
    setObjectName("weaponCard");
    setFixedHeight(kHeight);
    QVBoxLayout* col = column();
    col->setSpacing(8);
    col->addStretch(1);

    pictureButton_ = new CardButton(3, this);
    pictureButton_->setObjectName("weaponPicture");
    picture_ = new FittedPicture(QSize(kPictureSize, kPictureSize), pictureButton_);
    pictureButton_->column()->addWidget(picture_);
    PageHost& host = ctx.host();
    // The lambda holds a reference to the page host, so the host must outlive the card.
    connect(pictureButton_, &CardButton::clicked, this, [&host] { openWeaponPicker(host); });
    col->addWidget(pictureButton_, 0, Qt::AlignHCenter);

    SliderRowLook look;
    look.labelMaxWidth = 200;
    col->addWidget(makeSliderRow(ctx, "onWeaponlvChanged", tx("Lv"), look, this).row);
    // The refinement row keeps its text and slider on one line: where the card is too narrow
    // for it, the whole row is drawn smaller.
    SliderRowLook refinement = look;
    refinement.fixedSliderWidth = true;
    refinement.sliderWidth = kRefinementSliderWidth;
    auto* refinementRow = new ScaleDownBox(makeSliderRow(ctx, "onWeaponrefChanged", tx("Refinement"), refinement).row);
    refinementRow->setObjectName("weaponRefinementRow");
    col->addWidget(refinementRow);
    col->addStretch(1);

    showWeapon();
    ctx.onRedraw(this, [this] {
        // Comparing both keys skips rebuilding the pixmap on redraws that change neither.
        if (state_.weapon != shownWeapon_ || state_.character != shownFor_) showWeapon();
    });
}

void WeaponCard::showWeapon() {
    // Recording what was drawn gives the redraw check something to compare against.
    shownWeapon_ = state_.weapon;
    shownFor_ = state_.character;
    picture_->setPixmap(weaponPicture(shownWeapon_, accentColor(QString::fromStdString(shownFor_)), kPictureSize));
}

}  // namespace korvath

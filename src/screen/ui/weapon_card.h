#pragma once
// The weapon card, first in the equipment column: the weapon's picture on a raised card (a
// click opens the weapon picker), then the weapon-level and refinement sliders.
#include <string>

#include "screen/ui/panel_context.h"
#include "widgets/card_box.h"

namespace korvath {

class CardButton;
class FittedPicture;

class WeaponCard : public CardBox {
    Q_OBJECT
public:
    static constexpr int kHeight = 350;
    static constexpr int kPictureSize = 200;
    static constexpr int kRefinementSliderWidth = 150;

    explicit WeaponCard(const PanelContext& ctx, QWidget* parent = nullptr);

    // The weapon key whose picture the card shows now.
    const std::string& shownWeapon() const { return shownWeapon_; }
    CardButton* pictureButton() const { return pictureButton_; }
    FittedPicture* picture() const { return picture_; }

private:
    void showWeapon();

    const MyHomePageState& state_;
    CardButton* pictureButton_ = nullptr;
    FittedPicture* picture_ = nullptr;
    std::string shownWeapon_;
    std::string shownFor_;  // the character whose accent colour the picture is drawn in
};

// The weapon's stand-in picture: its name's initials on the accent colour (a custom weapon shows
// its type word's); null for a key that has no picture in weaponimagetable.
QPixmap weaponPicture(const std::string& weaponKey, const QColor& accent, int size);

}  // namespace korvath

#pragma once
// The artifact box of the equipment column, below the weapon card: the two set pickers (a click
// opens the set chooser of slot A or B) and one row for each artifact slot, flower, plume,
// sands, goblet and circlet. A row shows the slot's icon and name above its main stat (fixed for
// flower and plume, a drop-down list for the others), the star and level sliders, and the summary
// of the sub stats that are switched on; a click on the summary opens the slot's sub-stat editor.
// Each row is one line; in a narrow column it is scaled down as a whole to fit.
#include <array>
#include <string>

#include "screen/ui/panel_context.h"
#include "widgets/card_box.h"

class QLabel;

namespace korvath {

class CardButton;
class FittedPicture;
class ValueList;

class ArtifactSlotRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kIconSize = 50;
    static constexpr int kMainStatWidth = 110;
    static constexpr int kMainStatListHeight = 50;
    static constexpr int kSliderWidth = 75;
    static constexpr int kSummaryWidth = 170;
    static constexpr int kSummaryHeight = 100;

    // slot: 1 flower ... 5 circlet.
    ArtifactSlotRow(const PanelContext& ctx, int slot, QWidget* parent = nullptr);

    int slot() const { return slot_; }
    CardButton* iconCard() const { return iconCard_; }
    // The fixed main stat (flower, plume) or the main-stat list (sands, goblet, circlet).
    QLabel* mainStatLabel() const { return mainStatLabel_; }
    ValueList* mainStatList() const { return mainStatList_; }
    CardButton* summaryCard() const { return summaryCard_; }
    QLabel* summaryText() const { return summaryText_; }

private:
    int slot_;
    CardButton* iconCard_ = nullptr;
    QLabel* mainStatLabel_ = nullptr;
    ValueList* mainStatList_ = nullptr;
    CardButton* summaryCard_ = nullptr;
    QLabel* summaryText_ = nullptr;
};

class ArtifactCards : public CardBox {
    Q_OBJECT
public:
    static constexpr int kSetPictureSize = 150;

    explicit ArtifactCards(const PanelContext& ctx, QWidget* parent = nullptr);

    // Set picker 0 (slot A) or 1 (slot B), and the set key whose picture it shows now.
    CardButton* setCard(int which) const { return setCards_[static_cast<size_t>(which)]; }
    const std::string& shownSet(int which) const { return shownSets_[static_cast<size_t>(which)]; }
    // Slot 1 (flower) to 5 (circlet).
    ArtifactSlotRow* slotRow(int slot) const { return rows_[static_cast<size_t>(slot - 1)]; }

private:
    void showSets();

    const MyHomePageState& state_;
    std::array<CardButton*, 2> setCards_{};
    std::array<FittedPicture*, 2> setPictures_{};
    std::array<std::string, 2> shownSets_;
    std::string shownFor_;
    std::array<ArtifactSlotRow*, 5> rows_{};
};

// The summary card's text for a slot: one line per sub stat switched on, or
// tr("Please click to set stats") when none is.
QString subStatSummaryText(const MyHomePageState& state, int slot);

}  // namespace korvath

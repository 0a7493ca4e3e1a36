#pragma once
// The cards of shared builds and the strips that hold them: a picture card with the build's
// constellation, id, weapon with refinement and its two sets, and the buttons "Open Link" and
// "Copy Panel"; the verified variant adds a title, an info box, the verified badge and, for
// official builds, the official mark.
#include <QWidget>
#include <functional>
#include <vector>

#include "pages/dbuild.h"

namespace korvath {

// Heights of the two strips; a card with its margins is exactly as tall.
inline constexpr int kPanelStripHeight = 515;
inline constexpr int kVerifiedStripHeight = 650;
// A card's content area (the card is this plus a margin of 10 on every side).
inline constexpr int kPanelCardWidth = 300;

// What the cards' buttons do with their record.
struct PanelCardActions {
    std::function<void(const DBuild&)> openPanelLink;
    std::function<void(const DBuild&)> copyPanel;
};

// The card of one build, or an empty box of size 0 × 0 when the build's character, a set or
// its weapon has no picture (isPanelCardShown).
QWidget* buildPanelCard(const DBuild& record, const PanelCardActions& actions, QWidget* parent = nullptr);
QWidget* buildvPanelCard(const DBuild& record, const PanelCardActions& actions, QWidget* parent = nullptr);

// A horizontally scrolling row of cards, one per record in order (hidden cards take no room);
// an empty list gives an empty row.
QWidget* buildPanelStrip(const std::vector<DBuild>& records, const PanelCardActions& actions);
QWidget* buildvPanelStrip(const std::vector<DBuild>& records, const PanelCardActions& actions);

// The height of a list area that holds a strip: the strip and its horizontal scroll bar.
int stripAreaHeight(int stripHeight);

// The texts a card shows: "C" and the constellation, "#" and the id, "R" and the refinement.
QString constellationText(const DBuild& record);
QString buildIdText(const DBuild& record);
QString refinementText(const DBuild& record);

}  // namespace korvath

#pragma once
// The calculator page's grid: where its width classes start, how many of the 12 columns each
// of the five pieces spans, and the height rule of the columns. All in one place.
//
//   width of the window   class         content columns (1-4)     data column
//   below 600             extra small   full width, one by one    full width
//   600 to 799            small         full width, one by one    full width
//   800 to 999            medium        full width, one by one    full width
//   1000 to 1399          large         side by side (3 of 12)    half of the next row
//   1400 and wider        extra large   side by side (3 of 12)    half of the next row
//
// Heights: the character column is always h high; the equipment, stats and damage columns are
// h high (and scroll on their own) when the window is wider than 1200, otherwise as high as
// their content; the data column is as high as its content.
#include "widgets/responsive_grid.h"

namespace korvath {

inline constexpr Breakpoints kPageBreakpoints{.small = 600, .medium = 800, .large = 1000, .extraLarge = 1400};

inline constexpr GridSpans kContentColumnSpans{
    .extraSmall = 12, .small = 12, .medium = 12, .large = 3, .extraLarge = 3};
inline constexpr GridSpans kDataColumnSpans{.extraSmall = 12, .small = 12, .medium = 12, .large = 6, .extraLarge = 6};

// The panel height h for a window `windowHeight` high: 200 less than the window, but at least 800.
constexpr int panelHeight(int windowHeight) {
    return windowHeight - 200 > 800 ? windowHeight - 200 : 800;
}

// Whether the equipment, stats and damage columns take the panel height (else their natural one).
constexpr bool contentColumnsTakePanelHeight(int windowWidth) { return windowWidth > 1200; }

}  // namespace korvath

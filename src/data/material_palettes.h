#pragma once
// The Material Design colour palettes (primary shades 50..900, grey also 350 and 850),
// as 0xRRGGBB values.
#include <cstdint>
#include <string_view>

namespace korvath {

struct MaterialPalette {
    std::string_view name;  // "blue", "light green", ...
    uint32_t s50, s100, s200, s300, s400, s500, s600, s700, s800, s900;
    // Returns the shade (50, 100, ..., 900; 350 and 850 for grey), or 0 if the palette lacks it.
    uint32_t shade(int n) const;
};

// nullptr for a name that is not a palette.
const MaterialPalette* findPalette(std::string_view name);

}  // namespace korvath

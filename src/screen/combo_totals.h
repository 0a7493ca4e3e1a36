#pragma once
// The normal-attack combo total: the generic chain's hits of one mode, each weighted by how
// many times it strikes in the current character's combo.
#include <array>
#include <cstdint>
#include <string_view>

#include "calculator/page_state.h"

namespace korvath {

// How the sixth hit enters a total.
enum class SixthHit : std::uint8_t {
    never,         // left out, whatever its value
    ifPositive,    // added while above 0
    always,        // added as it is
};

struct ComboWeights {
    std::array<int, 5> hits;  // weights of hits 1 to 5
    SixthHit sixth;
};

// The weights of a character's combo ("any other" for characters without a row of their own).
ComboWeights comboWeightsOf(std::string_view character);

// natkalldmgnc, natkalldmgexp, natkalldmgc from hit1dmg… to hit6dmg… of the same mode, in
// this order. Runs after the last per-character block (Kokomi's block leaves her Hydro values
// in hits 1 to 3).
void computeComboTotals(MyHomePageState& s);

}  // namespace korvath

#pragma once
// Colours of damage bars by element: shade 500 of the element's Material swatch for the
// no-crit value, 700 for the expected value, 900 for the crit value.
#include <QColor>

#include <optional>
#include <string_view>

#include "calculator/damage_engine.h"

namespace korvath {

struct ElementColors {
    QColor nonCrit;   // shade 500
    QColor expected;  // shade 700
    QColor crit;      // shade 900
};

// The Material swatch of an element: "cryo" light blue, "pyro" red, "electro" purple, "geo"
// yellow, "anemo" green, "hydro" blue, "dendro" light green, "physical" grey.
std::string_view elementSwatchName(Element e);

ElementColors elementColors(Element e);
// nothing for a key that is not one of the eight elements (the custom character's "diy").
std::optional<ElementColors> elementcolortable(std::string_view element);

}  // namespace korvath

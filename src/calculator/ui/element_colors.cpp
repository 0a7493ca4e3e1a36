/*
 * Picks a Material swatch for each element and reads its shades 500, 700 and 900 as the non-crit,
 * expected and crit colours. The string form parses the key first and yields nothing when that
 * fails.
 */
#include "calculator/ui/element_colors.h"

#include "data/material_palettes.h"

namespace korvath {

std::string_view elementSwatchName(Element e) {
    switch (e) {
        case Element::cryo: return "light blue";
        case Element::pyro: return "red";
        case Element::electro: return "purple";
        case Element::geo: return "yellow";
        case Element::anemo: return "green";
        case Element::hydro: return "blue";
        case Element::dendro: return "light green";
        case Element::physical: return "grey";
    }
    // A value outside the eight cases falls back to grey.
    return "grey";
}

ElementColors elementColors(Element e) {
    const MaterialPalette* p = findPalette(elementSwatchName(e));
    return {QColor(QRgb(p->shade(500))), QColor(QRgb(p->shade(700))), QColor(QRgb(p->shade(900)))};
}

std::optional<ElementColors> elementcolortable(std::string_view element) {
    const auto e = parseElement(element);
    if (!e) return std::nullopt;
    return elementColors(*e);
}

}  // namespace korvath

#pragma once
// The element emblems of the character card (`elementimagetable`): one drawn emblem for each
// element word of the character table ("cryo", "pyro", "electro", "geo", "anemo", "hydro",
// "dendro") and one for the custom character ("diy"). The game's artwork is not shipped, so an
// emblem is a disc in the element's colour with a short mark.
#include <QPixmap>

#include <string_view>

namespace korvath {

// The emblem of `element`, size × size pixels; a null pixmap for a word that has no emblem
// ("physical" and anything else).
QPixmap elementEmblem(std::string_view element, int size);

// The mark drawn on an emblem ("Cr", "Py", ..., "DIY"), empty for a word without an emblem.
QString elementEmblemMark(std::string_view element);

}  // namespace korvath

#pragma once
// One palette object for each set of colours.
//
// Qt's styles keep the pixmaps they draw (combo box frames, arrows, scroll bar parts) in the
// pixmap cache under a key that holds the palette's cache key, and every palette a widget is
// given is a new object with a new key, even one with the colours it had before. Controls
// recoloured at every theme switch would fill the cache with pixmaps nobody asks for again (the
// heap grows by megabytes over a few hundred switches). Drawn with the shared palette of their
// colours, the controls of a theme find the pixmaps of the last time it was shown.
#include <QPalette>

namespace korvath {

// The shared palette with the colours of `palette` (itself when a brush is not a plain colour).
QPalette sharedPalette(const QPalette& palette);
// How many shared palettes exist (at most a few hundred: older ones are let go beyond that).
int sharedPaletteCount();

}  // namespace korvath

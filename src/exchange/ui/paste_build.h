#pragma once
// "Paste Build": imports the build text on the clipboard.

namespace korvath {

class MyHomePage;

// Reads the clipboard's plain text. Without text data it does nothing at all (no import, no
// bar, no redraw); an empty text is refused like any text that is not JSON. The text itself is
// never written to the console. Never throws.
void pasteBuild(MyHomePage& page);

}  // namespace korvath

#pragma once
// Applying a build text to the calculator page, shared by the paste and the file import: the
// whole text is checked before anything is written, so a refused text changes nothing and is
// reported in the red failure bar.
#include <QString>
#include <string_view>

namespace korvath {

class MyHomePage;

// Inside one redraw request: reads the text with setbuild and, when it passes, switches the
// theme to the imported character (which saves the theme number). When it is refused, shows
// "Error: " and the reason in the red bar instead and changes nothing else. Never throws.
// Returns whether the build was imported.
bool importBuildText(MyHomePage& page, std::string_view text);

// Shows the red failure bar with "Error: " and `message`, looked up as one translation key,
// inside a redraw request of the page.
void showBuildError(MyHomePage& page, const QString& message);

}  // namespace korvath

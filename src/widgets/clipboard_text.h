#pragma once
// Writing a text to the system clipboard and telling whether it arrived.
#include <QString>

namespace korvath {

// Puts text on the clipboard; true when the clipboard then holds exactly that text.
bool writeClipboardText(const QString& text);

}  // namespace korvath

#pragma once
// Opening web links in the system browser. Only http and https addresses are opened; any
// other text (a file, a script, an app's own scheme) is refused and logged as
// "Could not launch" with the address.
#include <QString>
#include <functional>

namespace korvath {

// Opens an address and says whether that worked; replaceable in tests.
using UrlOpener = std::function<bool(const QString& url)>;

// The system browser (QDesktopServices).
UrlOpener systemUrlOpener();

// True for an absolute http or https address with a host.
bool isWebLink(const QString& link);

// Hands a web link to the opener; anything else is not opened. Returns whether the opener
// took it.
bool openWebLink(const UrlOpener& opener, const QString& link);

}  // namespace korvath

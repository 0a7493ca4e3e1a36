#include "app/platform.h"

namespace korvath {

namespace {
bool g_ios = false;
}

bool Platform::isIOS() { return g_ios; }
void Platform::setIOSForTesting(bool on) { g_ios = on; }

}  // namespace korvath

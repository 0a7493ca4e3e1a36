/*
 * Names the running system, chosen when the code is compiled, unless a test has switched on the
 * pretend iOS flag.
 */
#include "app/platform.h"

namespace korvath {

namespace {
// Set only through setIOSForTesting.
bool g_ios = false;
}

bool Platform::isIOS() { return g_ios; }
void Platform::setIOSForTesting(bool on) { g_ios = on; }

QString Platform::operatingSystemName() {
    // Checked before the compiled-in choice, so the pretence wins on every system.
    if (g_ios) return QStringLiteral("ios");
#if defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_ANDROID)
    return QStringLiteral("android");
#elif defined(Q_OS_IOS)
    return QStringLiteral("ios");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("linux");
#else
    return QStringLiteral("unknown");
#endif
}

}  // namespace korvath

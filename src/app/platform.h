#pragma once
// What kind of system the app runs on. The desktop build is never iOS; tests may pretend
// otherwise to check the iOS-only entries.
#include <QString>

namespace korvath {

struct Platform {
    static bool isIOS();
    static void setIOSForTesting(bool on);
    // The running operating system's lower-case name: "windows", "linux", "macos",
    // "android" or "ios" ("ios" also while a test pretends to be on iOS).
    static QString operatingSystemName();
};

}  // namespace korvath

#pragma once
// What kind of system the app runs on. The desktop build is never iOS; tests may pretend
// otherwise to check the iOS-only entries.
namespace korvath {

struct Platform {
    static bool isIOS();
    static void setIOSForTesting(bool on);
};

}  // namespace korvath

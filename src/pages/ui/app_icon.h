#pragma once
// Switching the app's launcher icon, which only iOS offers.
#include <QString>

namespace korvath {

class AppIconChannel;

struct AppIcon {
    // On iOS asks the launcher, over the channel, for the alternative icon of that name; on
    // every other system does nothing. Nothing waits for the answer.
    static void setLauncherIcon(AppIconChannel& channel, const QString& name);
};

}  // namespace korvath

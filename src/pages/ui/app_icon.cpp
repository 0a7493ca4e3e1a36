/*
 * Forwards a launcher icon change to the native channel, but only when running on iOS.
 */
#include "pages/ui/app_icon.h"

#include "app/platform.h"
#include "pages/ui/native_channels.h"

namespace korvath {

void AppIcon::setLauncherIcon(AppIconChannel& channel, const QString& name) {
    if (!Platform::isIOS()) return;
    channel.changeIcon(name);
}

}  // namespace korvath

#pragma once
// What the companion settings page and the launcher icon page need from the platform: the
// protected credential store, the two native channels and the link opener.
#include <QString>
#include <functional>
#include <memory>

#include "pages/ui/credential_store.h"
#include "pages/ui/native_channels.h"

namespace korvath {

struct NativeServices {
    std::shared_ptr<CredentialStore> credentials;
    std::shared_ptr<AppWidgetChannel> appWidgetChannel;
    std::shared_ptr<AppIconChannel> appIconChannel;
    // Opens a web address in the system browser; false when it could not.
    std::function<bool(const QString& url)> openUrl;

    // The desktop's: the operating system's credential store, channels that do nothing and
    // the system browser.
    static NativeServices desktop();

    // The services that pages are made with unless they are given others: the desktop's until
    // install() replaces them (tests install fakes).
    static const NativeServices& installed();
    static void install(NativeServices services);
};

}  // namespace korvath

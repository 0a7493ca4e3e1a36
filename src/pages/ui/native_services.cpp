/*
 * Holds the process-wide NativeServices in a function-local optional. The first call to
 * installed() fills it with the desktop services, unless install() has put others there first.
 */
#include "pages/ui/native_services.h"

#include <QDesktopServices>
#include <QUrl>
#include <optional>

#include "pages/ui/keychain_credential_store.h"

namespace korvath {

namespace {
std::optional<NativeServices>& current() {
    static std::optional<NativeServices> services;
    return services;
}
}  // namespace

NativeServices NativeServices::desktop() {
    NativeServices s;
    s.credentials = std::make_shared<KeychainCredentialStore>();
    s.appWidgetChannel = std::make_shared<NoAppWidgetChannel>();
    s.appIconChannel = std::make_shared<NoAppIconChannel>();
    s.openUrl = [](const QString& url) { return QDesktopServices::openUrl(QUrl(url)); };
    return s;
}

const NativeServices& NativeServices::installed() {
    auto& s = current();
    // The desktop services are only made when nothing was installed before the first call.
    if (!s) s = desktop();
    return *s;
}

// Assigning to the engaged optional replaces its contents, so references taken earlier from
// installed() now see the new services.
void NativeServices::install(NativeServices services) { current() = std::move(services); }

}  // namespace korvath

/*
 * Checks that a link is an absolute http or https address with a host before handing it to a
 * replaceable opener. A refused link and an opener that fails are both logged in the form
 * addressForLog gives, and both return false.
 */
#include "widgets/link_opener.h"

#include <QDebug>
#include <QDesktopServices>
#include <QUrl>

#include "calculator/log_text.h"

namespace korvath {

UrlOpener systemUrlOpener() {
    // In strict mode a malformed address is rejected rather than corrected.
    return [](const QString& url) { return QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode)); };
}

bool isWebLink(const QString& link) {
    const QUrl u(link, QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    return u.isValid() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) &&
           !u.host().isEmpty();
}

bool openWebLink(const UrlOpener& opener, const QString& link) {
    const QString logged = QString::fromStdString(addressForLog(link.toStdString()));
    if (!isWebLink(link) || !opener) {
        qWarning().noquote() << "Could not launch" << logged;
        return false;
    }
    if (!opener(link)) {
        qWarning().noquote() << "Could not launch" << logged;
        return false;
    }
    return true;
}

}  // namespace korvath

/*
 * Turns the current set-up into build text and posts it to the content server as a new shared
 * build. shareBuild makes the text and hands it to uploadBuild. uploadBuild checks the settings,
 * sends the upload headers and body, and shows a blue bar. The reply callback hides that bar and
 * then either opens the share-link dialog with the new id or shows a red failure bar. The callback
 * may run after the page is gone, so it reaches the page only through a QPointer.
 */
#include "exchange/ui/share_build.h"

#include <QColor>
#include <QDebug>
#include <QPointer>

#include "app/localization.h"
#include "app/settings.h"
#include "calculator/log_text.h"
#include "calculator/ui/my_home_page.h"
#include "exchange/build_text.h"
#include "exchange/build_upload.h"
#include "exchange/ui/build_import.h"
#include "exchange/ui/content_server_client.h"
#include "exchange/ui/share_link_dialog.h"

namespace korvath {

namespace {

const QColor kFailureRed(0xF4, 0x43, 0x36);
const QColor kLoadingBlue(0x21, 0x96, 0xF3);

void showFailure(MyHomePage& page, const QString& text) {
    // The text is copied into the lambda, so the bar does not depend on the caller's string still
    // existing when the redraw runs.
    page.requestRedraw([&page, text] { page.showSnackBar(text, kFailureRed); });
}

}  // namespace

void shareBuild(MyHomePage& page) {
    std::string text;
    try {
        text = buildText(page.state());
    } catch (const std::exception& e) {
        // Only a number that JSON cannot hold stops the build text; nothing is sent.
        qWarning().noquote() << "share:" << e.what();
        showBuildError(page, QString::fromUtf8(e.what()));
        return;
    }
    uploadBuild(page, page.state().character, text);
}

void uploadBuild(MyHomePage& page, const std::string& character, const std::string& buildtext) {
    const QString base = AppSettings::contentServer();
    const std::string token = AppSettings::uploadToken().toStdString();
    const ContentServerClient server(page.httpClient(), base);
    if (!server.configured() || !isUsableUploadToken(token)) {
        qWarning().noquote() << "share: the content server's address (https) or the upload token is not set";
        showFailure(page, tx("Sharing needs the content server's address and the upload token in the settings"));
        return;
    }

    ContentServerClient::Headers headers;
    // The upload headers come as std::string pairs and are converted to the byte arrays the client
    // takes.
    for (const auto& [name, value] : uploadHeaders(token))
        headers.append({QByteArray::fromStdString(name), QByteArray::fromStdString(value)});
    const QByteArray body = QByteArray::fromStdString(uploadBody(character, buildtext));

    // This bar's own id is kept so that the reply hides exactly this notice, not whichever one is
    // on screen by then.
    const NoticeId loading = page.showSnackBar(tx("Loading....."), kLoadingBlue);
    // The QPointer turns null if the page is destroyed before the reply, and the callback then
    // returns without touching it.
    QPointer<MyHomePage> alive(&page);
    // The reply carries the new record, build text included: it gets the lists' size limit.
    server.post(kUploadTarget, headers, body, kContentListReplyLimit, &page, [alive, loading](const ContentReply& reply) {
        if (!alive) return;
        MyHomePage& p = *alive;
        // This upload's own bar, whether it shows or still waits behind another notice.
        p.hideSnackBar(loading);
        if (!reply.completed) {
            qWarning().noquote() << "share: the upload did not complete:"
                                 << QString::fromStdString(escapeForLog(reply.error.toStdString()));
            showFailure(p, tx("Error: The upload did not complete"));
            return;
        }
        // Any status other than 200 stops here, before the body is read at all.
        if (reply.status != 200) {
            showFailure(p, tx(QStringLiteral("Failed to post ") + QString::number(reply.status)));
            return;
        }
        // A body that is not valid in its declared character set is treated like a reply that
        // cannot be parsed.
        const UploadReply read =
            reply.text ? readUploadReply(reply.status, *reply.text)
                       : UploadReply{UploadReply::Kind::Unreadable, reply.status, {}, "not valid in its character set"};
        if (read.kind != UploadReply::Kind::Created) {
            qWarning().noquote() << "share: the reply could not be read:" << QString::fromStdString(escapeForLog(read.error));
            showFailure(p, tx("Error: The server's reply could not be read"));
            return;
        }
        showSimpleDialogs(p, QString::fromStdString(read.id));
    });
}

}  // namespace korvath

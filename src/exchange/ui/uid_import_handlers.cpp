// The UID import dialog's handlers: the UID field, the showcase fetch behind the import
// button, and the import of a showcased character behind each icon.
#include <QDebug>
#include <QSettings>
#include <QUrl>

#include "app/localization.h"
#include "app/platform.h"
#include "app/settings.h"
#include "app/theme.h"
#include "calculator/log_text.h"
#include "calculator/ui/my_home_page.h"
#include "exchange/showcase_import.h"
#include "exchange/showcase_slots.h"
#include "exchange/ui/http_client.h"
#include "exchange/ui/uid_import_dialog.h"

namespace korvath {

namespace {

constexpr const char* kUidSetting = "uid";
constexpr int kCountdownSeconds = 100;
const QColor kLoadingBlue(0x21, 0x96, 0xF3);

QString logText(const std::string& text) { return QString::fromStdString(escapeForLog(text)); }

// The showcase address of a UID: the service's address (a setting) and the UID's path.
QUrl showcaseUrl(const std::string& uid) {
    QString base = AppSettings::showcaseServer().trimmed();
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return QUrl(base + QString::fromStdString(showcasePath(uid)), QUrl::StrictMode);
}

}  // namespace

// The UID field's text and the state's uid are set in the same setDialogState call, so a later
// fetch reads exactly what the field shows.
void UidImportDialog::onUidEdited(const QString& text) {
    setDialogState([this, t = text.toStdString()] {
        page_.state().uid = t;
        page_.state().uidcontroller.text = t;
    });
}

// Both checks run before anything visible changes. A refused request starts no countdown, saves no
// UID and shows no loading bar.
void UidImportDialog::fetchShowcase(const ArgonTimerButton::StartFunction& startTimer, ButtonState state) {
    const std::string uid = page_.state().uid;
    if (!isShowcaseUid(uid)) {
        qWarning().noquote() << "Showcase request refused: the UID is not 1 to 10 digits";
        showFailureBar(tx("Please enter a UID of 1 to 10 digits"));
        return;
    }
    const QUrl url = showcaseUrl(uid);
    if (!HttpClient::isAllowedAddress(url)) {
        qWarning().noquote() << "Showcase request refused: the showcase address is not set or not https:"
                             << QString::fromStdString(addressForLog(AppSettings::showcaseServer().toStdString()));
        showFailureBar(tx("The showcase service's address is not set or not allowed"));
        return;
    }

    // Only an Idle button starts the countdown. A press while Busy sends a request without
    // restarting it.
    if (state == ButtonState::Idle) startTimer(kCountdownSeconds);
    // The UID is remembered only after both checks have passed.
    QSettings().setValue(kUidSetting, QString::fromStdString(uid));
    const NoticeId loading = page_.showSnackBar(tx("Loading....."), kLoadingBlue);

    HttpRequest request;
    request.url = url;
    request.headers = {{"user-agent", QByteArray::fromStdString(showcaseUserAgent(
                                          AppSettings::appVersion().toStdString(),
                                          Platform::operatingSystemName().toStdString()))}};
    request.timeoutMs = requestTimeoutMs;
    // The bar's id is kept in loadingNotices_ until its reply arrives, when the handler removes it
    // again.
    loadingNotices_.push_back(loading);
    // The dialog is the request's context: once it is gone, the reply is never looked at.
    http_->send(request, this, [this, loading](const HttpReply& reply) {
        if (closed_) return;  // closing the dialog hid the bar; nothing of the reply is kept
        std::erase(loadingNotices_, loading);
        page_.hideSnackBar(loading);
        // completed false means no reply arrived at all, which is reported apart from a reply with
        // a bad status.
        if (!reply.completed) {
            qWarning().noquote() << "Showcase request failed:" << logText(reply.error.toStdString());
            showFailureBar(tx("The showcase service did not answer"));
            return;
        }
        // Every status other than 200, including other 2xx codes, goes to showShowcaseFailure with
        // that number.
        if (reply.status != 200) {
            setDialogState([this, status = reply.status] { showShowcaseFailure(status); });
            return;
        }
        const std::optional<QString> text = reply.text();
        const std::string body = text ? text->toStdString() : std::string();
        std::string error = "the showcase reply is not text in its character set";
        // When the body cannot be decoded as text, readShowcaseReply is never called and the
        // preset error text is logged. Otherwise readShowcaseReply gets error to fill in when it
        // fails.
        std::optional<nlohmann::ordered_json> json = text ? readShowcaseReply(body, error) : std::nullopt;
        if (!json) {
            qWarning().noquote() << "Showcase reply not read:" << logText(error);
            showFailureBar(tx("The showcase reply could not be read"));
            return;
        }
        page_.state().showcasedata = std::move(*json);
        // The body is logged only after it has been read as a showcase reply.
        qInfo().noquote() << logText(body);
        setDialogState([this] { fillShowcaseSlots(page_.state()); });
    });
}

// Each status gives its own key: 404 looks up "Failed to get 404".
void UidImportDialog::showShowcaseFailure(int status) {
    // The composed text is the translation key.
    showFailureBar(tx(QStringLiteral("Failed to get ") + QString::number(status)));
}

void UidImportDialog::selectShowcaseSlot(int slot) { setpanelfromuid(slot); }

void UidImportDialog::setpanelfromuid(int slot) {
    // Staging is done before setDialogState: when it fails, neither the state nor the theme
    // changes.
    ShowcaseStageResult result = stageShowcaseCharacter(page_.state(), slot);
    if (!result.staged) {
        qWarning().noquote() << "Showcase character not imported:" << logText(result.error);
        showFailureBar(tx("This character's showcase data cannot be imported"));
        return;
    }
    const StagedShowcaseCharacter& staged = *result.staged;
    setDialogState([this, &staged] {
        applyShowcaseCharacter(page_.state(), staged);
        // Switching the theme makes the character current and redraws the whole app.
        ThemeSwitcher::instance().switchTo(staged.color);
    });
}

}  // namespace korvath

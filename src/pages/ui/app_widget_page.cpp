/*
 * Runs the companion settings page. The constructor builds the cookie field, server button, help
 * button and Save action, wires them to the page's methods, then starts fetchserverstaus. That
 * method reads the cookie from the credential store and the cookie and server from QSettings, then
 * hands them to loadCompanionSettings. Edits go through requestRedraw, which writes state_ at once
 * and batches the server button refresh into one queued redraw. save() writes the server to
 * QSettings first and only then the cookie to the credential store; the rest happens in that
 * store's callback.
 */
#include "pages/ui/app_widget_page.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/localization.h"
#include "app/platform.h"
#include "app/settings.h"
#include "calculator/log_text.h"
#include "calculator/ui/navigation.h"
#include "pages/ui/server_picker.h"
#include "widgets/snack_bar.h"
#include "widgets/drag_scroll.h"
#include "widgets/mnemonic_text.h"
#include "widgets/theme_colours.h"

namespace korvath {

namespace {
const QString kCookieKey = QStringLiteral("cookie");
const QString kServerKey = QStringLiteral("server");
constexpr int kCookieLines = 5;

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// A question mark in a disc, the help button's icon.
QIcon helpIcon(const QColor& color) {
    QPixmap pm(36, 36);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(2, 2, 32, 32));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(24);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 36, 36), Qt::AlignCenter, QStringLiteral("?"));
    return QIcon(pm);
}

// A text from outside (an error message) made safe for the console.
QString forLog(const QString& text) { return QString::fromStdString(escapeForLog(text.toStdString())); }
}  // namespace

AppWidgetPage::AppWidgetPage(Navigator* nav, NativeServices services)
    : SidePage(txkey("Setup Widget"), nav), services_(std::move(services)) {
    setObjectName("AppWidgetPage");

    saveButton_ = new QPushButton(literalAmpersands(tx("Save")));
    saveButton_->setObjectName("saveButton");
    saveButton_->setFlat(true);
    addAppBarAction(saveButton_);

    auto* scroll = new QScrollArea(this);
    new DragScroll(scroll);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget();
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    // The label and the server names are shown as they stand, without translation.
    auto* label = new QLabel(QStringLiteral("Cookie"), list);
    label->setTextFormat(Qt::PlainText);
    cookieField_ = new QPlainTextEdit(list);
    cookieField_->setObjectName("cookieField");
    cookieField_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    cookieField_->setTabChangesFocus(true);
    // exactly five lines high; a longer cookie scrolls inside the field
    const QFontMetrics fm(cookieField_->font());
    // Height is lines times line spacing plus twice the document margin, twice the frame and the
    // contents margins: with a 17-pixel spacing, a document margin of 4 and a frame of 1, that is
    // 5 × 17 + 8 + 2 = 95 pixels.
    const int margins = static_cast<int>(2 * cookieField_->document()->documentMargin()) +
                        2 * cookieField_->frameWidth() + cookieField_->contentsMargins().top() +
                        cookieField_->contentsMargins().bottom();
    cookieField_->setFixedHeight(kCookieLines * fm.lineSpacing() + margins);
    cookieField_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    serverButton_ = new QPushButton(list);
    serverButton_->setObjectName("serverButton");
    serverButton_->setStyleSheet("#serverButton { border: 1px solid palette(mid); border-radius: 4px; padding: 6px 16px; }");
    serverButton_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);

    helpButton_ = new QPushButton(helpIcon(themeColours().color(QPalette::Highlight)), literalAmpersands(tx("How to obtain cookie")), list);
    helpButton_->setObjectName("helpButton");
    helpButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    column->addWidget(label);
    column->addWidget(cookieField_);
    column->addWidget(serverButton_);
    column->addWidget(helpButton_);
    column->addStretch(1);
    scroll->setWidget(list);
    body()->setContentsMargins(0, 0, 0, 0);
    body()->addWidget(scroll);

    snackBar_ = new SnackBar(this);

    connect(saveButton_, &QPushButton::clicked, this, [this] { save(); });
    // Every keystroke passes the whole text on; setCookieText blocks this signal so values the
    // page loads itself are not taken as edits.
    connect(cookieField_, &QPlainTextEdit::textChanged, this, [this] { onCookieEdited(cookieField_->toPlainText()); });
    connect(serverButton_, &QPushButton::clicked, this, [this] { showPicker(); });
    connect(helpButton_, &QPushButton::clicked, this, [this] { openCookieHelp(); });

    // Sets the server button's caption from the default state before stored values arrive;
    // initState then starts the asynchronous read.
    redraw();
    initState();
}

ServerPicker* AppWidgetPage::picker() const { return picker_.data(); }

void AppWidgetPage::initState() { fetchserverstaus(); }

void AppWidgetPage::fetchserverstaus() {
    // When the preferences cannot be read, nothing is loaded and the page keeps its defaults; the
    // credential store is not asked either.
    if (QSettings().status() != QSettings::NoError) {
        qWarning().noquote() << "companion settings: the preferences cannot be read";
        return;
    }
    // The guarded pointer lets the callback notice a page destroyed while the store was still
    // reading.
    QPointer<AppWidgetPage> self(this);
    services_.credentials->read(kCookieKey, [self](const CredentialStore::ReadResult& result) {
        if (!self) return;  // the page was closed before the store answered
        // A store that cannot be read counts as one that holds no cookie.
        if (result.status == CredentialStore::ReadStatus::failed)
            qWarning().noquote() << "companion settings: the credential store could not be read:" << forLog(result.error);
        // Only values actually found are filled in; which cookie wins is left to
        // loadCompanionSettings.
        StoredCompanionSettings stored;
        if (result.status == CredentialStore::ReadStatus::found) stored.protectedCookie = result.text.toStdString();
        const QSettings prefs;
        if (prefs.contains(kCookieKey)) stored.preferencesCookie = prefs.value(kCookieKey).toString().toStdString();
        if (prefs.contains(kServerKey)) stored.server = prefs.value(kServerKey).toString().toStdString();
        const LoadedCompanionSettings loaded = loadCompanionSettings(stored);
        // The lambda runs synchronously inside requestRedraw, so the referenced loaded is still
        // alive; setCookieText keeps the field's textChanged from echoing back into state_.
        self->requestRedraw([&] {
            self->state_.applyLoaded(loaded);
            self->setCookieText(QString::fromStdString(self->state_.cookie));
        });
    });
}

void AppWidgetPage::onCookieEdited(const QString& text) {
    // The lambda runs before requestRedraw returns, so the referenced text is still alive when it
    // is used.
    requestRedraw([&] { state_.onCookieEdited(text.toStdString()); });
}

void AppWidgetPage::onServerSelected(int position) {
    requestRedraw([&] { state_.onServerSelected(position); });
}

void AppWidgetPage::showPicker() {
    // Only one popup at a time: an open one is closed first, and picker_ is a guarded pointer that
    // clears itself when its popup is destroyed.
    if (picker_) picker_->close();
    picker_ = new ServerPicker(this, [this](int position) { onServerSelected(position); });
    picker_->open();
}

void AppWidgetPage::save() {
    // The cookie never goes to the console.
    qInfo().noquote() << QStringLiteral("Server: ") + qs(state_.selectedserver.name);
    {
        QSettings prefs;
        // The server is stored as its index in the server list, written as a decimal string: index
        // 2 is stored as "2".
        prefs.setValue(kServerKey, QString::number(state_.serverindex));
        // sync() writes now so that status() reports a failed write; on failure the cookie is not
        // written either.
        prefs.sync();
        if (prefs.status() != QSettings::NoError) {
            qWarning().noquote() << "companion settings: the server could not be stored";
            return;
        }
    }
    QPointer<AppWidgetPage> self(this);
    // The write is asynchronous; the callback checks self only where it touches the page, since
    // the page may be gone when the store answers.
    services_.credentials->write(kCookieKey, QString::fromStdString(state_.cookie), [self](const std::optional<QString>& error) {
        if (error) {
            // Kept nowhere else: the page stays open with its values and says so.
            qWarning().noquote() << "companion settings: the cookie could not be stored:" << forLog(*error);
            if (self)
                self->snackBar_->showMessage(tx("The cookie could not be stored in the system's credential store"),
                                             QColor(0xF4, 0x43, 0x36));
            return;
        }
        // Older versions kept the cookie in the preferences; the protected store holds it now.
        {
            QSettings prefs;
            if (prefs.contains(kCookieKey)) {
                prefs.remove(kCookieKey);
                prefs.sync();
            }
        }
        // Off iOS, or with the page already closed, the values stay stored but nothing is sent and
        // the page does not leave.
        if (!self || !Platform::isIOS()) return;
        // Sent without waiting; what the companion answers is not looked at.
        self->services_.appWidgetChannel->setAppWidgetCookie(QString::fromStdString(self->state_.cookie));
        self->services_.appWidgetChannel->setAppWidgetServer(qs(self->state_.selectedserver.code));
        self->leavePage();
    });
}

void AppWidgetPage::leavePage() {
    // Pops back when another page lies below this one; with no navigator or only this page,
    // leaving ends the app.
    if (navigator() && navigator()->depth() > 1)
        navigator()->pop();
    else
        QCoreApplication::quit();
}

void AppWidgetPage::openCookieHelp() {
    // The whole address is the translation key, so that a language can point to its own page.
    const QString address = AppSettings::website() + QStringLiteral("/cookie.html");
    const QString url = tx(address);
    // Only an http or https address is opened.
    if (!AppSettings::isWebAddress(url)) {
        qWarning().noquote() << QStringLiteral("Could not launch ") +
                                    QString::fromStdString(addressForLog(address.toStdString()));
        return;
    }
    if (services_.openUrl) services_.openUrl(url);
}

void AppWidgetPage::requestRedraw(std::function<void()> fn) {
    if (fn) fn();
    // Only the first request since the last redraw queues one; later ones just change state_, so
    // three quick edits give one redraw.
    if (redrawPending_) return;
    redrawPending_ = true;
    // The flag check makes the queued call do nothing if redraw already ran directly and cleared
    // it.
    QMetaObject::invokeMethod(this, [this] { if (redrawPending_) redraw(); }, Qt::QueuedConnection);
}

void AppWidgetPage::redraw() {
    redrawPending_ = false;
    // serverindex indexes serverlist directly, so it must stay within the list's range.
    const QString name = qs(serverlist[static_cast<size_t>(state_.serverindex)].name);
    // The caption is compared in its shown form and replaced only when the name differs;
    // ampersands are made literal so a name shows as written.
    if (shownText(serverButton_->text()) != name) serverButton_->setText(literalAmpersands(name));
}

void AppWidgetPage::setCookieText(const QString& text) {
    // The blocker silences textChanged until the end of this scope, so onCookieEdited is not
    // called for text the page set itself.
    const QSignalBlocker quiet(cookieField_);
    cookieField_->setPlainText(text);
}

}  // namespace korvath

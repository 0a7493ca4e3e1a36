/*
 * Builds the dialog that shows a shared build's link with "Open Link" and "Copy Link" buttons, and
 * opens it over the page. The link is rebuilt from the web site setting and the id on every call,
 * so both buttons use the setting as it is when they are clicked. showSimpleDialogs reaches the
 * page through a QPointer in both the clipboard notice and the close handler, so neither touches a
 * page that has been deleted.
 */
#include "exchange/ui/share_link_dialog.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/localization.h"
#include "app/settings.h"
#include "calculator/ui/my_home_page.h"
#include "exchange/share_link.h"
#include "widgets/clipboard_text.h"
#include "widgets/selectable_text.h"
#include "widgets/snack_bar.h"
#include "widgets/symbols.h"
#include "widgets/dialog_barrier.h"
#include "widgets/mnemonic_text.h"
#include "widgets/theme_colours.h"

namespace korvath {

ShareLinkDialog::ShareLinkDialog(QString id, UrlOpener opener, std::function<void(const QString&)> notice,
                                 QWidget* parent)
    : QDialog(parent), id_(std::move(id)), opener_(std::move(opener)), notice_(std::move(notice)) {
    setObjectName("shareLinkDialog");
    setWindowTitle(tx("Share Link:"));
    auto* column = new QVBoxLayout(this);
    auto* title = new QLabel(tx("Share Link:"), this);
    // Plain text keeps a translated title from being read as rich text.
    title->setTextFormat(Qt::PlainText);
    QFont f = title->font();
    f.setBold(true);
    // The title is 1.2 times the default size, so a 10-point font becomes 12 points.
    f.setPointSizeF(f.pointSizeF() * 1.2);
    title->setFont(f);
    column->addWidget(title);
    auto* linkText = new SelectableText(link(), Qt::black, 0, this);
    linkText->setObjectName("shareLink");
    column->addWidget(linkText);
    const QColor primary = themeColours().color(QPalette::Highlight);
    // Ampersands in the translated label stay literal instead of marking a mnemonic key.
    auto* open = new QPushButton(symbolIcon(Symbol::Link, primary, 24), literalAmpersands(tx("Open Link")), this);
    open->setObjectName("openShareLink");
    column->addWidget(open);
    auto* copy = new QPushButton(symbolIcon(Symbol::Copy, primary, 24), literalAmpersands(tx("Copy Link")), this);
    copy->setObjectName("copyShareLink");
    column->addWidget(copy);
    connect(open, &QPushButton::clicked, this, &ShareLinkDialog::openShareLink);
    connect(copy, &QPushButton::clicked, this, &ShareLinkDialog::copyShareLink);
}

QString ShareLinkDialog::link() const {
    return tx(QString::fromStdString(sharePageKey(AppSettings::website().toStdString()))) +
           QString::fromStdString(shareLinkId(id_.toStdString()));
}

void ShareLinkDialog::openShareLink() { openWebLink(opener_, link()); }

void ShareLinkDialog::copyShareLink() {
    // The notice appears only when the clipboard write reports success and a notice callback was
    // given.
    if (writeClipboardText(link()) && notice_) notice_(tx("Copied to your clipboard !"));
}

ShareLinkDialog* showSimpleDialogs(MyHomePage& page, const QString& id) {
    QPointer<MyHomePage> alive(&page);
    auto* dialog = new ShareLinkDialog(
        id, page.urlOpener,
        [alive](const QString& text) {
            if (alive) alive->snackBar()->showNotice(text);
        },
        page.dialogParent());
    // The dialog deletes itself once closed, so the returned pointer is only good while the dialog
    // is open.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Dismissed, the dialog closes with nothing: setLabel then stores nothing.
    QObject::connect(dialog, &QDialog::finished, &page, [alive] {
        if (alive) alive->setLabel(std::nullopt);
    });
    openOverWindow(dialog);
    return dialog;
}

}  // namespace korvath

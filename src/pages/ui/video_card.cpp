/*
 * Builds one video card from a DVideo record: a white, rounded frame with a drop shadow. From top
 * to bottom it holds the cover picture, the title and user rows, and the link buttons. Missing
 * optional fields become empty text. The buttons hand their link to actions.openLink, which is
 * called only when it is set.
 */
#include "pages/ui/video_card.h"

#include <QGraphicsDropShadowEffect>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/localization.h"
#include "pages/ui/network_picture.h"
#include "widgets/selectable_text.h"
#include "widgets/symbols.h"
#include "widgets/mnemonic_text.h"
#include "widgets/theme_colours.h"

namespace korvath {

namespace {

QString text(const std::optional<std::string>& field) {
    // An absent field gives an empty string, so its row is still made (blank), and a button
    // without a link passes an empty link.
    return field ? QString::fromStdString(*field) : QString();
}

SelectableText* textRow(const std::optional<std::string>& field, const char* name, QWidget* parent) {
    auto* t = new SelectableText(text(field), Qt::black, 0, parent);
    t->setObjectName(QString::fromUtf8(name));
    t->setWordWrap(true);
    t->setContentsMargins(8, 4, 8, 4);
    return t;
}

QPushButton* linkButton(Symbol symbol, const QString& label, const char* name, QWidget* parent) {
    // The primary colour is read once, when the button is built, and written into its style sheet
    // as a fixed colour name.
    const QColor primary = themeColours().color(QPalette::Highlight);
    auto* b = new QPushButton(symbolIcon(symbol, Qt::white, 24), literalAmpersands(label), parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setIconSize(QSize(24, 24));
    b->setFixedHeight(40);
    // The pressed state uses the primary colour with its value divided by 1.2, which is what
    // darker(120) does.
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 4px; }"
                                    "QPushButton:pressed { background: %2; }")
                         .arg(primary.name(), primary.darker(120).name()));
    return b;
}

}  // namespace

VideoCard::VideoCard(const DVideo& record, HttpClient* client, const VideoCardActions& actions, QWidget* parent)
    : QFrame(parent) {
    setObjectName("videoCard");
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#videoCard { background: white; border-radius: 4px; }"));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(6);
    shadow->setOffset(0, 1);
    shadow->setColor(QColor(0, 0, 0, 80));
    setGraphicsEffect(shadow);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    // The cover is built with a placeholder, so it keeps a 16:9 space while it loads or after it
    // fails. A record without an image link gives an empty address, which fails at once.
    auto* cover = new NetworkPicture(client, true, this);
    cover->setObjectName("cover");
    cover->load(text(record.videoimagelink));
    column->addWidget(cover);
    column->addWidget(textRow(record.title, "title", this));
    column->addWidget(textRow(record.user, "user", this));

    auto* openVideo = linkButton(Symbol::VideoCollection, tx("Open Video"), "openVideoButton", this);
    column->addWidget(openVideo);
    // The link text and the openLink function are captured by value when the card is built, so the
    // record need not outlive the card.
    connect(openVideo, &QPushButton::clicked, this, [link = text(record.videolink), f = actions.openLink] {
        if (f) f(link);
    });
    // Without a build link, neither the description nor the build button is added, even when the
    // record has a description.
    if (record.buildlink) {
        if (record.description) column->addWidget(textRow(record.description, "description", this));
        auto* openBuild = linkButton(Symbol::Gear, tx("Open Build"), "openBuildButton", this);
        column->addWidget(openBuild);
        connect(openBuild, &QPushButton::clicked, this, [link = text(record.buildlink), f = actions.openLink] {
            if (f) f(link);
        });
    }
}

}  // namespace korvath

#include "equipment/ui/weapon_picker.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "app/localization.h"
#include "calculator/ui/placeholder_image.h"
#include "data/character_table.h"
#include "data/weapon_catalogue.h"
#include "equipment/weapon_stat_control.h"

namespace korvath {

namespace {

constexpr int kTileWidth = 400;
constexpr int kTileHeight = 150;
constexpr int kPictureSize = 140;
constexpr int kNameWidth = 200;

// The entries a character of weapon type `wtype` may choose from, in listing order.
std::vector<const WeaponEntry*> entriesFor(std::string_view wtype) {
    std::vector<const WeaponEntry*> out;
    for (std::string_view group : weapontypes) {
        if (wtype != group && wtype != "diy") continue;
        for (const WeaponEntry* e : weaponsOfType(group)) out.push_back(e);
    }
    return out;
}

}  // namespace

WeaponTile::WeaponTile(const QString& name, const QString& key, const QColor& accent, QWidget* parent)
    : QAbstractButton(parent), key_(key) {
    setObjectName(QStringLiteral("weapontile_") + key);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(kTileHeight / 2);
    setMaximumWidth(kTileWidth);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // Card with the weapon's picture (a drawn stand-in: accent colour and initials).
    auto* card = new QFrame(this);
    card->setObjectName("weaponcard");
    card->setFixedSize(kPictureSize, kPictureSize);
    card->setStyleSheet("#weaponcard { background: white; border-radius: 10px; }");
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(6);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 90));
    card->setGraphicsEffect(shadow);
    card->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture_ = new QLabel(card);
    picture_->setFixedSize(kPictureSize, kPictureSize);
    picture_->setAlignment(Qt::AlignCenter);
    if (findWeaponImage(key.toStdString()))
        picture_->setPixmap(placeholderPixmap(name, accent, kPictureSize, false));
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);

    nameLabel_ = new QLabel(tx(name), this);
    nameLabel_->setTextFormat(Qt::PlainText);
    nameLabel_->setWordWrap(true);
    nameLabel_->setFixedWidth(kNameWidth);
    nameLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f = nameLabel_->font();
    f.setPixelSize(20);
    nameLabel_->setFont(f);
    QPalette pal = nameLabel_->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    nameLabel_->setPalette(pal);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 5, 4, 5);
    row->addStretch(1);
    row->addWidget(card, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(nameLabel_, 0, Qt::AlignVCenter);
    row->addStretch(1);
}

QSize WeaponTile::sizeHint() const { return QSize(kTileWidth, kTileHeight); }

void WeaponTile::paintEvent(QPaintEvent*) {
    // The tile itself is flat; it only shows that it is being pressed or hovered.
    if (!isDown() && !underMouse()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, isDown() ? 40 : 18));
    p.drawRoundedRect(QRectF(rect()), 6, 6);
}

WeaponTile* weaponbox(const QString& name, const QString& key, const QColor& accent,
                      std::function<void(const std::string& key)> chosen, QWidget* parent) {
    auto* tile = new WeaponTile(name, key, accent, parent);
    QObject::connect(tile, &QAbstractButton::clicked, tile,
                     [chosen = std::move(chosen), k = key.toStdString()] { chosen(k); });
    return tile;
}

WeaponPicker::WeaponPicker(PageHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName("weaponpicker");
    setModal(true);
    setWindowTitle(tx("Select Weapon:"));

    auto* outer = new QVBoxLayout(this);
    auto* title = new QLabel(tx("Select Weapon:"), this);
    title->setTextFormat(Qt::PlainText);
    QFont tf = title->font();
    tf.setPixelSize(20);
    tf.setBold(true);
    title->setFont(tf);
    outer->addWidget(title);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget(scroll);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    const std::string& character = host.state().character;
    const CharacterInfo* info = findCharacter(character);
    const std::string_view wtype = info ? info->wtype : std::string_view();
    const QColor accent = accentColor(QString::fromStdString(character));
    for (const WeaponEntry* e : entriesFor(wtype)) {
        auto* tile = weaponbox(QString::fromUtf8(e->name.data(), static_cast<qsizetype>(e->name.size())),
                               QString::fromUtf8(e->key.data(), static_cast<qsizetype>(e->key.size())), accent,
                               [this](const std::string& key) { choose(key); }, list);
        column->addWidget(tile, 0, Qt::AlignHCenter);
        tiles_.append(tile);
    }
    column->addStretch(1);
    scroll->setWidget(list);
    outer->addWidget(scroll, 1);

    // As wide as a tile; as tall as the tiles need, within the window it opens over.
    int height = kTileHeight * static_cast<int>(tiles_.size()) + 60;
    if (parent) height = std::min(height, std::max(300, parent->height() - 80));
    resize(kTileWidth + 40, std::min(height, 900));
}

WeaponTile* WeaponPicker::tile(const QString& key) const {
    for (WeaponTile* t : tiles_)
        if (t->key() == key) return t;
    return nullptr;
}

void WeaponPicker::choose(const std::string& key) {
    if (chosen_) return;  // a second tap while closing
    weaponstatcontrol(host_.state(), key);
    chosen_ = kChosenResult;
    accept();
}

WeaponPicker* openWeaponPicker(PageHost& host) {
    auto* dialog = new WeaponPicker(host, host.dialogParent());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, dialog, [&host, dialog](int) {
        // A choice hands "user1" on so that the page redraws; a dismissal hands nothing.
        host.setLabel(dialog->chosenResult());
    });
    dialog->open();
    return dialog;
}

}  // namespace korvath

#include "equipment/ui/set_chooser.h"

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
#include "data/artifact_sets.h"
#include "equipment/artifact_stat_control.h"

namespace korvath {

namespace {

constexpr int kPictureSize = 100;
constexpr int kTileWidth = 400;
constexpr int kTileHeight = 112;
constexpr int kNameWidth = 260;

QString fromView(std::string_view v) { return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size())); }

}  // namespace

QPixmap setPlaceholderPixmap(const std::string& setKey, const QColor& accent, int size) {
    if (!findSetImage(setKey)) return {};
    const ArtifactSet* set = findArtifactSet(setKey);
    return placeholderPixmap(set ? fromView(set->name) : QString::fromStdString(setKey), accent, size, false);
}

SetTile::SetTile(const QString& name, const QString& key, const QColor& accent, QWidget* parent)
    : QAbstractButton(parent), key_(key) {
    setObjectName(QStringLiteral("settile_") + key);
    setCursor(Qt::PointingHandCursor);
    setMaximumWidth(kTileWidth);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // A small card holding the set's picture (a drawn stand-in: accent colour and initials).
    auto* card = new QFrame(this);
    card->setObjectName("setcard");
    card->setFixedSize(kPictureSize, kPictureSize);
    card->setStyleSheet("#setcard { background: white; border-radius: 4px; }");
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(4);
    shadow->setOffset(0, 1);
    shadow->setColor(QColor(0, 0, 0, 90));
    card->setGraphicsEffect(shadow);
    card->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture_ = new QLabel(card);
    picture_->setFixedSize(kPictureSize, kPictureSize);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setPixmap(setPlaceholderPixmap(key.toStdString(), accent, kPictureSize));
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);

    nameLabel_ = new QLabel(tx(name), this);
    nameLabel_->setTextFormat(Qt::PlainText);
    nameLabel_->setWordWrap(true);
    nameLabel_->setMaximumWidth(kNameWidth);
    nameLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f = nameLabel_->font();
    f.setPixelSize(20);
    nameLabel_->setFont(f);
    QPalette pal = nameLabel_->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    nameLabel_->setPalette(pal);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(12);
    row->addWidget(card, 0, Qt::AlignVCenter);
    row->addWidget(nameLabel_, 1, Qt::AlignVCenter);
}

QSize SetTile::sizeHint() const { return QSize(kTileWidth, kTileHeight); }

void SetTile::paintEvent(QPaintEvent*) {
    // The tile itself is flat; it only shows that it is being pressed or hovered.
    if (!isDown() && !underMouse()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, isDown() ? 40 : 18));
    p.drawRoundedRect(QRectF(rect()), 6, 6);
}

SetTile* artifactbox(const QString& name, const QString& key, const QColor& accent,
                     std::function<void(const std::string& key)> chosen, QWidget* parent) {
    auto* tile = new SetTile(name, key, accent, parent);
    QObject::connect(tile, &QAbstractButton::clicked, tile,
                     [chosen = std::move(chosen), k = key.toStdString()] { chosen(k); });
    return tile;
}

SetChooser::SetChooser(PageHost& host, std::string slot, QWidget* parent)
    : QDialog(parent), host_(host), slot_(std::move(slot)) {
    setObjectName(QStringLiteral("setchooser") + QString::fromStdString(slot_));
    setModal(true);
    const QString title = slot_ == "B" ? tx("Select Artifact 2-Set B:") : tx("Select Artifact 2-Set A:");
    setWindowTitle(title);

    auto* outer = new QVBoxLayout(this);
    title_ = new QLabel(title, this);
    title_->setTextFormat(Qt::PlainText);
    QFont tf = title_->font();
    tf.setPixelSize(20);
    tf.setBold(true);
    title_->setFont(tf);
    outer->addWidget(title_);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget(scroll);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    const QColor accent = accentColor(QString::fromStdString(host.state().character));
    for (const ArtifactSet& set : artifactsets) {
        auto* tile = artifactbox(fromView(set.name), fromView(set.key), accent,
                                 [this](const std::string& key) { choose(key); }, list);
        column->addWidget(tile);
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

SetTile* SetChooser::tile(const QString& key) const {
    for (SetTile* t : tiles_)
        if (t->key() == key) return t;
    return nullptr;
}

void SetChooser::choose(const std::string& key) {
    if (chosen_) return;  // a second tap while closing
    artifactstatcontrol(host_.state(), slot_, key);
    chosen_ = kChosenResult;
    accept();
}

SetChooser* openSetChooser(PageHost& host, const std::string& slot) {
    auto* dialog = new SetChooser(host, slot, host.dialogParent());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, dialog, [&host, dialog](int) {
        // A choice hands "user1" on so that the page redraws; a dismissal hands nothing.
        host.setLabel(dialog->chosenResult());
    });
    dialog->open();
    return dialog;
}

}  // namespace korvath

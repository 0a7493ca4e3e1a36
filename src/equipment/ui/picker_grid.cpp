/*
 * Builds the shared picker widgets: PickerTile lays out a picture card and a name from a
 * PickerTileLook, and PickerDialog stacks such tiles in a scrolling column under a bold title. A
 * picker subclass creates tiles with tileParent() as parent, adds each with addTile, then calls
 * finishTiles once to close the column and size itself. A tap routed to choose runs the picker's
 * action and accepts the dialog. openPickerDialog then passes chosenResult() to the host when the
 * dialog finishes.
 */
#include "equipment/ui/picker_grid.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "app/localization.h"
#include "widgets/dialog_barrier.h"
#include "widgets/drag_scroll.h"
#include "widgets/enter_key.h"

namespace korvath {

PickerTile::PickerTile(const PickerTileLook& look, const QString& name, const QString& key, const QPixmap& picture,
                       QWidget* parent)
    : QAbstractButton(parent), key_(key), hint_(look.tileWidth, look.tileHeight) {
    // The object prefix plus the key gives each tile a distinct object name, so one entry can be
    // addressed by name.
    setObjectName(QString::fromLatin1(look.objectPrefix) + key);
    setCursor(Qt::PointingHandCursor);
    if (look.minimumHeight > 0) setMinimumHeight(look.minimumHeight);
    setMaximumWidth(look.tileWidth);
    // The fixed vertical policy keeps every tile at the hint's height; the maximum width stops it
    // growing past tileWidth.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // A small card holding the entry's picture (a drawn stand-in: accent colour and initials).
    const QString cardName = QString::fromLatin1(look.cardName);
    auto* card = new QFrame(this);
    card->setObjectName(cardName);
    card->setFixedSize(look.pictureSize, look.pictureSize);
    // The selector uses the card's object name, so the white rounded background applies to this
    // frame only and not to the label inside it.
    card->setStyleSheet(QStringLiteral("#%1 { background: white; border-radius: %2px; }").arg(cardName).arg(look.cardRadius));
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(look.shadowBlur);
    shadow->setOffset(0, look.shadowOffset);
    shadow->setColor(QColor(0, 0, 0, 90));
    card->setGraphicsEffect(shadow);
    // Card and picture ignore the mouse, so a press anywhere on them reaches the tile button and
    // counts as a tap.
    card->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture_ = new QLabel(card);
    picture_->setFixedSize(look.pictureSize, look.pictureSize);
    picture_->setAlignment(Qt::AlignCenter);
    if (!picture.isNull()) picture_->setPixmap(picture);
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The name is passed through tx, so callers hand in the untranslated name.
    nameLabel_ = new QLabel(tx(name), this);
    nameLabel_->setTextFormat(Qt::PlainText);
    nameLabel_->setWordWrap(true);
    if (look.fixedNameWidth)
        nameLabel_->setFixedWidth(look.nameWidth);
    else
        nameLabel_->setMaximumWidth(look.nameWidth);
    nameLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f = nameLabel_->font();
    f.setPixelSize(20);
    nameLabel_->setFont(f);
    QPalette pal = nameLabel_->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    nameLabel_->setPalette(pal);

    auto* row = new QHBoxLayout(this);
    if (look.centred) {
        row->setContentsMargins(4, 5, 4, 5);
        row->addStretch(1);
        row->addWidget(card, 0, Qt::AlignVCenter);
        row->addStretch(1);
        row->addWidget(nameLabel_, 0, Qt::AlignVCenter);
        row->addStretch(1);
    } else {
        row->setContentsMargins(8, 6, 8, 6);
        row->setSpacing(12);
        row->addWidget(card, 0, Qt::AlignVCenter);
        row->addWidget(nameLabel_, 1, Qt::AlignVCenter);
    }
}

QSize PickerTile::sizeHint() const { return hint_; }

void PickerTile::paintEvent(QPaintEvent*) {
    // The tile itself is flat; it only shows that it is being pressed or hovered.
    if (!isDown() && !underMouse()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // A press darkens the tile more than a hover does: alpha 40 against 18.
    p.setBrush(QColor(0, 0, 0, isDown() ? 40 : 18));
    p.drawRoundedRect(QRectF(rect()), 6, 6);
}

void PickerTile::keyPressEvent(QKeyEvent* event) {
    if (!clickOnEnter(this, event)) QAbstractButton::keyPressEvent(event);
}

PickerDialog::PickerDialog(const QString& title, QWidget* parent) : QDialog(parent) {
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
    new DragScroll(scroll);
    list_ = new QWidget(scroll);
    column_ = new QVBoxLayout(list_);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    scroll->setWidget(list_);
    outer->addWidget(scroll, 1);
}

void PickerDialog::addTile(PickerTile* tile, Qt::Alignment alignment) { column_->addWidget(tile, 0, alignment); }

void PickerDialog::finishTiles(int tileWidth, int tileHeight, int count) {
    column_->addStretch(1);
    int height = tileHeight * count + 60;
    // Where there is a parent window, the dialog stays 80 pixels shorter than that window, but
    // never below 300. With 25 tiles of 112 the column needs 2860; under a 1000-high window that
    // becomes 920.
    if (parentWidget()) height = std::min(height, std::max(300, parentWidget()->height() - 80));
    // The height is then capped at 900, so the example ends at 900 by 440 wide, leaving 40 pixels
    // beside the tile.
    resize(tileWidth + 40, std::min(height, 900));
}

void PickerDialog::choose(const std::function<void()>& apply) {
    if (chosen_) return;  // a second tap while closing
    apply();
    // chosen_ is set only after apply has run, and accept() follows. A tap that arrives before the
    // dialog has gone finds chosen_ set and returns at once.
    chosen_ = kChosenResult;
    accept();
}

void openPickerDialog(PageHost& host, PickerDialog* dialog) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // finished fires for an accept and for a dismissal alike, so chosenResult() tells the two
    // apart. The lambda keeps host by reference, so host must outlive the dialog.
    QObject::connect(dialog, &QDialog::finished, dialog, [&host, dialog](int) {
        // A choice hands "user1" on so that the page redraws; a dismissal hands nothing.
        host.setLabel(dialog->chosenResult());
    });
    openOverWindow(dialog);
}

}  // namespace korvath

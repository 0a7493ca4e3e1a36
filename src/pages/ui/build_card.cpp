/*
 * Builds the cards and horizontal strips of build panels from DBuild records. card() makes a
 * fixed-size cell holding a CardFace that paints the accent colour and the character's initials.
 * Over it come the constellation, the id, and a group of one weapon tile and two set tiles.
 * Verified cards add a title and a scrolling info box. Then come Open Link and Copy Panel buttons
 * wired to the given actions. Verified cards also get a badge, plus a mark for official builds.
 * strip() puts one card per record in a scroll area tall enough for a horizontal scroll bar.
 */
#include "pages/ui/build_card.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <memory>

#include "app/localization.h"
#include "calculator/ui/placeholder_image.h"
#include "data/character_table.h"
#include "data/weapon_catalogue.h"
#include "equipment/ui/set_chooser.h"
#include "widgets/selectable_text.h"
#include "widgets/shown_text.h"
#include "widgets/symbols.h"
#include "widgets/drag_scroll.h"
#include "widgets/mnemonic_text.h"

namespace korvath {

namespace {

constexpr int kMargin = 10;
constexpr int kPadding = 8;
constexpr int kRadius = 10;
// Width of the content inside the face's padding; the picture group takes it as its own width.
constexpr int kColumnWidth = kPanelCardWidth - 2 * kPadding;
constexpr int kButtonHeight = 32;
// The set tile reaches 40 up into the gap above the picture group: the group's box starts
// that much higher and the gap is that much shorter.
constexpr int kGroupOverhang = 40;
// The face's column therefore leaves 140 − 40 = 100 pixels of spacing before the group.
constexpr int kGapAboveGroup = 140;

QString qs(std::string_view v) { return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size())); }

// An absent number shows as a question mark, so a missing refinement reads "R?".
QString numberOrMark(const std::optional<long long>& n) { return n ? QString::number(*n) : QStringLiteral("?"); }

// The content area: the accent colour with the character's picture over it.
class CardFace : public QWidget {
public:
    CardFace(const QColor& accent, const QString& characterName, QWidget* parent)
        : QWidget(parent), accent_(accent), name_(characterName) {
        setObjectName("cardFace");
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        // Everything painted is clipped to the rounded face, so the fill leaves the corners empty.
        clip.addRoundedRect(QRectF(rect()), kRadius, kRadius);
        p.setClipPath(clip);
        p.fillRect(rect(), accent_);
        // The character's picture is not shipped: its initials stand in for it.
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(150);
        p.setFont(f);
        p.setPen(QColor(255, 255, 255, 70));
        // The initials sit in a 220-pixel band starting 40 below the top, in translucent white
        // over the accent.
        p.drawText(QRect(0, 40, width(), 220), Qt::AlignCenter, initialsOf(name_));
    }

private:
    QColor accent_;
    QString name_;
};

// The server's texts may be of any length: a label holds as much of one as a line can show.
QLabel* textRow(const QString& text, const QColor& color, int pixelSize, bool bold, int height, QWidget* parent) {
    // Shown on one line; the fixed height keeps each row at its given size whatever the text.
    auto* l = new QLabel(shownText(text, ShownText::Unwrapped), parent);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    // The transparent background lets the painted face show through behind the text.
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
    l->setFixedHeight(height);
    return l;
}

QLabel* pictureTile(const QPixmap& picture, int box, QWidget* parent) {
    auto* tile = new QLabel(parent);
    tile->setFixedSize(box, box);
    tile->setAlignment(Qt::AlignCenter);
    tile->setPixmap(picture);
    // White at alpha 204 of 255, about 80% opaque, with the card's corner radius.
    tile->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 204); border-radius: %1px;").arg(kRadius));
    return tile;
}

QPushButton* cardButton(Symbol symbol, const QString& label, const QColor& accent, const char* name, QWidget* parent) {
    auto* b = new QPushButton(symbolIcon(symbol, Qt::white, 24), literalAmpersands(label), parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setIconSize(QSize(24, 24));
    b->setFixedHeight(kButtonHeight);
    // The pressed colour is the accent made darker by the factor 120, its value divided by 1.2.
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 4px;"
                                    " font-weight: bold; }"
                                    "QPushButton:pressed { background: %2; }")
                         .arg(accent.name(), accent.darker(120).name()));
    return b;
}

// Row 4: the weapon tile with the refinement over it and the two set tiles beside it.
QWidget* pictureGroup(const DBuild& r, const QColor& accent, QWidget* parent) {
    auto* group = new QWidget(parent);
    group->setObjectName("pictureGroup");
    // The group is 170 high for the weapon tile plus the overhang, 210 in all; every child is
    // moved down by kGroupOverhang to match.
    group->setFixedSize(kColumnWidth, 170 + kGroupOverhang);
    // The stand-in pictures take a darker shade, so that the refinement in the accent colour
    // stays readable over the weapon.
    const QColor pictureColor = accent.darker(170);
    // These dereferences need the record's weapon and both set selections to be present.
    const WeaponEntry* weapon = findWeapon(*r.weapon);
    // An unknown weapon value is shown as its own name.
    const QString weaponName = weapon ? qs(weapon->name) : QString::fromStdString(*r.weapon);
    auto* weaponTile = pictureTile(placeholderPixmap(weaponName, pictureColor, 140, false), 170, group);
    weaponTile->setObjectName("weaponTile");
    weaponTile->move(0, kGroupOverhang);
    auto* refinement = textRow(refinementText(r), accent, 40, true, 50, group);
    refinement->setObjectName("refinementText");
    // The refinement label starts at x 110 and y 160, over the lower right part of the 170-pixel
    // weapon tile.
    refinement->move(110, 120 + kGroupOverhang);
    auto* setA = pictureTile(setPlaceholderPixmap(*r.artifactAselect, pictureColor, 90), 100, group);
    setA->setObjectName("setATile");
    // Set tile A sits at y 0 of the group, its top 40 above the weapon tile; set B at y 110,
    // leaving a 10-pixel gap between the two 100-pixel tiles.
    setA->move(180, -40 + kGroupOverhang);
    auto* setB = pictureTile(setPlaceholderPixmap(*r.artifactBselect, pictureColor, 90), 100, group);
    setB->setObjectName("setBTile");
    setB->move(180, 70 + kGroupOverhang);
    return group;
}

QWidget* card(const DBuild& r, const PanelCardActions& actions, bool verified, QWidget* parent) {
    // A hidden record still yields a widget, zero-sized, so the strip gets one entry per record.
    if (!isPanelCardShown(r)) {
        auto* empty = new QWidget(parent);
        empty->setObjectName("hiddenCard");
        empty->setFixedSize(0, 0);
        return empty;
    }
    // Verified cards use the taller strip height, which holds the title bar and info box.
    const int stripHeight = verified ? kVerifiedStripHeight : kPanelStripHeight;
    // character is dereferenced without a check, so the record's character must be found in the
    // character table.
    const CharacterInfo* character = findCharacter(*r.character);
    const QColor accent = accentColor(QString::fromStdString(*r.character));

    auto* cell = new QWidget(parent);
    cell->setObjectName(verified ? "verifiedCard" : "panelCard");
    // The cell is the card width plus kMargin on each side; the face is inset by kMargin on all
    // four sides.
    cell->setFixedSize(kPanelCardWidth + 2 * kMargin, stripHeight);

    auto* face = new CardFace(accent, qs(character->en), cell);
    face->setGeometry(kMargin, kMargin, kPanelCardWidth, stripHeight - 2 * kMargin);
    auto* shadow = new QGraphicsDropShadowEffect(face);
    shadow->setBlurRadius(8);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 90));
    face->setGraphicsEffect(shadow);

    auto* column = new QVBoxLayout(face);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(0);
    auto* cons = textRow(constellationText(r), Qt::white, 50, true, 52, face);
    cons->setObjectName("constellationText");
    column->addWidget(cons);
    auto* id = textRow(buildIdText(r), Qt::white, 10, false, 12, face);
    id->setObjectName("idText");
    column->addWidget(id);
    column->addSpacing(kGapAboveGroup - kGroupOverhang);
    column->addWidget(pictureGroup(r, accent, face));
    column->addSpacing(verified ? 25 : 20);

    if (verified) {
        // A missing title or info text shows as empty.
        const QString titleText = r.cntitle ? QString::fromStdString(*r.cntitle) : QString();
        auto* title = new QLabel(shownText(titleText, ShownText::Unwrapped), face);
        title->setObjectName("titleBar");
        title->setTextFormat(Qt::PlainText);
        title->setAlignment(Qt::AlignCenter);
        title->setFixedHeight(20);
        title->setStyleSheet(QStringLiteral("background: %1; color: white; font-weight: bold;"
                                            " border-top-left-radius: %2px; border-top-right-radius: %2px;")
                                 .arg(accent.name())
                                 .arg(kRadius));
        column->addWidget(title);

        auto* info = new QScrollArea(face);
        new DragScroll(info);
        info->setObjectName("infoBox");
        info->setFixedHeight(100);
        info->setWidgetResizable(true);
        info->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        info->setFrameShape(QFrame::NoFrame);
        info->setStyleSheet(QStringLiteral("#infoBox { background: white; border-bottom-left-radius: %1px;"
                                           " border-bottom-right-radius: %1px; }")
                                .arg(kRadius));
        auto* infoText = new SelectableText(r.cninfo ? QString::fromStdString(*r.cninfo) : QString(), Qt::black);
        infoText->setObjectName("infoText");
        infoText->setWordWrap(true);
        infoText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        infoText->setContentsMargins(8, 8, 8, 8);
        infoText->setStyleSheet(QStringLiteral("background: white;"));
        info->setWidget(infoText);
        column->addWidget(info);
        column->addSpacing(10);
    }

    auto* open = cardButton(Symbol::Link, tx("Open Link"), accent, "openLinkButton", face);
    column->addWidget(open);
    column->addSpacing(10);
    auto* copy = cardButton(Symbol::Copy, tx("Copy Panel"), accent, "copyPanelButton", face);
    column->addWidget(copy);
    column->addStretch(1);
    // The presses act on the card's own copy of the record (one for both: its texts may be long).
    const auto own = std::make_shared<const DBuild>(r);
    // Each connection has its button as context, so it ends with the button; an unset action makes
    // the press do nothing.
    QObject::connect(open, &QPushButton::clicked, open, [own, f = actions.openPanelLink] {
        if (f) f(*own);
    });
    QObject::connect(copy, &QPushButton::clicked, copy, [own, f = actions.copyPanel] {
        if (f) f(*own);
    });

    if (verified) {
        // Drawn over the card at fixed offsets from its content area, the badge overhanging
        // the top and right edges (kept inside the strip's row).
        auto* badge = new QLabel(cell);
        badge->setObjectName("verifiedBadge");
        badge->setPixmap(symbolPixmap(Symbol::VerifiedBadge, QColor(0xFF, 0xC1, 0x07), 80));
        badge->setFixedSize(80, 80);
        // The badge's left edge is 235 into the content area; vertically kMargin − 15, floored at
        // 0, which puts it at y 0 with kMargin 10.
        badge->move(kMargin + 235, qMax(0, kMargin - 15));
        if (r.isofficial.value_or(false)) {
            auto* mark = new QLabel(cell);
            mark->setObjectName("officialMark");
            mark->setPixmap(symbolPixmap(Symbol::Gear, QColor(0xFF, 0x8A, 0x65), 80));
            mark->setFixedSize(80, 80);
            // The official mark sits at y 75, overlapping the lower 5 pixels of the 80-pixel badge
            // above it.
            mark->move(kMargin + 235, kMargin + 65);
        }
    }
    return cell;
}

QWidget* strip(const std::vector<DBuild>& records, const PanelCardActions& actions, bool verified) {
    const int height = verified ? kVerifiedStripHeight : kPanelStripHeight;
    auto* area = new QScrollArea();
    new DragScroll(area);
    area->setObjectName(verified ? "verifiedStrip" : "panelStrip");
    area->setFrameShape(QFrame::NoFrame);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The area is the strip's height plus the style's scroll bar extent, so the horizontal bar
    // sits below the cards.
    area->setFixedHeight(stripAreaHeight(height));
    auto* row = new QWidget();
    row->setObjectName("stripRow");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Cards align to the top, and the trailing stretch packs them to the left.
    for (const DBuild& r : records) layout->addWidget(card(r, actions, verified, row), 0, Qt::AlignTop);
    layout->addStretch(1);
    row->setFixedHeight(height);
    area->setWidget(row);
    // Not resizable: the row keeps the width adjustSize gives it from its cards, and the area
    // scrolls across it.
    area->setWidgetResizable(false);
    row->adjustSize();
    return area;
}

}  // namespace

// A constellation of 2 gives "C2"; the id is shown as it stands after "#".
QString constellationText(const DBuild& record) { return QStringLiteral("C") + numberOrMark(record.cons); }
QString buildIdText(const DBuild& record) { return QStringLiteral("#") + QString::fromStdString(record.id); }
QString refinementText(const DBuild& record) { return QStringLiteral("R") + numberOrMark(record.weaponref); }

QWidget* buildPanelCard(const DBuild& record, const PanelCardActions& actions, QWidget* parent) {
    return card(record, actions, false, parent);
}

QWidget* buildvPanelCard(const DBuild& record, const PanelCardActions& actions, QWidget* parent) {
    return card(record, actions, true, parent);
}

QWidget* buildPanelStrip(const std::vector<DBuild>& records, const PanelCardActions& actions) {
    return strip(records, actions, false);
}

QWidget* buildvPanelStrip(const std::vector<DBuild>& records, const PanelCardActions& actions) {
    return strip(records, actions, true);
}

int stripAreaHeight(int stripHeight) {
    // Adds the current style's scroll bar thickness: a 400 strip with a 15 extent gives 415.
    return stripHeight + QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

}  // namespace korvath

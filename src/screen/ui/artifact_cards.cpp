/*
 * Builds the artifact card box: two set-picker cards on top and five slot rows below, one row per
 * artifact slot. Each row has an icon card that fires the onArtifactCardTapped handler and a slot
 * name. Beneath the name is either a fixed main-stat label or a main-stat list bound to a named
 * handler. Star and level sliders bound to the slot's handlers sit beside it, and a sub-stat
 * summary card whose text is bound to the page state opens the slot's editor. The set pictures are
 * redrawn only when a redraw finds the chosen sets or the character changed.
 */
#include "screen/ui/artifact_cards.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/localization.h"
#include "calculator/ui/handler_binding.h"
#include "calculator/ui/placeholder_image.h"
#include "calculator/ui/value_list.h"
#include "data/material_palettes.h"
#include "equipment/ui/set_chooser.h"
#include "equipment/ui/sub_stat_editor.h"
#include "screen/artifact_summary.h"
#include "screen/ui/slider_row.h"
#include "widgets/card_button.h"
#include "widgets/fitted_picture.h"
#include "widgets/scale_down_box.h"

namespace korvath {

namespace {

// One artifact slot's look and wiring; the handler fields are handler names that the bound widgets
// use. In the table below, each slot sets exactly one of fixedMain and mainHandler.
struct SlotSpec {
    const char* name;         // "Flower:"
    const char* icon;         // what the stand-in icon shows
    const char* iconPalette;  // the slot's colour, as in the source charts
    const char* fixedMain;    // the fixed main stat, or nullptr for a main-stat list
    const char* mainHandler;  // the main-stat list's handler, or nullptr
    const char* starHandler;
    const char* levelHandler;
};

// Indexed by slot - 1: slot 1 is Flower, 2 Plume, 3 Sands, 4 Goblet, 5 Circlet. Only Sands, Goblet
// and Circlet get a main-stat list.
constexpr SlotSpec kSlots[] = {
    {txkey("Flower:"), "Flower", "yellow", txkey("HP"), nullptr, "onFstarChanged", "onFlvChanged"},
    {txkey("Plume:"), "Plume", "pink", txkey("ATK"), nullptr, "onPstarChanged", "onPlvChanged"},
    {txkey("Sands:"), "Sands", "blue grey", nullptr, "onArtifact3mainstatcatSelected", "onSstarChanged", "onSlvChanged"},
    {txkey("Goblet:"), "Goblet", "purple", nullptr, "onArtifact4mainstatcatSelected", "onGstarChanged", "onGlvChanged"},
    {txkey("Circlet:"), "Circlet", "teal", nullptr, "onArtifact5mainstatcatSelected", "onCstarChanged", "onClvChanged"},
};

// Set slot names passed to openSetChooser; index 0 pairs with artifactAselect and index 1 with
// artifactBselect in shownSets_.
constexpr const char* kSetSlots[] = {"A", "B"};

// Plain text keeps markup in a translation from being rendered. The black text colour is set on
// the label's own palette, so it stays black whatever the theme's text colour.
QLabel* blackLabel(const QString& text, int pixelSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    label->setFont(f);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    return label;
}

}  // namespace

// Each line is the translated label, then the untranslated suffix, then the value string, with one
// line per entry joined by newlines. With no lines, the card shows a prompt to set stats instead.
QString subStatSummaryText(const MyHomePageState& state, int slot) {
    const std::vector<SubStatLine> lines = subStatSummary(state, slot);
    if (lines.empty()) return tx("Please click to set stats");
    QStringList out;
    out.reserve(static_cast<qsizetype>(lines.size()));
    for (const SubStatLine& l : lines)
        out << tx(QString::fromUtf8(l.label.data(), static_cast<qsizetype>(l.label.size()))) +
                   QString::fromUtf8(l.suffix.data(), static_cast<qsizetype>(l.suffix.size())) +
                   QString::fromStdString(l.value);
    return out.join(QLatin1Char('\n'));
}

// The slot number picks both the spec and the object name; for example, slot 3 becomes
// "artifactSlot3" with the Sands spec.
ArtifactSlotRow::ArtifactSlotRow(const PanelContext& ctx, int slot, QWidget* parent) : QWidget(parent), slot_(slot) {
    const SlotSpec& spec = kSlots[slot - 1];
    setObjectName(QStringLiteral("artifactSlot%1").arg(slot));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    PageHost& host = ctx.host();

    // Slot part: the icon card, and beside it the slot's name above its main stat.
    auto* slotPart = new QWidget(this);
    auto* slotRow = new QHBoxLayout(slotPart);
    slotRow->setContentsMargins(0, 0, 0, 0);
    slotRow->setSpacing(6);
    iconCard_ = new CardButton(1, slotPart);
    iconCard_->setObjectName("slotIcon");
    auto* icon = new FittedPicture(QSize(kIconSize, kIconSize), iconCard_);
    icon->setPixmap(placeholderPixmap(QString::fromLatin1(spec.icon), QColor(QRgb(findPalette(spec.iconPalette)->shade(500))),
                                      kIconSize, false));
    iconCard_->column()->addWidget(icon);
    // The lambda keeps a reference to the page host, so the host must outlive this row.
    connect(iconCard_, &CardButton::clicked, this,
            [&host] { fireHandler(host, handlerRow("onArtifactCardTapped"), HandlerArg{}); });
    slotRow->addWidget(iconCard_);
    auto* nameColumn = new QVBoxLayout;
    nameColumn->setSpacing(2);
    nameColumn->addWidget(blackLabel(tx(spec.name), 15, slotPart));
    if (spec.fixedMain) {
        mainStatLabel_ = blackLabel(tx(spec.fixedMain), 15, slotPart);
        mainStatLabel_->setObjectName("fixedMainStat");
        mainStatLabel_->setFixedWidth(kMainStatWidth);
        nameColumn->addWidget(mainStatLabel_);
    } else {
        auto* holder = new QWidget(slotPart);
        holder->setFixedSize(kMainStatWidth, kMainStatListHeight);
        auto* holderLayout = new QVBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        // The holder has a fixed size, and the list is centred vertically inside it.
        mainStatList_ = boundList(ctx, spec.mainHandler, holder);
        mainStatList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        mainStatList_->setMinimumContentsLength(6);
        mainStatList_->setFixedWidth(kMainStatWidth);
        // As high as its box: a main stat too long for the narrow box shows on two lines.
        mainStatList_->setFixedHeight(kMainStatListHeight);
        // The box is narrow; its open list shows the entries' whole texts.
        mainStatList_->view()->setMinimumWidth(mainStatList_->view()->sizeHintForColumn(0) + 24);
        holderLayout->addWidget(mainStatList_, 0, Qt::AlignVCenter);
        nameColumn->addWidget(holder);
    }
    slotRow->addLayout(nameColumn);
    line->addWidget(slotPart);

    // Star and level.
    auto* levelPart = new QWidget(this);
    auto* levelColumn = new QVBoxLayout(levelPart);
    levelColumn->setContentsMargins(0, 0, 0, 0);
    levelColumn->setSpacing(2);
    SliderRowLook look;
    look.labelPixelSize = 15;
    look.labelMaxWidth = 90;
    look.sliderWidth = kSliderWidth;
    look.fixedSliderWidth = true;
    // Star and level each get a slider row with the same look, so their labels and fixed-width
    // sliders line up.
    levelColumn->addWidget(makeSliderRow(ctx, spec.starHandler, tx("Star"), look, levelPart).row);
    levelColumn->addWidget(makeSliderRow(ctx, spec.levelHandler, tx("Lv"), look, levelPart).row);
    line->addWidget(levelPart);

    // Sub stats: the summary card opens the slot's editor.
    summaryCard_ = new CardButton(1, this);
    summaryCard_->setObjectName("subStatSummary");
    summaryCard_->setFixedSize(kSummaryWidth, kSummaryHeight);
    const MyHomePageState& state = ctx.state();
    // The summary is recomputed from the state on each binding update; the lambda keeps references
    // to the state, which must outlive the card.
    summaryText_ = boundText(ctx, new QLabel(summaryCard_), [&state, slot] { return subStatSummaryText(state, slot); });
    summaryText_->setAlignment(Qt::AlignCenter);
    summaryText_->setWordWrap(true);
    summaryCard_->column()->addWidget(summaryText_);
    // The slot is captured by value, so each card opens its own slot's editor.
    connect(summaryCard_, &CardButton::clicked, this, [&host, slot] { openSubStatEditor(host, slot); });
    line->addWidget(summaryCard_);
}

// A card box with no title; state_ is a reference that is read again on every redraw.
ArtifactCards::ArtifactCards(const PanelContext& ctx, QWidget* parent) : CardBox(QString(), parent), state_(ctx.state()) {
    setObjectName("artifactCards");
    QVBoxLayout* col = column();
    col->setSpacing(10);
    PageHost& host = ctx.host();

    // The two set pickers, side by side.
    auto* sets = new QHBoxLayout;
    sets->setSpacing(10);
    sets->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        auto* picker = new QVBoxLayout;
        picker->setSpacing(4);
        auto* card = new CardButton(3, this);
        card->setObjectName(QStringLiteral("setCard%1").arg(QLatin1String(kSetSlots[i])));
        auto* picture = new FittedPicture(QSize(kSetPictureSize, kSetPictureSize), card);
        card->column()->addWidget(picture);
        // The name is copied into a std::string so that the lambda holds its own copy.
        const std::string slotName = kSetSlots[i];
        connect(card, &CardButton::clicked, this, [&host, slotName] { openSetChooser(host, slotName); });
        picker->addWidget(card, 0, Qt::AlignHCenter);
        picker->addWidget(blackLabel(tx("2 set"), 20, this), 0, Qt::AlignHCenter);
        sets->addLayout(picker);
        setCards_[static_cast<size_t>(i)] = card;
        setPictures_[static_cast<size_t>(i)] = picture;
    }
    sets->addStretch(1);
    col->addLayout(sets);

    // Each slot row is one line, scaled down as a whole where the column is narrower.
    for (int slot = 1; slot <= 5; ++slot) {
        // The row is made without a parent and handed to a ScaleDownBox, which is what gets added
        // to the column.
        auto* row = new ArtifactSlotRow(ctx, slot);
        rows_[static_cast<size_t>(slot - 1)] = row;
        col->addWidget(new ScaleDownBox(row, this));
    }

    // The pictures are drawn once now, so that they show before the first redraw.
    showSets();
    ctx.onRedraw(this, [this] {
        // Comparing against what was last shown skips rebuilding both pixmaps on redraws that
        // change neither set nor the character.
        if (state_.artifactAselect != shownSets_[0] || state_.artifactBselect != shownSets_[1] ||
            state_.character != shownFor_)
            showSets();
    });
}

// The shown sets and character are recorded before drawing, so the redraw check compares against
// exactly what is on screen. Both pictures use the character's accent colour, so a change of
// character alone also redraws them.
void ArtifactCards::showSets() {
    shownSets_ = {state_.artifactAselect, state_.artifactBselect};
    shownFor_ = state_.character;
    const QColor accent = accentColor(QString::fromStdString(shownFor_));
    for (size_t i = 0; i < 2; ++i) setPictures_[i]->setPixmap(setPlaceholderPixmap(shownSets_[i], accent, kSetPictureSize));
}

}  // namespace korvath

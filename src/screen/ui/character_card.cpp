#include "screen/ui/character_card.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

#include "app/localization.h"
#include "calculator/ui/placeholder_image.h"
#include "data/character_table.h"
#include "data/material_palettes.h"
#include "screen/ui/element_emblem.h"
#include "screen/ui/slider_row.h"
#include "widgets/card_box.h"
#include "widgets/fitted_picture.h"
#include "widgets/selectable_text.h"

namespace korvath {

namespace {

struct LevelSlider {
    const char* handler;
    const char* label;
};

// The level box's rows, top to bottom.
constexpr LevelSlider kLevelSliders[] = {
    {"onLevelChanged", txkey("Lv")},
    {"onNormalatklvChanged", txkey("Normal Attack Lv")},
    {"onEskilllvChanged", txkey("Elemental Skill Lv")},
    {"onEburstlvChanged", txkey("Elemental Burst Lv")},
    {"onConsChanged", txkey("Constellation")},
};

QString fromView(std::string_view v) { return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size())); }

}  // namespace

CharacterCard::CharacterCard(const PanelContext& ctx, QWidget* parent) : QWidget(parent), state_(ctx.state()) {
    setObjectName("characterCard");
    // The content sits in a widget of its own that the card places by hand. The card's size is
    // set from outside (the page's width and height), so nothing inside it can change it: a new
    // value in a slider's label lays out the card's rows, but never the page around the card.
    content_ = new QWidget(this);
    content_->setObjectName("characterCardContent");
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch(1);

    // Header: emblem and name, each taking half of the width.
    auto* header = new CardBox(QString(), content_);
    header->setObjectName("characterHeader");
    header->setFill(QColor(0, 0, 0, 77));
    auto* headerRow = new QHBoxLayout;
    headerRow->setSpacing(10);
    emblem_ = new FittedPicture(QSize(kEmblemHeight, kEmblemHeight), header);
    emblem_->setObjectName("elementEmblem");
    name_ = new SelectableText(QString(), Qt::white, kNamePixelSize, header);
    name_->setObjectName("characterName");
    name_->setWordWrap(true);
    name_->setAlignment(Qt::AlignCenter);
    headerRow->addWidget(emblem_, 1);
    headerRow->addWidget(name_, 1);
    header->column()->addLayout(headerRow);
    column->addWidget(header);

    column->addSpacing(kGapAboveLevels);

    auto* levels = new CardBox(QString(), content_);
    levels->setObjectName("levelBox");
    // The painted box is kLevelBoxHeight high; the card's margin lies around it.
    levels->setFixedHeight(kLevelBoxHeight + 2 * levels->margin());
    levels->column()->addStretch(1);
    for (const LevelSlider& s : kLevelSliders) {
        const SliderRow row = makeSliderRow(ctx, s.handler, tx(s.label), SliderRowLook{}, levels);
        levels->column()->addWidget(row.row);
        levels->column()->addStretch(1);
    }
    levelBox_ = levels;
    column->addWidget(levels);
    column->addStretch(1);

    showCharacter(state_.character);
    ctx.onRedraw(this, [this] {
        if (state_.character != shown_) showCharacter(state_.character);
    });
}

void CharacterCard::showCharacter(const std::string& key) {
    shown_ = key;
    const CharacterInfo* info = findCharacter(key);
    emblem_->setPixmap(elementEmblem(info ? info->element : std::string_view(), kEmblemHeight));
    name_->setText(tx(QString::fromStdString(key)));
    accent_ = accentColor(QString::fromStdString(key));
    const MaterialPalette* palette = info ? findPalette(info->tcolor) : nullptr;
    ground_ = palette ? QColor(QRgb(palette->shade(100))) : QColor(0xEE, 0xEE, 0xEE);
    initials_ = initialsOf(info ? fromView(info->en) : QString::fromStdString(key));
    update();
}

QSize CharacterCard::sizeHint() const { return content_->sizeHint(); }

QSize CharacterCard::minimumSizeHint() const { return content_->minimumSizeHint(); }

void CharacterCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    content_->setGeometry(rect());
}

void CharacterCard::paintEvent(QPaintEvent*) {
    // Drawn once per character and size, then copied: a redraw repaints the column often.
    if (splash_.size() != size() * devicePixelRatio() || splashFor_ != shown_) {
        splash_ = QPixmap(size() * devicePixelRatio());
        splash_.setDevicePixelRatio(devicePixelRatio());
        QPainter p(&splash_);
        paintSplash(p);
        splashFor_ = shown_;
    }
    QPainter(this).drawPixmap(0, 0, splash_);
}

void CharacterCard::paintSplash(QPainter& p) const {
    // The splash picture covers the whole column over the theme's light colour. Without the
    // game's artwork it is drawn: a wash of the character's accent colour and its initials.
    p.fillRect(rect(), ground_);
    QLinearGradient wash(rect().topLeft(), rect().bottomRight());
    QColor top = accent_;
    top.setAlpha(140);
    QColor bottom = accent_;
    bottom.setAlpha(30);
    wash.setColorAt(0, top);
    wash.setColorAt(1, bottom);
    p.fillRect(rect(), wash);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(std::max(40, std::min(width(), height()) / 2));
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 90));
    p.drawText(rect().adjusted(0, 0, 0, -height() / 3), Qt::AlignCenter, initials_);
}

}  // namespace korvath

// The "EnemyDefence Panel" card: the enemy's level and the user's own DEF reduction, each a
// text beside its slider. The second text shows the total DEF reduction the build pass derives,
// while its slider shows and sets the user's part alone.
#include <QHBoxLayout>

#include "app/localization.h"
#include "calculator/ui/value_slider.h"
#include "screen/ui/panel_slots.h"
#include "widgets/card_box.h"
#include "widgets/scale_down_box.h"
#include "widgets/selectable_text.h"

namespace korvath {

namespace {

constexpr int kSliderWidth = 200;

// A centred row of a text bound to text() and the slider of the handler row, scaled down as a
// whole where the column is narrower than the row.
QWidget* textAndSlider(const PanelContext& ctx, std::function<QString()> text, const char* textName,
                       std::string_view handler) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    auto* label = new SelectableText(QString(), Qt::black, 15);
    label->setObjectName(QString::fromLatin1(textName));
    boundText(ctx, label, std::move(text));
    line->addWidget(label);
    ValueSlider* slider = boundSlider(ctx, handler);
    slider->setFixedWidth(kSliderWidth);
    line->addWidget(slider);
    return new ScaleDownBox(row);
}

}  // namespace

QWidget* buildEnemyDefencePanel(const PanelContext& ctx) {
    auto* card = new CardBox(tx("EnemyDefence Panel"));
    card->setTitleCentred(true);
    card->setObjectName("enemyDefencePanel");
    const MyHomePageState& s = ctx.state();
    card->column()->addWidget(textAndSlider(
        ctx, [&s] { return tx("EnemyLv") + QStringLiteral(": ") + QString::number(s.enemylv); }, "enemyLevelText",
        "onEnemylvChanged"));
    card->column()->addWidget(textAndSlider(
        ctx,
        [&s] {
            return tx("EnemyDefenceDebuff") + QStringLiteral("%: ") + QString::number(s.enemydefdebuff) +
                   QStringLiteral("%");
        },
        "enemyDefenceText", "onEnemydefinputChanged"));
    return card;
}

}  // namespace korvath

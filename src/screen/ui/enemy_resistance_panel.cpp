// The "EnemyResistance Panel" card: the enemy type list, and the enemy's eight resistances as
// they stand after every reduction, each under its element's name.
#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/localization.h"
#include "calculator/translation_key.h"
#include "calculator/ui/enemy_list.h"
#include "calculator/ui/value_list.h"
#include "data/material_colours.h"
#include "screen/ui/panel_slots.h"
#include "widgets/card_box.h"
#include "widgets/flow_layout.h"
#include "widgets/scale_down_box.h"
#include "widgets/selectable_text.h"

namespace korvath {

namespace {

struct ResistanceColumn {
    const char* name;  // translation key
    std::uint32_t colour;
    int MyHomePageState::*value;
};

constexpr ResistanceColumn kColumns[] = {
    {txkey("Physical"), mc::black, &MyHomePageState::enemyPhysicalresv},
    {txkey("Pyro"), mc::red, &MyHomePageState::enemyPyroresv},
    {txkey("Hydro"), mc::blue, &MyHomePageState::enemyHydroresv},
    {txkey("Dendro"), mc::green, &MyHomePageState::enemyDendroresv},
    {txkey("Electro"), mc::purple, &MyHomePageState::enemyElectroresv},
    {txkey("Anemo"), mc::green700, &MyHomePageState::enemyAnemoresv},
    {txkey("Cryo"), mc::blue100, &MyHomePageState::enemyCryoresv},
    {txkey("Geo"), mc::yellow, &MyHomePageState::enemyGeoresv},
};

constexpr int kListHeight = 50;
constexpr int kColumnGap = 15;

}  // namespace

QWidget* buildEnemyResistancePanel(const PanelContext& ctx) {
    auto* card = new CardBox(tx("EnemyResistance Panel"));
    card->setTitleCentred(true);
    card->setObjectName("enemyResistancePanel");
    const MyHomePageState& s = ctx.state();

    // The enemy type: its name, then the list (a box 50 high). The list is as narrow as a short
    // name; its open view shows the longest names whole.
    auto* typeRow = new QWidget;
    auto* typeFlow = new FlowLayout(typeRow, 6, 4);
    typeFlow->setContentsMargins(0, 0, 0, 0);
    typeFlow->setLineAlignment(Qt::AlignHCenter);
    typeFlow->addWidget(new SelectableText(tx("Enemytype") + QStringLiteral(": "), Qt::black, 15));
    auto* holder = new QWidget;
    holder->setFixedHeight(kListHeight);
    auto* holderLayout = new QHBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    ValueList* list = makeEnemyList(ctx.host(), holder);
    QFont f = list->font();
    f.setPixelSize(15);
    list->setFont(f);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(16);
    list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) + 24);
    ctx.onRedraw(list, [list] { list->refresh(); });
    holderLayout->addWidget(list, 0, Qt::AlignVCenter);
    typeFlow->addWidget(holder);
    card->column()->addWidget(typeRow);

    // The eight resistances as stored, under the element names: one row, scaled down as a whole
    // where the column is narrower than the row.
    auto* resistances = new QWidget;
    resistances->setObjectName("enemyResistances");
    auto* row = new QHBoxLayout(resistances);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kColumnGap);
    for (const ResistanceColumn& c : kColumns) {
        auto* column = new QWidget;
        auto* v = new QVBoxLayout(column);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        auto* name = new SelectableText(tx(c.name), QColor::fromRgba(c.colour), 15);
        v->addWidget(name, 0, Qt::AlignHCenter);
        auto* value = new SelectableText(QString(), Qt::black, 30);
        value->setObjectName(QStringLiteral("resistance") + QString::fromLatin1(c.name));
        const int MyHomePageState::*field = c.value;
        boundText(ctx, value, [&s, field] { return QString::number(s.*field); });
        v->addWidget(value, 0, Qt::AlignHCenter);
        row->addWidget(column);
    }
    card->column()->addWidget(new ScaleDownBox(resistances));
    return card;
}

}  // namespace korvath

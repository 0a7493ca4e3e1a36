// The "Damageplus Panel" card: fourteen damage-bonus groups, each a header line with its total
// (while it is not 0) over the legend and bars of its sources. The legend and bars of a gated
// group show only while its total is not 0; the charged-attack group leaves a gap under its bars
// while its total is negative.
#include <QVBoxLayout>

#include "app/localization.h"
#include "calculator/number_text.h"
#include "screen/source_charts.h"
#include "screen/ui/panel_slots.h"
#include "screen/ui/source_chart_view.h"
#include "widgets/card_box.h"

namespace korvath {

QWidget* buildDamageplusPanel(const PanelContext& ctx) {
    auto* card = new CardBox(tx("Damageplus Panel"));
    card->setObjectName("damageplusPanel");
    auto* groups = new QWidget;
    auto* col = new QVBoxLayout(groups);
    col->setContentsMargins(10, 10, 10, 10);
    col->setSpacing(0);
    const MyHomePageState& s = ctx.state();

    int index = 0;
    for (const DamageBonusGroup& group : damageBonusGroups()) {
        const double MyHomePageState::*total = group.total;
        const QString name = QStringLiteral("damageBonus%1").arg(index++);
        const QString key = QString::fromUtf8(group.header.data(), static_cast<qsizetype>(group.header.size()));

        // The total rounded to one decimal, then written as a number: 40 shows as 40.0.
        auto* header = statHeader(ctx, [&s, total, key] {
            return tx(key) + ":" + QString::fromStdString(doubleText(roundedTo(s.*total, 1))) + "%";
        }, "", groups);
        header->setObjectName(name + QStringLiteral("Header"));
        bindVisible(ctx, header, [&s, total] { return s.*total != 0; });
        col->addWidget(header);

        auto* chart = boundChart(ctx, group.chart, 0, "", groups);
        chart->setObjectName(name + QStringLiteral("Chart"));
        chart->layout()->setContentsMargins(0, 2, 0, 6);
        if (group.gated) chart->setShownWhen([&s, total] { return s.*total != 0; });
        col->addWidget(chart);

        if (group.gapWhenNegative) {
            auto* gap = new QWidget(groups);
            gap->setObjectName(name + QStringLiteral("Gap"));
            gap->setFixedHeight(20);
            bindVisible(ctx, gap, [&s, total] { return s.*total < 0; });
            col->addWidget(gap);
        }
    }
    card->column()->addWidget(groups);
    return card;
}

}  // namespace korvath

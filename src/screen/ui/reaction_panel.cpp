// The "Reaction Panel" card: elemental mastery with the chart of its sources, then, reaction by
// reaction, the bonus the reaction gets from elemental mastery and from sets: a header line
// while the reaction's multiplier is above 100 %, over its legend and bars.
#include <QVBoxLayout>

#include "app/localization.h"
#include "screen/source_charts.h"
#include "screen/ui/panel_slots.h"
#include "screen/ui/source_chart_view.h"
#include "widgets/card_box.h"

namespace korvath {

QWidget* buildReactionPanel(const PanelContext& ctx) {
    auto* card = new CardBox(tx("Reaction Panel"));
    card->setTitleCentred(true);
    card->setObjectName("reactionPanel");
    const MyHomePageState& s = ctx.state();

    card->column()->addWidget(statHeader(ctx, [&s] {
        return tx("Elemental Mastery") + ":" + asStored(s.lvlEM) + " + " + oneDecimal(s.bonusEM) + " = " +
               oneDecimal(s.allEM);
    }, "emHeader", card));

    auto* body = new QWidget;
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(10, 10, 10, 10);
    col->setSpacing(0);
    auto* emChart = boundChart(ctx, emSources(), 0, "emChart", body);
    emChart->layout()->setContentsMargins(0, 2, 0, 6);
    col->addWidget(emChart);

    int index = 0;
    for (const ReactionSection& section : reactionSections()) {
        const double MyHomePageState::*multiplier = section.multiplier;
        const QString name = QStringLiteral("reaction%1").arg(index++);
        const QString key = QString::fromUtf8(section.header.data(), static_cast<qsizetype>(section.header.size()));
        auto* header = statHeader(ctx, [&s, multiplier, key] {
            return tx(key) + ":" + oneDecimal(s.*multiplier - 100) + "%";
        }, "", body);
        header->setObjectName(name + QStringLiteral("Header"));
        bindVisible(ctx, header, [&s, multiplier] { return s.*multiplier > 100; });
        col->addWidget(header);
        auto* chart = boundChart(ctx, section.chart, 0, "", body);
        chart->setObjectName(name + QStringLiteral("Chart"));
        chart->layout()->setContentsMargins(0, 2, 0, 6);
        col->addWidget(chart);
    }
    card->column()->addWidget(body);
    return card;
}

}  // namespace korvath

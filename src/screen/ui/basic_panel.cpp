// The "Basic Panel" card: ATK, HP, DEF and energy recharge, each a header line with its total
// over the chart of its sources; shield strength and healing bonus only while they are not 0.
#include <QVBoxLayout>

#include "app/localization.h"
#include "screen/source_charts.h"
#include "screen/ui/panel_slots.h"
#include "screen/ui/source_chart_view.h"
#include "widgets/card_box.h"

namespace korvath {

// Each header gets a closure that captures the page state by reference and builds its text from
// the current values, so that state must outlive the card; every chart is bound to its source list
// in the same way.
QWidget* buildBasicPanel(const PanelContext& ctx) {
    auto* card = new CardBox(tx("Basic Panel"));
    card->setTitleCentred(true);
    card->setObjectName("basicPanel");
    QVBoxLayout* col = card->column();
    const MyHomePageState& s = ctx.state();

    // The format is base + bonus = total: the base as stored, the bonus and total to one decimal.
    col->addWidget(statHeader(ctx, [&s] {
        return tx("ATK") + ":" + asStored(s.basicatk) + " + " + oneDecimal(s.bonusatk) + " = " + oneDecimal(s.allatk);
    }, "atkHeader", card));
    col->addWidget(boundChart(ctx, atkSources(), 10, "atkChart", card));
    // Only the ATK group has extra space after it; the other groups sit right below each other.
    col->addSpacing(10);

    col->addWidget(statHeader(ctx, [&s] {
        return tx("HP") + ":" + asStored(s.lvlhp) + " + " + oneDecimal(s.bonusHP) + " = " + oneDecimal(s.allHP);
    }, "hpHeader", card));
    col->addWidget(boundChart(ctx, hpSources(), 10, "hpChart", card));

    col->addWidget(statHeader(ctx, [&s] {
        return tx("DEF") + ":" + asStored(s.lvldef) + " + " + oneDecimal(s.bonusdef) + " = " + oneDecimal(s.alldef);
    }, "defHeader", card));
    col->addWidget(boundChart(ctx, defSources(), 10, "defChart", card));

    col->addWidget(statHeader(ctx, [&s] {
        // Energy recharge is the same pattern as ATK, with a % after each of the three numbers.
        return tx("Energy Recharge") + ":" + asStored(s.baseER) + "% + " + oneDecimal(s.bonusER) + "% = " +
               oneDecimal(s.allER) + "%";
    }, "erHeader", card));
    col->addWidget(boundChart(ctx, erSources(), 10, "erChart", card));

    auto* shieldHeader = statHeader(ctx, [&s] {
        return tx("Shield Strength") + ":" + oneDecimal(s.bonusshieldstrength) + "%";
    }, "shieldHeader", card);
    auto* shieldChart = boundChart(ctx, shieldSources(), 10, "shieldChart", card);
    // The header is bound through bindVisible and the chart through setShownWhen, both with the
    // same test, so the pair shows and hides together; change both tests together.
    bindVisible(ctx, shieldHeader, [&s] { return s.bonusshieldstrength != 0; });
    shieldChart->setShownWhen([&s] { return s.bonusshieldstrength != 0; });
    col->addWidget(shieldHeader);
    col->addWidget(shieldChart);

    // The sum of the two healing bonuses is worked out here and not stored.
    auto* healingHeader = statHeader(ctx, [&s] {
        return tx("Healing Bonus") + "+" + tx("Incoming Healing Bonus") + ":" + oneDecimal(s.bonushealing) + "% +" +
               oneDecimal(s.incomingbonushealing) + "% =" + oneDecimal(s.incomingbonushealing + s.bonushealing) + "%";
    }, "healingHeader", card);
    auto* healingChart = boundChart(ctx, healingSources(), 10, "healingChart", card);
    // Only bonushealing controls visibility: a nonzero incomingbonushealing alone keeps this pair
    // hidden.
    bindVisible(ctx, healingHeader, [&s] { return s.bonushealing != 0; });
    healingChart->setShownWhen([&s] { return s.bonushealing != 0; });
    col->addWidget(healingHeader);
    col->addWidget(healingChart);
    // The card is created without a parent, so the caller must place it in a layout or give it a
    // parent.
    return card;
}

}  // namespace korvath

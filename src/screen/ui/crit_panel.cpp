// The "Crit Panel" card: crit rate and crit damage over their source charts, the burst crit
// rate while there is one, and the chart of the weapon "catch" (empty for any other weapon).
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include "app/localization.h"
#include "data/material_colours.h"
#include "screen/source_charts.h"
#include "screen/ui/panel_slots.h"
#include "screen/ui/source_chart_view.h"
#include "widgets/animated_bar.h"
#include "widgets/card_box.h"

namespace korvath {

namespace {

// Kokomi's −100 crit rate, drawn under the crit-rate bars as a box 200 wide whose lower right
// part is blue: a gradient from (0.5, 0.5) to (0.6, 0.8) of the box (−1 to 1 across it) through
// white, white, blue 300, blue 300 at 0, 0.5, 0.5 and 1.
class NegativeCritBox : public QWidget {
public:
    explicit NegativeCritBox(QWidget* parent = nullptr) : QWidget(parent) { setFixedSize(200, kBarHeight); }

protected:
    void paintEvent(QPaintEvent*) override {
        const auto at = [this](double ax, double ay) {
            return QPointF((ax + 1) / 2 * width(), (ay + 1) / 2 * height());
        };
        QLinearGradient g(at(0.5, 0.5), at(0.6, 0.8));
        const QColor blue = QColor::fromRgba(mc::blue300);
        g.setColorAt(0.0, Qt::white);
        g.setColorAt(0.5, Qt::white);
        g.setColorAt(0.5, blue);
        g.setColorAt(1.0, blue);
        QPainter(this).fillRect(rect(), g);
    }
};

}  // namespace

QWidget* buildCritPanel(const PanelContext& ctx) {
    auto* card = new CardBox(tx("Crit Panel"));
    card->setTitleCentred(true);
    card->setObjectName("critPanel");
    QVBoxLayout* col = card->column();
    const MyHomePageState& s = ctx.state();

    col->addWidget(statHeader(ctx, [&s] {
        return tx("Critical Rate") + ":" + oneDecimal(s.baseCR) + "% + " + oneDecimal(s.bonusCR) + "% = " +
               oneDecimal(s.allCR) + "%";
    }, "critRateHeader", card));
    SourceChartView* critRate = boundChart(ctx, critRateSources(), 10, "critRateChart", card);
    auto* kokomi = new NegativeCritBox(critRate->column()->parentWidget());
    kokomi->setObjectName("negativeCritBox");
    bindVisible(ctx, kokomi, [&s] { return s.character == "kokomi"; });
    critRate->column()->insertWidget(2, kokomi, 0, Qt::AlignLeft);
    col->addWidget(critRate);

    col->addWidget(statHeader(ctx, [&s] {
        return tx("Critical Damage") + ":" + oneDecimal(s.baseCD) + "% + " + oneDecimal(s.bonusCD) + "% = " +
               oneDecimal(s.allCD) + "%";
    }, "critDamageHeader", card));
    col->addWidget(boundChart(ctx, critDamageSources(), 10, "critDamageChart", card));

    auto* burst = statHeader(ctx, [&s] {
        return tx("Elemental Burst Critical Rate") + ":" + asStored(s.burstCR) + "%";
    }, "burstCritRateHeader", card);
    bindVisible(ctx, burst, [&s] { return s.burstCR > 0; });
    col->addWidget(burst);
    col->addWidget(boundChart(ctx, catchSources(), 10, "catchChart", card));
    return card;
}

}  // namespace korvath

// The texts of the cards' slider rows stay whole in a narrow card: a slider row's label wraps
// but never gets narrower than its widest word, and a row scaled down to fit (the enemy's level)
// is fitted again when its number grows.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

#include "app/localization.h"
#include "screen/ui/panel_slots.h"
#include "screen/ui/slider_row.h"
#include "stand_in_page.h"
#include "widgets/scale_down_box.h"

namespace korvath {
namespace {

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// A shown window `width` wide whose column holds `content` at its top.
std::unique_ptr<QWidget> shownInColumn(QWidget* content, int width) {
    auto window = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(window.get());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(content);
    column->addStretch(1);
    window->resize(width, 600);
    window->show();
    settle();
    return window;
}

TEST(SliderRowFits, ALabelWrapsButNeverGetsNarrowerThanItsWidestWord) {
    struct Case {
        const char* handler;
        const char* label;
    };
    const Case cases[] = {
        {"onLevelChanged", "Lv"},
        {"onEskilllvChanged", "Elemental Skill Lv"},
        {"onConsChanged", "Constellation"},
    };
    for (const int width : {140, 220}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + " at " + std::to_string(width));
            testing::StandInPage page;
            const SliderRow row = makeSliderRow(page.context(), c.handler, tx(c.label));
            auto window = shownInColumn(row.row, width);
            const QFontMetrics metrics(row.label->font());
            int widest = 0;
            for (const QString& word : row.label->text().split(QLatin1Char(' ')))
                widest = std::max(widest, metrics.horizontalAdvance(word));
            EXPECT_GE(row.label->contentsRect().width(), widest) << row.label->text().toStdString();
            EXPECT_GE(row.label->height(), row.label->heightForWidth(row.label->width()));
        }
    }
}

TEST(SliderRowFits, AScaledLevelRowIsFittedAgainWhenItsNumberGrows) {
    for (const int width : {230, 300}) {
        SCOPED_TRACE(width);
        testing::StandInPage page;
        page.state().enemylv = 1;
        auto window = shownInColumn(buildEnemyDefencePanel(page.context()), width);
        auto* text = window->findChild<QLabel*>("enemyLevelText");
        ASSERT_NE(text, nullptr);
        ScaleDownBox* box = nullptr;
        for (QWidget* w = text->parentWidget(); w && !box; w = w->parentWidget()) box = qobject_cast<ScaleDownBox*>(w);
        ASSERT_NE(box, nullptr);

        page.state().enemylv = 100;
        page.redraw();
        settle();
        EXPECT_TRUE(text->text().endsWith(QStringLiteral(": 100")));
        EXPECT_LE(box->content()->sizeHint().width(), box->width());
        EXPECT_TRUE(box->rect().contains(box->content()->geometry()));
        EXPECT_GE(text->width(), text->sizeHint().width());

        // As a panel made with the level of three digits at that width.
        testing::StandInPage freshPage;
        freshPage.state().enemylv = 100;
        auto fresh = shownInColumn(buildEnemyDefencePanel(freshPage.context()), width);
        ScaleDownBox* freshBox = nullptr;
        for (QWidget* w = fresh->findChild<QLabel*>("enemyLevelText"); w && !freshBox; w = w->parentWidget())
            freshBox = qobject_cast<ScaleDownBox*>(w);
        ASSERT_NE(freshBox, nullptr);
        EXPECT_NEAR(box->scale(), freshBox->scale(), 0.02);
    }
}

}  // namespace
}  // namespace korvath

// The "Panel Analysis" dialog driven offscreen: what its cards draw, the press that closes it
// with "user1" and one redraw of the page, the dismissal that writes nothing, scrolling and
// scaling in a small window.
#include "analysis/ui/analysis_dialog.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "analysis/ui/analysis_card_view.h"
#include "app/localization.h"
#include "app/page_services.h"
#include "app/theme.h"
#include "calculator/ui/analysis_rows.h"
#include "calculator/ui/my_home_page.h"
#include "calculator/ui/navigation.h"
#include "equipment/ui/dialog_test_support.h"
#include "support/mouse_drag.h"

using namespace korvath;

namespace {

using testing_support::FakePageHost;
using testing_support::settle;

class AnalysisDialogTest : public testing_support::EnglishDialogTest {};

// Hu Tao at 700 base and 2000 ATK: the ATK steps are 70 / 2000 = 3.5 % and 40.6 / 2000 = 2.0 %.
// Crit 50 / 100 gives 0.1 / 1.5 = 6.7 %.
void setHutao(MyHomePageState& s) {
    s.character = "hutao";
    s.level = 90;
    s.enemylv = 90;
    s.basicatk = 700;
    s.allatk = 2000;
    s.allCR = 50;
    s.allCD = 100;
    s.enemyPhysicalresv = 10;
}

TEST_F(AnalysisDialogTest, CardsDrawTheHeadingSubtitleAndRowsOfTheCore) {
    FakePageHost host;
    setHutao(host.s);
    AnalysisDialog dialog(host.s, host.dialogParent());
    EXPECT_EQ(dialog.titleLabel()->text(), "Panel Analysis");
    ASSERT_EQ(dialog.cards().size(), 1u);
    const AnalysisCardView* card = dialog.cards()[0];
    // A card that has an analysis is 500 × 500 and carries an icon tile.
    EXPECT_EQ(card->cardSize(), QSize(500, 500));
    EXPECT_TRUE(card->hasIconTile());
    EXPECT_EQ(card->headingText(), "Analysis Target:Charged Attack Damage");
    EXPECT_EQ(card->subtitleText(), "DMG EXP plus when getting following bonus");
    // There are seven rows. Row 0 holds two steps, while the RES debuff row at index 4 holds only
    // one.
    ASSERT_EQ(card->rowCount(), 7);
    ASSERT_EQ(card->row(0).size(), 2u);
    EXPECT_EQ(card->row(0)[0].label, "ATK+10%");
    EXPECT_EQ(card->row(0)[0].result, "DMG+3.5%");
    EXPECT_EQ(card->row(0)[1].label, "ATK+5.8%");
    EXPECT_EQ(card->row(0)[1].result, "DMG+2.0%");
    // A row's first step draws in black and its second in the theme's dark primary colour.
    EXPECT_EQ(card->row(0)[0].color, QColor(Qt::black));
    EXPECT_EQ(card->row(0)[1].color, currentDarkPrimary());
    EXPECT_EQ(card->row(1)[0].label, "Crit Rate+10%");
    EXPECT_EQ(card->row(1)[0].result, "DMG+6.7%");
    ASSERT_EQ(card->row(4).size(), 1u);
    EXPECT_EQ(card->row(4)[0].label, "RES debuff+10%");
    EXPECT_EQ(card->row(4)[0].result, "DMG+11.1%");
    EXPECT_EQ(card->row(6)[0].label, "HP+10%");
}

TEST_F(AnalysisDialogTest, ResultsJustBelowZeroAndWithoutANumber) {
    FakePageHost host;
    setHutao(host.s);
    host.s.allCR = 100;
    host.s.allCD = 28.2;  // 100 × E / E falls just below 100
    host.s.enemyPhysicalresv = 800;  // the enemy is immune: nothing to compare with
    AnalysisDialog dialog(host.s, host.dialogParent());
    const AnalysisCardView* card = dialog.cards()[0];
    // A result just below zero prints as -0.0 and is not rounded up to 0.0. It follows the literal
    // plus sign of the text.
    EXPECT_EQ(card->row(1)[0].result, "DMG+-0.0%");
    EXPECT_EQ(card->row(1)[1].result, "DMG+-0.0%");
    // A result with no number reads "DMG -", with no plus or percent sign.
    EXPECT_EQ(card->row(4)[0].result, "DMG -");
}

TEST_F(AnalysisDialogTest, TheCardWithoutAnalysisAndAKeyWithoutCards) {
    FakePageHost host;
    // diy has a card without analysis: 300 × 300, with the icon tile and a fixed heading, and with
    // no subtitle or rows.
    host.s.character = "diy";
    AnalysisDialog none(host.s, host.dialogParent());
    ASSERT_EQ(none.cards().size(), 1u);
    EXPECT_EQ(none.cards()[0]->cardSize(), QSize(300, 300));
    EXPECT_TRUE(none.cards()[0]->hasIconTile());
    EXPECT_EQ(none.cards()[0]->headingText(), "There is no panel analysis for current charater");
    EXPECT_TRUE(none.cards()[0]->subtitleText().isEmpty());
    EXPECT_EQ(none.cards()[0]->rowCount(), 0);

    // A key with no card gives an empty list, while the dialog and its title still appear.
    host.s.character = "nobody";
    AnalysisDialog empty(host.s, host.dialogParent());
    EXPECT_TRUE(empty.cards().empty());
    EXPECT_EQ(empty.titleLabel()->text(), "Panel Analysis");
}

TEST_F(AnalysisDialogTest, TextsFollowTheLanguage) {
    // After the switch to zh_CN every text goes through tx. The title must also differ from the
    // English one, so the check cannot pass on untranslated text.
    Localizer::instance().setLanguage("zh_CN");
    FakePageHost host;
    host.s.character = "yoimiya";
    AnalysisDialog dialog(host.s, host.dialogParent());
    EXPECT_EQ(dialog.titleLabel()->text(), tx("Panel Analysis"));
    EXPECT_NE(dialog.titleLabel()->text(), "Panel Analysis");
    EXPECT_EQ(dialog.cards()[0]->headingText(),
              tx("Analysis Target:") + tx("Teika Fire Dance") + "/" + tx("per loop"));
    EXPECT_EQ(dialog.cards()[0]->row(0)[0].label, tx("ATK") + "+10%");
}

TEST_F(AnalysisDialogTest, TallCardsScrollAndANarrowWindowScalesThem) {
    FakePageHost host;
    // The 420 × 360 host is narrower than the raiden card's natural width of 560, so the dialog
    // must fit inside the host and scale the card down.
    host.parent.resize(420, 360);
    host.s.character = "raiden";
    AnalysisDialog dialog(host.s, host.dialogParent());
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_LE(dialog.width(), 420);
    EXPECT_LE(dialog.height(), 360);
    const AnalysisCardView* card = dialog.cards()[0];
    EXPECT_LT(card->width(), 560);
    EXPECT_LT(card->scale(), 1.0);
    // Scaling keeps the card's 560 × 500 proportion to within 2 pixels.
    EXPECT_NEAR(card->height(), card->width() * 500.0 / 560.0, 2.0);
    EXPECT_GT(dialog.scrollArea()->verticalScrollBar()->maximum(), 0);
    const QImage drawn = dialog.grab().toImage();  // paints without a fault
    EXPECT_FALSE(drawn.isNull());

    // A drag that starts on the card scrolls the list and presses nothing.
    QScrollBar* bar = dialog.scrollArea()->verticalScrollBar();
    // The drag is held to the scroll range so that the expected bar value can be reached.
    const int drag = std::min(40, bar->maximum());
    // cards() hands out const views, but the drag needs a mutable widget to send events to.
    auto* target = const_cast<AnalysisCardView*>(card);
    testing_support::mouseDrag(target, target->rect().center(), {0, -drag});
    // The bar moves by exactly the drag distance, the dialog sets no result and the host records
    // no label.
    EXPECT_EQ(bar->value(), drag);
    EXPECT_FALSE(dialog.result().has_value());
    EXPECT_TRUE(host.labels.empty());
}

TEST_F(AnalysisDialogTest, APressOnAnyCardClosesWithUser1) {
    FakePageHost host;
    host.s.character = "diy";
    AnalysisDialog* dialog = showSimpleDialogC(host);
    ASSERT_EQ(dialog->cards().size(), 1u);
    QTest::mouseClick(dialog->cards()[0], Qt::LeftButton);
    settle();
    // host.labels records what the dialog closes with, and a single press must add exactly one
    // entry.
    ASSERT_EQ(host.labels.size(), 1u);
    EXPECT_EQ(host.labels[0], std::optional<std::string>("user1"));
}

// The calculator page with its services installed, as the app makes it.
struct PageAnalysisTest : testing_support::EnglishDialogTest {
    // Preferences are cleared and theme 0 chosen before the page is built. flushRedraw then runs
    // any pending redraw, so later counts start from a settled page.
    void SetUp() override {
        EnglishDialogTest::SetUp();
        QSettings().clear();
        ThemeSwitcher::instance().switchTo(0);
        nav = std::make_unique<Navigator>();
        page = new MyHomePage(nav.get());
        installPageServices(*page);
        nav->setRoot(page);
        nav->resize(900, 700);
        nav->show();
        page->flushRedraw();
    }
    void TearDown() override {
        nav.reset();
        EnglishDialogTest::TearDown();
    }
    AnalysisDialog* openDialog() {
        // The opener leaves the dialog as a child of the page, where findChild finds it. findChild
        // returns null when no dialog opened.
        page->analysisOpener();
        return page->findChild<AnalysisDialog*>();
    }
    std::unique_ptr<Navigator> nav;
    MyHomePage* page = nullptr;
};

TEST_F(PageAnalysisTest, APressStoresUser1AndRedrawsThePageOnce) {
    page->state().pagelabel = "before";
    AnalysisDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->cards().size(), 1u);  // Ganyu, the first character
    // The count is taken after opening, so only the redraw caused by the press is measured.
    const int redraws = page->redrawCount();
    QTest::mouseClick(dialog->cards()[0], Qt::LeftButton);
    settle();
    EXPECT_EQ(page->state().pagelabel, "user1");
    // There is exactly one redraw after the press. A further pass of the event loop adds none, so
    // the press queues no second one.
    EXPECT_EQ(page->redrawCount(), redraws + 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->redrawCount(), redraws + 1);
    // No AnalysisDialog remains among the page's children once the press has closed it.
    EXPECT_EQ(page->findChild<AnalysisDialog*>(), nullptr);
}

TEST_F(PageAnalysisTest, ADismissalWritesNothingAndRequestsNoRedraw) {
    // Escape, and a press on the page outside the dialog.
    const std::function<void(AnalysisDialog*)> dismissals[] = {
        [](AnalysisDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); },
        [this](AnalysisDialog*) { QTest::mouseClick(nav->windowHandle(), Qt::LeftButton, {}, QPoint(20, 300)); },
    };
    for (const auto& dismiss : dismissals) {
        // The label is reset each round, so a write by either dismissal would show.
        page->state().pagelabel = "before";
        AnalysisDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        const int redraws = page->redrawCount();
        dismiss(dialog);
        settle();
        EXPECT_EQ(page->state().pagelabel, "before");
        EXPECT_FALSE(page->redrawPending());
        EXPECT_EQ(page->redrawCount(), redraws);
        EXPECT_EQ(page->findChild<AnalysisDialog*>(), nullptr);
    }
}

}  // namespace

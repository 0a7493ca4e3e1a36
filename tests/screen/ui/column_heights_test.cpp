// The content columns below 1200 px wide are exactly as high as their content at the width it
// gets: after sections and tiles open and close, after a character switch and a language switch,
// no widget in a column is squeezed below the height it needs (its end cut off) and no column
// keeps room its content no longer takes (an empty band). A slider redraw that only changes
// numbers lays nothing out again.
#include <QApplication>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/ui/value_slider.h"
#include "calculator_page_fixture.h"
#include "screen/ui/option_section.h"
#include "widgets/column_scroll.h"
#include "widgets/expansion_tile.h"
#include "widgets/scale_down_box.h"

namespace korvath {
namespace {

using testing_support::CalculatorPageTest;

constexpr const char* kContentColumns[] = {"equipmentColumn", "statsColumn", "damageColumn"};

// The height a widget needs at its present width.
int neededHeight(const QWidget* w) {
    if (w->hasHeightForWidth()) return w->heightForWidth(w->width());
    return w->minimumSizeHint().height();
}

bool insideScaledRow(const QWidget* w, const QWidget* top) {
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
        if (qobject_cast<const ScaleDownBox*>(p)) return true;
    return false;
}

class ColumnHeightsTest : public CalculatorPageTest {
protected:
    // Every fault of one natural-height column, as readable lines (empty when all is well).
    std::vector<std::string> faults(const char* name) {
        std::vector<std::string> out;
        auto* column = find<QWidget>(name);
        auto* scroll = column->findChild<ColumnScroll*>();
        QWidget* content = scroll->content();
        auto say = [&out, name](const std::string& what) { out.push_back(std::string(name) + ": " + what); };

        if (scroll->verticalScrollBar()->maximum() != 0)
            say("scrolls inside itself by " + std::to_string(scroll->verticalScrollBar()->maximum()));
        if (content->height() != scroll->viewport()->height())
            say("content " + std::to_string(content->height()) + " high in a view " +
                std::to_string(scroll->viewport()->height()) + " high");

        // The panels fill the column from its top to its bottom: nothing above, nothing below.
        int top = INT_MAX, bottom = 0;
        for (QWidget* panel : content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (panel->isHidden()) continue;
            top = std::min(top, panel->y());
            bottom = std::max(bottom, panel->geometry().bottom() + 1);
        }
        if (top != 0) say("empty band of " + std::to_string(top) + " above the first panel");
        if (bottom != content->height())
            say("last panel ends at " + std::to_string(bottom) + " in content " + std::to_string(content->height()) +
                " high");

        // No widget in the column is lower than it needs to be, nor reaches past its parent.
        for (QWidget* w : content->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(content)) continue;
            if (qobject_cast<QScrollBar*>(w) || w->sizePolicy().verticalPolicy() == QSizePolicy::Ignored) continue;
            // Inside a frame that scrolls sideways the frame decides what is seen.
            if (w->parentWidget() && w->parentWidget()->objectName() == "qt_scrollarea_viewport" &&
                w->parentWidget()->parentWidget() != scroll)
                continue;
            // A row scaled down to fit is smaller than its widgets' own minimums on purpose; the
            // box that scales it must hold it whole.
            if (auto* box = qobject_cast<ScaleDownBox*>(w)) {
                if (!box->rect().contains(box->content()->geometry()))
                    say("scaled row " + box->content()->objectName().toStdString() + " cut by its box");
                continue;
            }
            if (insideScaledRow(w, content)) continue;
            const int need = neededHeight(w);
            if (w->height() < need)
                say(w->metaObject()->className() + std::string(" '") + w->objectName().toStdString() + "' " +
                    std::to_string(w->height()) + " high, needs " + std::to_string(need));
            if (w->parentWidget() && w->geometry().bottom() >= w->parentWidget()->height())
                say(w->metaObject()->className() + std::string(" '") + w->objectName().toStdString() +
                    "' reaches below its parent");
        }
        return out;
    }

    // A change of height travels up one widget per turn of the event loop.
    void settleLayouts() {
        for (int i = 0; i < 10; ++i) settle();
    }

    void expectWhole(const std::string& when) {
        settleLayouts();
        for (const char* name : kContentColumns) {
            SCOPED_TRACE(when);
            const auto f = faults(name);
            std::string all;
            for (const auto& line : f) all += line + "\n";
            EXPECT_TRUE(f.empty()) << all;
        }
        // The page's body is as high as its grid and the room kept below it.
        QWidget* body = page->body();
        EXPECT_EQ(body->height(), std::max(body->heightForWidth(body->width()),
                                           page->scrollArea()->viewport()->height()))
            << when;
    }

    void openEverything(bool open) {
        // Opening a section builds its content, which may hold further tiles: twice.
        for (int round = 0; round < 2; ++round) {
            for (auto* s : page->body()->findChildren<ExpandableSection*>()) s->setExpanded(open);
            for (auto* t : page->body()->findChildren<ExpansionTile*>()) t->setExpanded(open);
            settle();
        }
    }
};

TEST_F(ColumnHeightsTest, ColumnsFollowTheirContentAfterEveryChange) {
    for (const int width : {800, 1100}) {
        const std::string at = std::to_string(width) + " wide, ";
        resizeWindow(width, 1000);
        expectWhole(at + "fresh");
        openEverything(true);
        expectWhole(at + "everything open");
        openEverything(false);
        expectWhole(at + "everything closed");
        page->selectCharacter("nilou");
        expectWhole(at + "Nilou");
        openEverything(true);
        expectWhole(at + "Nilou, everything open");
        page->selectCharacter("ganyu");
        expectWhole(at + "back to Ganyu, everything open");
        openEverything(false);
        page->selectCharacter("diy");
        expectWhole(at + "the custom character");
        page->selectCharacter("yelan");
        expectWhole(at + "Yelan");
        for (const bool on : {true, false}) {  // her second constellation shows a third burst tile
            page->requestRedraw([this, on] { state().yelanc2On = on; });
            expectWhole(at + "Yelan's third tile " + (on ? "shown" : "hidden"));
        }
        page->selectCharacter("ganyu");
        expectWhole(at + "back to Ganyu");
        for (const char* language : {"zh", "ja", "en"}) {
            Localizer::instance().setLanguage(language);
            expectWhole(at + language);
        }
    }
}

TEST_F(ColumnHeightsTest, APageThatStartsNarrowIsWholeAtOnce) {
    nav.reset();
    std::tie(nav, page) =
        testing_support::showFreshPage(800, 1000, [](MyHomePage& p) { installCalculatorScreen(p); });
    expectWhole("fresh at 800 wide");
}

// Counts the layout requests that reach the given widgets.
class LayoutRequestCounter : public QObject {
public:
    explicit LayoutRequestCounter(const std::vector<QWidget*>& watched) {
        for (QWidget* w : watched) w->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) ++count;
        return false;
    }
};

TEST_F(ColumnHeightsTest, ARedrawThatOnlyChangesNumbersLaysOutNothingAroundTheColumns) {
    resizeWindow(800, 1000);
    settleLayouts();
    LayoutRequestCounter counter({page->body(), find<QWidget>("equipmentColumn"), find<QWidget>("statsColumn"),
                                  find<QWidget>("damageColumn")});
    auto* slider = find<ValueSlider>("onLevelChanged");
    ASSERT_NE(slider, nullptr);
    const double allatk = state().allatk;
    for (const int stop : {9, 8, 9}) {  // levels 90, 80, 90
        slider->setValue(stop);
        settleLayouts();
    }
    EXPECT_NE(state().allatk, allatk);  // the numbers did change
    EXPECT_EQ(counter.count, 0);

    // Opening a section does lay the page out again.
    find<OptionSection>("usualBuffs")->setExpanded(true);
    settleLayouts();
    EXPECT_GT(counter.count, 0);
    expectWhole("Usual Buffs open");
}

}  // namespace
}  // namespace korvath

// The page in Chinese and Japanese, whose texts have no spaces: at 800 and 1100 px wide, with
// every section and tile open, no column is wider than its slot (chips, labels and headers wrap
// between characters), for the characters with the longest texts.
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <string>

#include "calculator_page_fixture.h"
#include "screen/ui/option_section.h"
#include "widgets/column_scroll.h"
#include "widgets/expansion_tile.h"

namespace korvath {
namespace {

using testing_support::CalculatorPageTest;

class PageLanguagesTest : public CalculatorPageTest {
protected:
    void openEverything() {
        for (auto* s : page->body()->findChildren<OptionSection*>()) s->setExpanded(true);
        settle();
        for (auto* t : page->body()->findChildren<ExpansionTile*>()) t->setExpanded(true);
        settle();
    }
    // Follows the widest child down to the widget whose width the column takes, to name it.
    static std::string widestIn(QWidget* content) {
        std::string name;
        for (QWidget* w = content; w && !qobject_cast<QAbstractScrollArea*>(w);) {
            QWidget* widest = nullptr;
            for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (c->isVisibleTo(w) && (!widest || c->minimumSizeHint().width() > widest->minimumSizeHint().width()))
                    widest = c;
            w = widest;
            if (w) name = std::string(w->metaObject()->className()) + " " + w->objectName().toStdString();
        }
        return name;
    }
    void expectEveryColumnFits() {
        for (const char* name : {"equipmentColumn", "statsColumn", "damageColumn"}) {
            SCOPED_TRACE(name);
            auto* scroll = find<QWidget>(name)->findChild<ColumnScroll*>();
            ASSERT_NE(scroll, nullptr);
            EXPECT_LE(scroll->content()->minimumSizeHint().width(), scroll->viewport()->width())
                << widestIn(scroll->content());
            EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
        }
        EXPECT_EQ(page->scrollArea()->horizontalScrollBar()->maximum(), 0);
    }
};

TEST_F(PageLanguagesTest, NoColumnIsWiderThanItsSlotInChineseAndJapanese) {
    // Itto's talent chip and skill text; the longest constellation chips (Kokomi, Yelan, Nahida),
    // a long weapon chip (Fischl's Skyward Harp), Nilou's sliders and manual adjustments.
    const char* characters[] = {"itto", "nilou", "kokomi", "yelan", "nahida", "fischl"};
    for (const char* language : {"zh_CN", "ja"}) {
        Localizer::instance().setLanguage(language);
        for (const int width : {800, 1100}) {
            resizeWindow(width, 1000);
            for (const char* character : characters) {
                SCOPED_TRACE(std::string(language) + " " + std::to_string(width) + " " + character);
                page->selectCharacter(QString::fromLatin1(character));
                settle();
                openEverything();
                expectEveryColumnFits();
            }
        }
    }
}

}  // namespace
}  // namespace korvath

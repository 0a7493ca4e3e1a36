// A chip narrower than its text wraps it: its height is always that of a chip made afresh with
// the same label, also after the label changed at the same width, and a piece of the label too
// long for the chip (a word without spaces) is broken inside it, so that the whole label is
// drawn within the chip's text box, on the lines the chip is as high as.
#include <QApplication>
#include <QImage>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "calculator/ui/chip.h"
#include "calculator/ui/handler_binding.h"
#include "screen/ui/stand_in_page.h"

namespace korvath {
namespace {

constexpr const char* kHandler = "toggleEulaGrimheart1";
const QString kShort = QStringLiteral("2 Pyro");
const QString kTwoLines = QStringLiteral("Keen Sight: EM +50 for the next charged shot");
const QString kLong = QStringLiteral(
    "Song of Pearls: during Nereid's Ascension Normal and Charged Attack DMG Bonus increase based on "
    "15% Healing Bonus");

TEST(ChipWrapping, AChangedLabelTakesTheHeightOfAFreshChip) {
    struct Case {
        QString before, after;
        int width;
    };
    const Case cases[] = {
        {kTwoLines, kLong, 200}, {kLong, kTwoLines, 200}, {kShort, kLong, 200},
        {kLong, kShort, 200},    {kTwoLines, kLong, 130}, {kLong, kTwoLines, 320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.toStdString() + " -> " + c.after.toStdString() + " at " + std::to_string(c.width));
        testing::StandInPage page;
        Chip fresh(page, handlerRow(kHandler), c.after);

        // Asked for its height at the width, as a layout does, before and after the change.
        Chip chip(page, handlerRow(kHandler), c.before);
        chip.heightForWidth(c.width);
        chip.setLabel(c.after);
        EXPECT_EQ(chip.heightForWidth(c.width), fresh.heightForWidth(c.width));

        // In a column of that width on screen.
        QWidget host;
        auto* column = new QVBoxLayout(&host);
        column->setContentsMargins(0, 0, 0, 0);
        auto* shown = new Chip(page, handlerRow(kHandler), c.before);
        column->addWidget(shown);
        column->addStretch(1);
        host.setFixedWidth(c.width);
        host.resize(c.width, 600);
        host.show();
        QApplication::processEvents();
        shown->setLabel(c.after);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        EXPECT_EQ(shown->height(), fresh.heightForWidth(shown->width()));
    }
}

// Everything a chip draws apart from its fill and border, as the pixels in which it differs
// from a chip of the same size and state without a label.
QRect inkBounds(Chip& chip, Chip& blank) {
    blank.setFixedSize(chip.size());
    const QImage a = chip.grab().toImage();
    const QImage b = blank.grab().toImage();
    QRect ink;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(ChipWrapping, ANarrowChipBreaksAnUnbrokenPieceInsideItsTextBox) {
    struct Case {
        QString label;
        int width;
    };
    const Case cases[] = {
        {QStringLiteral("Pneumonoultramicroscopicsilicovolcanoconiosis"), 150},
        {QStringLiteral("Bolts DMG+250%EM&DuststalkerBoltsDMG+250%EM&Normal"), 120},
        {QString::fromUtf8("纳西妲的慈悲示现：元素精通提升二百五十点"), 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        testing::StandInPage page;
        page.state().eulagrimheart1On = false;  // no check mark: only the label is ink
        Chip chip(page, handlerRow(kHandler), c.label);
        Chip blank(page, handlerRow(kHandler), QString());
        chip.setFixedSize(c.width, chip.heightForWidth(c.width));
        const QRect ink = inkBounds(chip, blank);
        ASSERT_FALSE(ink.isEmpty());
        const std::string where = "ink " + std::to_string(ink.x()) + "," + std::to_string(ink.y()) + " " +
                                  std::to_string(ink.width()) + "x" + std::to_string(ink.height()) + " in a chip " +
                                  std::to_string(chip.width()) + "x" + std::to_string(chip.height());
        // The text box: the chip less its padding (12 at the sides, 6 above and below). The text
        // stays inside it and fills the lines the chip is as high as: a piece that were not
        // broken would run past the box (and be cut there) on fewer lines.
        const QRect box = chip.rect().adjusted(12, 6, -12, -6);
        EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(ink)) << where;
        const int halfLine = chip.fontMetrics().height() / 2;
        EXPECT_GT(box.height(), 2 * chip.fontMetrics().height()) << "the label wraps onto several lines";
        EXPECT_LT(ink.top() - box.top(), halfLine) << where;
        EXPECT_LT(box.bottom() - ink.bottom(), halfLine) << where;
    }
}

}  // namespace
}  // namespace korvath

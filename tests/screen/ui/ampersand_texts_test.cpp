// An "&" in the text of a bound check box or chip (option texts such as "Physical RES & Cyro
// RES") shows as itself: not taken as a shortcut marker (which would hide it and underline the
// next character) and making no Alt shortcut.
#include <QCheckBox>
#include <QImage>
#include <QKeySequence>
#include <gtest/gtest.h>

#include "calculator/ui/bound_check_box.h"
#include "calculator/ui/chip.h"
#include "screen/ui/panel_context.h"
#include "stand_in_page.h"
#include "support/accessible_name.h"

namespace korvath {
namespace {

using testing_support::accessibleName;

const QString kTexts[] = {
    QStringLiteral("Grimheart1: Physical RES & Cyro RES - 25%"),
    QStringLiteral("Normal Attack DMG&Charged Attack DMG + 48%"),
    QStringLiteral("R&D && more &"),
};

TEST(AmpersandTexts, ACheckBoxShowsItsAmpersandsAndMakesNoShortcut) {
    testing::StandInPage page;
    const PanelContext ctx = page.context();
    for (const QString& text : kTexts) {
        SCOPED_TRACE(text.toStdString());
        BoundCheckBox* box = boundCheckBox(ctx, "onNahidaUseNahidasEMChecked", text);
        EXPECT_EQ(accessibleName(box), text);  // what Qt reads the box as showing
        EXPECT_TRUE(QKeySequence::mnemonic(box->text()).isEmpty());

        // Drawn like a plain check box whose text has every "&" written as "&&" by hand.
        QString escaped = text;
        escaped.replace(QStringLiteral("&"), QStringLiteral("&&"));
        QCheckBox plain(escaped);
        plain.setChecked(box->isChecked());
        const QSize size = box->sizeHint().expandedTo(plain.sizeHint());
        box->resize(size);
        plain.resize(size);
        EXPECT_EQ(box->grab().toImage(), plain.grab().toImage());
        delete box;
    }
}

TEST(AmpersandTexts, AChipShowsItsAmpersandsAndMakesNoShortcut) {
    testing::StandInPage page;
    const PanelContext ctx = page.context();
    for (const QString& text : kTexts) {
        SCOPED_TRACE(text.toStdString());
        Chip* chip = boundChip(ctx, "toggleEulaGrimheart1", text);
        EXPECT_EQ(chip->label(), text);
        EXPECT_EQ(accessibleName(chip), text);
        EXPECT_TRUE(QKeySequence::mnemonic(chip->text()).isEmpty());
        delete chip;
    }
}

}  // namespace
}  // namespace korvath

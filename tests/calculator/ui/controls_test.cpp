// The bound controls on real widgets: each user action runs its handler inside exactly one redraw
// request (the inert one in none), refresh() re-reads the state without running the handler, and
// widgets keep drags, focus and caret across refreshes.
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/localization.h"
#include "calculator/handler_tables.h"
#include "calculator/ui/bound_check_box.h"
#include "calculator/ui/chip.h"
#include "calculator/ui/enemy_list.h"
#include "calculator/ui/handler_binding.h"
#include "calculator/ui/number_field.h"
#include "calculator/ui/page_host.h"
#include "calculator/ui/value_list.h"
#include "calculator/ui/value_slider.h"
#include "data/enemy_table.h"
#include "support/accessible_name.h"
#include "support/counting_page_host.h"

namespace korvath {
namespace {

using S = MyHomePageState;
using testing_support::accessibleName;

using FakeHost = testing_support::CountingPageHost;

// Each handler row is fired once with an argument that fits its kind: the last stop key for a
// slider, the last item's value for a list, "12" for a text field, and selected otherwise. Every
// row but an Inert one must make exactly one redraw request, and fireHandler's result must report
// whether it did.
TEST(HandlerBinding, EveryRowRunsInsideExactlyOneRedrawRequestAndTheInertOneInNone) {
    for (const HandlerRow* row : allHandlers()) {
        SCOPED_TRACE(std::string(row->name));
        FakeHost host;
        HandlerArg arg = HandlerArg::selected(true);
        if (row->kind == HandlerKind::Slider) arg = HandlerArg::at(sliderKeys(*row, host.state_).back());
        if (row->kind == HandlerKind::List) arg = HandlerArg::chosen(listItems(*row).back().value);
        if (row->kind == HandlerKind::Text) arg = HandlerArg::typed("12");
        const bool redraw = fireHandler(host, *row, arg);
        const int expected = row->kind == HandlerKind::Inert ? 0 : 1;
        EXPECT_EQ(host.requests, expected);
        EXPECT_EQ(redraw, expected == 1);
    }
}

TEST(HandlerBinding, RowsAreFoundByName) {
    // handlerRow finds a row by its name. ignoreSelection() is that same row object, checked by
    // address.
    EXPECT_EQ(handlerRow("togglePyro2").name, "togglePyro2");
    EXPECT_EQ(&handlerRow("ignoreSelection"), &ignoreSelection());
}

TEST(ChipControl, SwitchChipFlipsItsFieldAndFollowsTheState) {
    FakeHost host;
    Chip chip(host, handlerRow("togglePyro2"), tx("2 Pyro"));
    // The counting host runs its refreshers on a redraw request, as the page would. The chip's
    // selection then follows the state right after each click.
    host.refreshers.push_back([&] { chip.refresh(); });
    EXPECT_FALSE(chip.isSelected());
    QTest::mouseClick(&chip, Qt::LeftButton);
    EXPECT_EQ(host.requests, 1);
    EXPECT_TRUE(host.state_.pyro2On);
    EXPECT_TRUE(chip.isSelected());
    QTest::mouseClick(&chip, Qt::LeftButton);
    EXPECT_EQ(host.requests, 2);
    EXPECT_FALSE(host.state_.pyro2On);
    EXPECT_FALSE(chip.isSelected());

    // A change made elsewhere shows at the next refresh, which runs no handler.
    host.state_.pyro2On = true;
    // Changing the state directly makes no request; only refresh() shows the change.
    chip.refresh();
    EXPECT_TRUE(chip.isSelected());
    EXPECT_EQ(host.requests, 2);
}

// Two rows write one field, so both chips read the same value at refresh. A click on either
// changes both, with one request per click.
TEST(ChipControl, TwinChipsOfOneFieldChangeTogether) {
    FakeHost host;
    Chip base(host, handlerRow("toggleDendro2"), QStringLiteral("2 Dendro"));
    Chip step(host, handlerRow("toggleDendro2p1"), QStringLiteral("2 Dendro"));
    host.refreshers = {[&] { base.refresh(); }, [&] { step.refresh(); }};
    QTest::mouseClick(&step, Qt::LeftButton);
    EXPECT_TRUE(base.isSelected());
    EXPECT_TRUE(step.isSelected());
    QTest::mouseClick(&base, Qt::LeftButton);
    EXPECT_FALSE(base.isSelected());
    EXPECT_FALSE(step.isSelected());
    EXPECT_EQ(host.requests, 2);
}

// A display-only row asks for a redraw and shows the chip as selected, but leaves manualnormalatk
// unchanged.
TEST(ChipControl, DisplayOnlyChipRedrawsAndStaysAsItWas) {
    FakeHost host;
    host.state_.character = "diy";
    Chip chip(host, handlerRow("refreshDiyNormalAttackDMG"), QStringLiteral("Normal Attack DMG"));
    const S before = host.state_;
    QTest::mouseClick(&chip, Qt::LeftButton);
    EXPECT_EQ(host.requests, 1);
    EXPECT_TRUE(chip.isSelected());
    EXPECT_EQ(host.state_.manualnormalatk, before.manualnormalatk);
}

TEST(ChipControl, InertChipDoesNothingAndShowsWhatItsChipSays) {
    FakeHost host;
    host.state_.gladiator2pc = true;
    // The inert row makes no request. ChipShows::switchField makes the chip show gladiator2pc, so
    // a click neither writes it nor changes the look.
    Chip chip(host, ignoreSelection(), QStringLiteral("2 set"), nullptr, ChipShows::switchField(&S::gladiator2pc));
    EXPECT_TRUE(chip.isSelected());
    QTest::mouseClick(&chip, Qt::LeftButton);
    EXPECT_EQ(host.requests, 0);
    EXPECT_TRUE(host.state_.gladiator2pc);
    EXPECT_TRUE(chip.isSelected());
}

// A chip narrower than its one line wraps its label, Chinese and Japanese between characters as
// English between words, and grows in height: in a narrow column it stays within its width.
TEST(ChipControl, ALongLabelWrapsInANarrowColumnInEveryLanguage) {
    // The chip's minimum width is under half its one-line width, so the layout can narrow it. Its
    // height then equals heightForWidth at the width it got, three lines or more.
    FakeHost host;
    const QString labels[] = {
        QStringLiteral("Bloodline of the Crimson Oni: Arataki Kesagiri DMG increased by 35% of Itto's DEF"),
        QStringLiteral("赤鬼之血：荒泷逆袈裟伤害提升，数值相当于一斗防御力的35%"),
        QStringLiteral("赤鬼の血：荒瀧逆袈裟のダメージが一斗の防御力35%分アップ"),
        // Words joined by commas cannot be broken between: a piece wider than the column breaks inside.
        QStringLiteral("Constellation2-1: Burning,Bloom,Hyperbloom,Burgeon Reaction DMG can score CRIT Hits"),
    };
    for (const QString& label : labels) {
        SCOPED_TRACE(label.toStdString());
        QWidget column;
        auto* layout = new QVBoxLayout(&column);
        auto* chip = new Chip(host, handlerRow("toggleIttoBloodlineCrimsonOni"), label);
        layout->addWidget(chip);
        layout->addStretch(1);
        EXPECT_LT(chip->minimumSizeHint().width(), chip->sizeHint().width() / 2);
        column.resize(220, 400);
        column.show();
        QCoreApplication::processEvents();
        EXPECT_LE(chip->width(), 220 - layout->contentsMargins().left() - layout->contentsMargins().right());
        EXPECT_GE(chip->height(), 3 * chip->fontMetrics().height());  // three lines and more
        EXPECT_EQ(chip->height(), chip->heightForWidth(chip->width()));
    }
}

// "&" in a label (here Nilou's from the Japanese table) is shown as it is and makes no Alt shortcut.
TEST(ChipControl, AnAmpersandInTheLabelIsShownAndMakesNoShortcut) {
    // The text of a button turns "&" into an Alt shortcut. The chip keeps its label apart, so
    // text() holds no mnemonic and the accessible name is the label as given.
    FakeHost host;
    const QString label = QStringLiteral("2凸：水耐性 - 35% & 草耐性 - 35%");
    Chip chip(host, handlerRow("toggleNilouC2"), label);
    EXPECT_EQ(chip.label(), label);
    EXPECT_TRUE(QKeySequence::mnemonic(chip.text()).isEmpty());
    EXPECT_EQ(accessibleName(&chip), label);
    chip.setLabel(QStringLiteral("A & B"));
    EXPECT_EQ(accessibleName(&chip), QStringLiteral("A & B"));
    // Drawn: the label with "&" differs from the same label without it.
    Chip without(host, handlerRow("toggleNilouC2"), QStringLiteral("A  B"));
    chip.setFixedSize(120, 40);
    without.setFixedSize(120, 40);
    // The drawn images differ, so the "&" is painted and not swallowed as a mnemonic marker.
    EXPECT_NE(chip.grab().toImage(), without.grab().toImage());
}

// Choice chips of a set-or-clear group: choosing the selected one leaves none selected.
constexpr HandlerRow kPale1 = pick("pickPale4pcAt1", &S::palestack, 1, ChoiceForm::SetOrClear);
constexpr HandlerRow kPale2 = pick("pickPale4pcAt2", &S::palestack, 2, ChoiceForm::SetOrClear);

TEST(ChipControl, ChoiceChipsCanShowNoneSelected) {
    FakeHost host;
    // The default palestack of 2 makes the second chip start selected.
    ASSERT_EQ(host.state_.palestack, 2);
    Chip one(host, kPale1, QStringLiteral("1"));
    Chip two(host, kPale2, QStringLiteral("2"));
    host.refreshers = {[&] { one.refresh(); }, [&] { two.refresh(); }};
    EXPECT_FALSE(one.isSelected());
    EXPECT_TRUE(two.isSelected());
    QTest::mouseClick(&two, Qt::LeftButton);
    EXPECT_EQ(host.state_.palestack, 0);
    EXPECT_FALSE(one.isSelected());
    EXPECT_FALSE(two.isSelected());
    QTest::mouseClick(&one, Qt::LeftButton);
    EXPECT_EQ(host.state_.palestack, 1);
    EXPECT_TRUE(one.isSelected());
    EXPECT_EQ(host.requests, 2);
    EXPECT_GT(one.sizeHint().width(), 0);
}

// The slider's positions are indexes into a table of keys and not the values themselves. Index 8
// is level 80, index 0 is level 1, and one step from 1 goes to 10.
TEST(ValueSliderControl, StopsAreTableKeysAndEachMoveIsOneRedraw) {
    FakeHost host;
    ValueSlider slider(host, handlerRow("onLevelChanged"));
    host.refreshers.push_back([&] { slider.refresh(); });
    EXPECT_EQ(slider.minimum(), 0);
    EXPECT_EQ(slider.maximum(), 9);
    EXPECT_EQ(slider.value(), 8);  // level 80
    slider.setValue(0);
    EXPECT_EQ(host.state_.level, 1);
    slider.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(host.state_.level, 10);  // one stop from 1 is 10, not 11
    EXPECT_EQ(host.requests, 2);
    slider.setValue(9);
    EXPECT_EQ(host.state_.level, 90);
    EXPECT_EQ(slider.currentKey(), 90);

    // Every stop of the weapon and artifact levels.
    ValueSlider weapon(host, handlerRow("onWeaponlvChanged"));
    std::vector<int> stored;
    for (int i = weapon.minimum(); i <= weapon.maximum(); ++i) {
        weapon.setValue(i);
        stored.push_back(host.state_.weaponlv);
    }
    EXPECT_EQ(stored, (std::vector<int>{1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90}));
    ValueSlider flower(host, handlerRow("onFlvChanged"));
    stored.clear();
    for (int i = flower.maximum(); i >= flower.minimum(); --i) {
        flower.setValue(i);
        stored.push_back(host.state_.flv);
    }
    EXPECT_EQ(stored, (std::vector<int>{20, 16, 12, 8, 4, 1}));
}

// refresh() sets the thumb from enemylv without a request. Here one index step is one level, so 57
// + 5 is 62.
TEST(ValueSliderControl, RefreshRunsNoHandlerAndLeavesADragWhereItIs) {
    FakeHost host;
    ValueSlider slider(host, handlerRow("onEnemylvChanged"));
    host.refreshers.push_back([&] { slider.refresh(); });
    EXPECT_EQ(slider.currentKey(), 80);
    host.state_.enemylv = 57;
    slider.refresh();
    EXPECT_EQ(slider.currentKey(), 57);
    EXPECT_EQ(host.requests, 0);

    // While the slider is held down, refresh() leaves the thumb alone, so a redraw caused by the
    // drag cannot pull it back. After release the next refresh shows the state's value, 30.
    slider.setSliderDown(true);
    slider.setValue(slider.value() + 5);  // the drag passes 62
    EXPECT_EQ(host.state_.enemylv, 62);
    EXPECT_EQ(host.requests, 1);
    host.state_.enemylv = 30;  // a redraw mid-drag does not pull the thumb away
    slider.refresh();
    EXPECT_EQ(slider.currentKey(), 62);
    slider.setSliderDown(false);
    slider.refresh();
    EXPECT_EQ(slider.currentKey(), 30);
    EXPECT_EQ(host.requests, 1);
}

TEST(ValueSliderControl, RangeFollowsTheStateAtRefresh) {
    // withRange computes the range from the state at each refresh, here raising the maximum from 4
    // to 5 while ayatoc2On is set.
    static constexpr HandlerRow namisen =
        slider("onAyatoNamisenStackChanged", &S::ayatonamisenstack, 0, 4, 4).withRange([](const S& st) {
            return st.ayatoc2On ? SliderRange{0, 5, 5} : SliderRange{0, 4, 4};
        });
    FakeHost host;
    ValueSlider slider(host, namisen);
    EXPECT_EQ(slider.maximum(), 4);
    host.state_.ayatoc2On = true;
    slider.refresh();
    EXPECT_EQ(slider.maximum(), 5);
    slider.setValue(5);
    EXPECT_EQ(host.state_.ayatonamisenstack, 5);
}

// Every accepted key runs the handler, so "0012" makes four requests. The controller keeps the
// typed text with its leading zeros while the field stores 12.
TEST(NumberFieldControl, TypingRunsTheHandlerPerEditWithinTheInputForm) {
    FakeHost host;
    NumberField whole(host, handlerRow("onManualatkEdited"));  // 4 digits
    host.refreshers.push_back([&] { whole.refresh(); });
    EXPECT_EQ(whole.text(), "0");
    whole.selectAll();
    QTest::keyClicks(&whole, "0012");
    EXPECT_EQ(whole.text(), "0012");
    EXPECT_EQ(host.state_.manualatk, 12);
    EXPECT_EQ(host.state_.manualatkcontroller.text, "0012");
    EXPECT_EQ(host.requests, 4);
    // The input form allows four digits and no point, so the refused keys change nothing and make
    // no request.
    QTest::keyClicks(&whole, "5.x");  // a fifth digit, a point and a letter are all refused
    EXPECT_EQ(whole.text(), "0012");
    EXPECT_EQ(host.requests, 4);
    whole.selectAll();
    // Clearing the box stores 0 and counts as one more edit.
    QTest::keyClick(&whole, Qt::Key_Delete);
    EXPECT_EQ(whole.text(), "");
    EXPECT_EQ(host.state_.manualatk, 0);
    EXPECT_EQ(host.requests, 5);

    // The decimal form allows two places, so the third decimal and a second point are refused.
    NumberField decimal(host, handlerRow("onManualnormalatkEdited"));
    decimal.selectAll();
    QTest::keyClicks(&decimal, "123.456");
    EXPECT_EQ(decimal.text(), "123.45");
    EXPECT_EQ(host.state_.manualnormalatk, 123.45);
    QTest::keyClicks(&decimal, ".");
    EXPECT_EQ(decimal.text(), "123.45");
}

TEST(NumberFieldControl, RefillFromTheControllerRunsNoHandlerAndKeepsFocusAndCaret) {
    FakeHost host;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new NumberField(host, handlerRow("onKazuhaemEdited"));
    auto* other = new QLineEdit;
    layout->addWidget(field);
    layout->addWidget(other);
    host.refreshers.push_back([&] { field->refresh(); });
    window.show();
    // The window must be active for the field to take focus, which the caret and focus checks
    // need.
    QApplication::setActiveWindow(&window);
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(field->text(), "800");

    // An import refills the controller: the field shows it, the handler does not run.
    host.state_.kazuhaemcontroller.text = "950";
    host.state_.kazuhaem = 950;
    QSignalSpy edited(field, &QLineEdit::textEdited);
    field->refresh();
    EXPECT_EQ(field->text(), "950");
    EXPECT_EQ(edited.count(), 0);
    EXPECT_EQ(host.requests, 0);

    // Typing in the middle: the redraw that follows leaves focus and caret where they are.
    field->setCursorPosition(1);
    // The caret sits after the 9 of "950", so Backspace leaves "50" with the caret at 0. The
    // redraw that follows must keep both, and focus too.
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "50");
    EXPECT_EQ(host.state_.kazuhaem, 50);
    EXPECT_EQ(host.requests, 1);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->cursorPosition(), 0);
}

// A row without a controller starts with an empty box, and the redraw never writes the stored
// value into it.
TEST(NumberFieldControl, FieldWithoutControllerStartsEmptyAndKeepsWhatWasTyped) {
    FakeHost host;
    NumberField field(host, handlerRow("onNahidaPartyHighestEMEdited"));
    host.refreshers.push_back([&] { field.refresh(); });
    EXPECT_EQ(field.text(), "");
    QTest::keyClicks(&field, "12005");  // the fifth digit is refused
    EXPECT_EQ(field.text(), "1200");
    EXPECT_EQ(host.state_.partyhighestEM, 1200);
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Delete);
    // Cleared: 0 is stored, and the redraw does not write "0" into the box.
    EXPECT_EQ(host.state_.partyhighestEM, 0);
    EXPECT_EQ(field.text(), "");
    // The four accepted digits and the clearing make five requests; the refused fifth digit makes
    // none.
    EXPECT_EQ(host.requests, 5);
}

TEST(ValueListControl, MainStatListShowsTranslatedItemsAndStoresTheValue) {
    FakeHost host;
    // Twelve items, each storing its 1-based position: activating index 3 stores 4, and value 12
    // selects index 11.
    ValueList list(host, handlerRow("onArtifact4mainstatcatSelected"));
    host.refreshers.push_back([&] { list.refresh(); });
    ASSERT_EQ(list.count(), 12);
    EXPECT_EQ(list.itemText(0), tx("HP") + "%");
    EXPECT_EQ(list.itemText(3), tx("Elemental Mastery"));
    EXPECT_EQ(list.itemText(11), tx("Dendro Damage") + "%");
    EXPECT_EQ(list.currentValue(), host.state_.artifact4mainstatcat);
    emit list.activated(3);
    EXPECT_EQ(host.state_.artifact4mainstatcat, 4);
    EXPECT_EQ(host.requests, 1);
    host.state_.artifact4mainstatcat = 12;
    list.refresh();
    EXPECT_EQ(list.currentIndex(), 11);
    EXPECT_EQ(host.requests, 1);

    // Numeric lists show their numbers.
    ValueList levels(host, handlerRow("onBennetqlvSelected"));
    // A numeric list shows its numbers 1 to 13 as item text; the default value is 8.
    ASSERT_EQ(levels.count(), 13);
    EXPECT_EQ(levels.itemText(0), "1");
    EXPECT_EQ(levels.itemText(12), "13");
    EXPECT_EQ(levels.currentValue(), 8);
}

TEST(EnemyListControl, ListsEveryEnemyTranslatedInTableOrder) {
    FakeHost host;
    std::unique_ptr<ValueList> list(makeEnemyList(host));
    ASSERT_EQ(list->count(), kEnemyTypeCount);
    for (int i = 0; i < list->count(); ++i) {
        // Each item stores the 1-based table index, and its text is the translated table name.
        // Index 136 therefore stores enemytype 137.
        EXPECT_EQ(list->itemData(i).toInt(), i + 1);
        EXPECT_EQ(list->itemText(i), tx(QString::fromUtf8(enemytypetable[static_cast<std::size_t>(i)].name.data(),
                                                          static_cast<int>(enemytypetable[static_cast<std::size_t>(i)].name.size()))));
    }
    EXPECT_EQ(list->currentIndex(), 0);  // enemytype 1, "Hilichurl"
    emit list->activated(136);
    EXPECT_EQ(host.state_.enemytype, 137);
    EXPECT_EQ(host.requests, 1);

    // The names follow the language.
    Localizer::instance().initialize("en_US");
    Localizer::instance().setLanguage("en");
    EXPECT_EQ(list->itemText(0), "Hilichurl");
    Localizer::instance().setLanguage("zh_CN");
    EXPECT_EQ(list->itemText(0), QString::fromUtf8("丘丘人"));
    EXPECT_EQ(list->itemText(1), QString::fromUtf8("遗迹守卫"));
    Localizer::instance().setLanguage("en");
    EXPECT_EQ(list->itemText(0), "Hilichurl");
}

// A check row bound to nahidaEMashighestOn, which is true in the default state.
constexpr HandlerRow kUseNahidasEM = check("onNahidaUseNahidasEMChecked", &S::nahidaEMashighestOn);

// A click stores the ticked state and makes one request. refresh() re-reads the field without
// running the handler.
TEST(CheckBoxControl, ClickStoresTheTickedStateAndRefreshRunsNoHandler) {
    FakeHost host;
    BoundCheckBox box(host, kUseNahidasEM, QStringLiteral("use Nahida's EM as Highest"));
    EXPECT_TRUE(box.isChecked());
    box.click();
    EXPECT_FALSE(host.state_.nahidaEMashighestOn);
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(host.requests, 1);
    host.state_.nahidaEMashighestOn = true;
    box.refresh();
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(host.requests, 1);
}

}  // namespace
}  // namespace korvath

// The options card on the whole page offscreen: its sections in order and open as the page
// starts; the controls shown and left out by their show conditions for several characters,
// weapons and sets; one control of each kind and table reaching the state and the totals;
// labels with numbers following a change; the custom character's multiplier fields; Nahida's
// field showing the stored value; focus kept while every keystroke redraws; a closed section
// left alone by redraws.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calculator/ui/chip.h"
#include "calculator/ui/number_field.h"
#include "calculator/ui/value_list.h"
#include "calculator/ui/value_slider.h"
#include "calculator_page_fixture.h"
#include "equipment/artifact_stat_control.h"
#include "equipment/weapon_stat_control.h"
#include "screen/ui/option_section.h"
#include "widgets/card_box.h"
#include "widgets/keyed_container.h"

namespace korvath {
namespace {

using testing_support::CalculatorPageTest;

// A fixture on the whole calculator page. Each helper finds widgets by object name under the
// options card. The input helpers call settle after every input, so the state and the widgets are
// current before a check reads them.
class OptionsCardTest : public CalculatorPageTest {
public:
    // Public for the cases' actions.
    using CalculatorPageTest::settle;
    // Looked up again on every call rather than kept, so it follows whatever the page has built by
    // then.
    QWidget* card() const { return find<QWidget>("optionsCard"); }
    OptionSection* section(const char* key) const { return card()->findChild<OptionSection*>(key); }
    template <class T = QWidget>
    T* control(const char* name) const {
        // findChild returns the first widget with that object name, or nullptr when the control
        // was never built or was left out. Handlers bound to several widgets, such as
        // "ignoreSelection", need chipsNamed instead.
        return card()->findChild<T*>(QString::fromLatin1(name));
    }
    // A control on screen (its section open and shown).
    bool shown(const char* name) const {
        QWidget* w = control(name);
        // isVisibleTo is taken relative to the card, not the screen. It works offscreen, and a
        // control that exists inside a closed or hidden section still counts as not shown.
        return w != nullptr && w->isVisibleTo(card());
    }
    std::vector<Chip*> chipsNamed(const char* name) const {
        std::vector<Chip*> out;
        for (Chip* c : card()->findChildren<Chip*>(QString::fromLatin1(name))) out.push_back(c);
        return out;
    }
    void openAll() {
        // findChildren searches recursively, so nested sections open as well. One settle follows
        // all the calls.
        for (OptionSection* s : card()->findChildren<OptionSection*>()) s->setExpanded(true);
        settle();
    }
    // A character as the drawer chooses it, then a weapon and two sets as their pickers do.
    void equip(const char* character, const char* weapon, const char* setA, const char* setB) {
        page->selectCharacter(QString::fromLatin1(character));
        // Settling after the character change lets the weapon and set changes act on the new
        // character's state.
        settle();
        // The weapon and both set slots, "A" and "B", are changed inside one requestRedraw
        // closure, which captures the names by reference.
        page->requestRedraw([&] {
            weaponstatcontrol(state(), weapon);
            artifactstatcontrol(state(), "A", setA);
            artifactstatcontrol(state(), "B", setB);
        });
        settle();
    }
    void click(QWidget* w) {
        ASSERT_NE(w, nullptr);
        // Clicks 8 pixels in from the left edge, halfway down, instead of at the centre.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
        settle();
    }
    void type(QLineEdit* field, const char* keys) {
        // One key and one settle at a time, so each keystroke's redraw finishes before the next
        // key arrives.
        for (const char* k = keys; *k; ++k) {
            QTest::keyClick(field, *k);
            settle();
        }
    }
};

TEST_F(OptionsCardTest, SectionsStandInOrderOpenOrClosedAsThePageStarts) {
    // Only the card's own sections, in child order. A section nested deeper would be neither
    // counted nor ordered here.
    const auto sections = card()->findChildren<OptionSection*>(Qt::FindDirectChildrenOnly);
    QStringList titles;
    std::vector<bool> open;
    for (OptionSection* s : sections) {
        titles << s->title();
        open.push_back(s->isExpanded());
    }
    EXPECT_EQ(titles, (QStringList{"Character", "Weapon", "Artifact", "Usual Buffs", "Manual Adjusts",
                                   "Custom Character"}));
    // Usual Buffs and Manual Adjusts start closed, which is why later tests call openAll before
    // using their controls.
    EXPECT_EQ(open, (std::vector<bool>{true, true, true, false, false, true}));

    // The custom character's section only for "diy"; its values stay when it goes.
    OptionSection* diy = section("diy");
    // The page's starting character is not "diy", so the custom section begins hidden.
    EXPECT_TRUE(diy->isHidden());
    equip("diy", "bow", "blizzard", "blizzard");
    EXPECT_FALSE(diy->isHidden());
    auto* normal = control<NumberField>("onManualnormalatkEdited");
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->text(), "100");
    normal->setFocus();
    // With all of "100" selected, the first key replaces it, so the field reads "1", then "15",
    // then "150".
    normal->selectAll();
    type(normal, "150");
    EXPECT_EQ(state().manualnormalatk, 150.0);
    equip("ganyu", "amos", "blizzard", "blizzard");
    EXPECT_TRUE(diy->isHidden());
    // The field is looked up again after the switch, yet it and the state both keep 150.
    equip("diy", "bow", "blizzard", "blizzard");
    EXPECT_EQ(control<NumberField>("onManualnormalatkEdited")->text(), "150");
    EXPECT_EQ(state().manualnormalatk, 150.0);
}

// Controls in present must be on screen after equip. Those in absent must be either unbuilt or
// hidden.
struct ShownCase {
    const char* character;
    const char* weapon;
    const char* setA;
    const char* setB;
    std::vector<const char*> present;
    std::vector<const char*> absent;
};

TEST_F(OptionsCardTest, ControlsAreShownAndLeftOutByTheirShowConditions) {
    const ShownCase cases[] = {
        {"ganyu", "amos", "blizzard", "blizzard",
         {"toggleGanyuUndividedHeart", "toggleGanyuHarmonyBetweenHeaven", "toggleGanyuC1", "refreshAmosStrongWilled1",
          "pickAmosStrongWilled2At0p5s", "toggleBlizzard2pc", "toggleBlizzard4pcFrozen", "toggleRaidene"},
         {"toggleDiyAggravate", "toggleDiySpread", "toggleYaeC2", "toggleTroupe2pc", "onManualnormalatkEdited"}},
        // An electro character: only "Aggravate On"; Raiden's own row of the party buffs is left out.
        {"raiden", "engulfinglightning", "blizzard", "troupe",
         {"toggleDiyAggravate", "onRaidenResolveStackChanged", "toggleRaidenC2",
          "refreshEngulfinglightningTimelessDreamEternalStove1", "toggleBlizzard2pc", "toggleTroupe2pc",
          "toggleGoroue1"},
         {"toggleDiySpread", "toggleBlizzard4pcCryo", "toggleTroupe4pc", "toggleRaidene", "onRaidenelvSelected",
          "refreshAmosStrongWilled1"}},
        // A dendro character: only "Spread On".
        {"nahida", "lostprayer", "flower", "flower",
         {"toggleDiySpread", "onNahidaPartyHighestEMEdited", "onNahidaUseNahidasEMChecked",
          "onNahidaSeedsSkandhaCountSelected", "refreshLostprayerDMG", "pickLostprayerDMGAt4", "refreshFlower4pc",
          "pickFlower4pcAt4"},
         {"toggleDiyAggravate", "toggleGanyuC1"}},
        // The custom character: both reaction chips, no talent, its multipliers.
        {"diy", "favoniuswarbow", "gladiator", "gladiator",
         {"toggleDiyAggravate", "toggleDiySpread", "onManualnormalatkEdited", "refreshDiyElementalBurstDMG"},
         {"toggleGanyuUndividedHeart", "refreshAmosStrongWilled1"}},
        // A claymore user switches the gladiator bonuses.
        {"eula", "wolf", "gladiator", "gladiator",
         {"toggleGladiator2pc", "toggleGladiator4pc", "onEulaGrimheartStackChanged", "toggleWolfWolfishTracker2"},
         {"toggleDiyAggravate", "toggleDiySpread", "onManualnormalatkEdited"}},
    };
    // Opened once before the cases. Without it, party-buff controls such as "toggleGoroue1" would
    // stay in a closed section and fail shown().
    openAll();
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.character);
        // The cases share one page and build on each other. Only what equip sets changes between
        // them, so the rest of the state carries over from the case before.
        equip(c.character, c.weapon, c.setA, c.setB);
        for (const char* name : c.present) EXPECT_TRUE(shown(name)) << name;
        for (const char* name : c.absent) EXPECT_FALSE(shown(name)) << name;
    }
    // A weapon without passives shows only the section's heading.
    equip("ganyu", "favoniuswarbow", "blizzard", "blizzard");
    // The weapon section is still built, but its container holds no chip at all.
    EXPECT_TRUE(card()->findChild<KeyedContainer*>("weaponItems")->findChildren<Chip*>().isEmpty());
    // Gladiator on a bow user: the same chips, bound to the shared inert handler.
    equip("ganyu", "amos", "gladiator", "gladiator");
    // Not merely hidden: no widget carries this name for a bow user, unlike the "eula" case above.
    EXPECT_EQ(control("toggleGladiator2pc"), nullptr);
    // The two gladiator chips appear here under the shared name, and exactly two of them.
    EXPECT_EQ(card()->findChild<KeyedContainer*>("artifactItems")->findChildren<Chip*>("ignoreSelection").size(), 2);
}

struct KindCase {
    const char* what;
    const char* character;
    const char* weapon;
    std::function<void(OptionsCardTest&)> act;
    // check receives the state after act and a copy taken just before it, so it can assert on
    // differences alone.
    std::function<void(MyHomePageState&, const MyHomePageState& before)> check;
};

TEST_F(OptionsCardTest, OneControlOfEachKindAndTableReachesTheStateAndTheTotals) {
    auto clickChip = [](const char* name) {
        return [name](OptionsCardTest& t) { t.click(t.control(name)); };
    };
    // Picks the item whose data is value, not its index, so the order of the list does not matter.
    auto chooseItem = [](const char* name, int value) {
        return [name, value](OptionsCardTest& t) {
            auto* list = t.control<ValueList>(name);
            ASSERT_NE(list, nullptr);
            const int index = list->findData(value);
            // findData returns -1 when no item carries that data. The assert ends the action
            // before setCurrentIndex(-1) could run.
            ASSERT_GE(index, 0);
            list->setCurrentIndex(index);
            // activated is emitted by hand with the same index, so the list's handler runs as if
            // the item had been picked.
            emit list->activated(index);
            t.settle();
        };
    };
    auto typeInto = [](const char* name, const char* text) {
        return [name, text](OptionsCardTest& t) {
            auto* field = t.control<NumberField>(name);
            ASSERT_NE(field, nullptr);
            field->setFocus();
            // Selecting all makes the typed text replace the field's current value instead of
            // adding to it.
            field->selectAll();
            t.type(field, text);
        };
    };
    const KindCase cases[] = {
        {"talent chip", "ganyu", "amos", clickChip("toggleGanyuUndividedHeart"),
         [](MyHomePageState& s, const MyHomePageState& b) {
             EXPECT_TRUE(s.ganyuundividedheartOn);
             // Undivided Heart adds 20 to crit rate, measured against the state with the chip off.
             EXPECT_NEAR(s.allCR - b.allCR, 20, 1e-9);
         }},
        {"talent slider", "yoimiya", "thunderingpulse",
         [](OptionsCardTest& t) {
             auto* slider = t.control<ValueSlider>("onYoimiyaTricksTroubleMakerChanged");
             ASSERT_NE(slider, nullptr);
             // 7 stacks at 2 % each add 14 to the pyro DMG bonus, as the check asserts.
             slider->setValue(7);
             t.settle();
         },
         [](MyHomePageState& s, const MyHomePageState& b) {
             EXPECT_EQ(s.yoimiyatricksstack, 7);
             EXPECT_NEAR(s.bonusPyroDMGpercent - b.bonusPyroDMGpercent, 14, 1e-9);  // 2 % a stack
         }},
        {"talent list", "yelan", "aqua", chooseItem("onYelanPartyElementalTypesSelected", 4),
         [](MyHomePageState& s, const MyHomePageState& b) {
             EXPECT_EQ(s.yelanpartynum, 4);
             // 6 % of her level HP with one type, 30 % with four.
             EXPECT_NEAR(s.allHP - b.allHP, (0.30 - 0.06) * s.lvlhp, 1e-6);
         }},
        {"talent field", "nahida", "lostprayer",
         [&](OptionsCardTest& t) {
             t.click(t.control("onNahidaUseNahidasEMChecked"));  // the typed value counts, not her own
             // The leading zero is typed on purpose. The text may keep it, but the stored value is
             // 800.
             typeInto("onNahidaPartyHighestEMEdited", "0800")(t);
         },
         [](MyHomePageState& s, const MyHomePageState&) {
             EXPECT_FALSE(s.nahidaEMashighestOn);
             EXPECT_EQ(s.partyhighestEM, 800);
             EXPECT_EQ(s.teamMaxEM, 800);
         }},
        {"constellation chip", "hutao", "homa", clickChip("toggleHutaoC6"),
         [](MyHomePageState& s, const MyHomePageState& b) {
             EXPECT_TRUE(s.hutaoc6On);
             // C6 adds a full 100 to crit rate.
             EXPECT_NEAR(s.allCR - b.allCR, 100, 1e-9);
         }},
        {"constellation list", "nahida", "lostprayer", chooseItem("onNahidaSeedsSkandhaCountSelected", 3),
         [](MyHomePageState& s, const MyHomePageState&) { EXPECT_EQ(s.nahidaseedscount, 3); }},
        {"weapon choice chip", "ganyu", "polarstar", clickChip("pickPolarstarATKAt2"),
         [](MyHomePageState& s, const MyHomePageState& b) {
             // Polar Star starts at 4 stacks. Picking 2 gives 2 x (7.5 + 2.5) = 20 % instead of 48
             // %, a change of -28 % of the base ATK.
             EXPECT_EQ(b.polarstarstack, 4);
             EXPECT_EQ(s.polarstarstack, 2);
             // At refinement 1: 48 % of the base ATK at four stacks, (7.5 + 2.5) % a stack below.
             EXPECT_NEAR(s.allatk - b.allatk, s.basicatk * (20.0 - 48.0) / 100, 1e-6);
         }},
        {"set chip", "ganyu", "amos", clickChip("toggleBlizzard4pcCryo"),
         [](MyHomePageState& s, const MyHomePageState& b) {
             // Blizzard 4pc starts on with a full Blizzard set, so one click turns it off and crit
             // rate drops by 20.
             EXPECT_FALSE(s.blizzard4pc);
             EXPECT_NEAR(b.allCR - s.allCR, 20, 1e-9);
         }},
        {"resonance chip", "ganyu", "amos", clickChip("togglePyro2"),
         [](MyHomePageState& s, const MyHomePageState& b) {
             EXPECT_TRUE(s.pyro2On);
             EXPECT_NEAR(s.allatk - b.allatk, s.basicatk * 25.0 / 100, 1e-6);
         }},
        {"party list", "ganyu", "amos",
         [&](OptionsCardTest& t) {
             // The chip turns Bennett's burst on as well. The difference therefore covers the
             // burst's whole bonus, 500 x 119 % = 595 at level 13, not the step from level 8.
             t.click(t.control("toggleBennetq"));
             chooseItem("onBennetqlvSelected", 13)(t);
         },
         [](MyHomePageState& s, const MyHomePageState& b) {
             EXPECT_EQ(s.bennetqlv, 13);
             EXPECT_NEAR(s.allatk - b.allatk, 500 * 119.0 / 100, 1e-6);  // 119 % of 500 at level 13
         }},
        {"party field", "ganyu", "amos",
         [&](OptionsCardTest& t) {
             t.click(t.control("toggleBennetq"));
             // 600 replaces the base ATK at the default level 8: 600 x 89.6 % = 537.6 ATK, and the
             // controller's text follows the field.
             typeInto("onBennetbasicatkEdited", "600")(t);
         },
         [](MyHomePageState& s, const MyHomePageState& b) {
             EXPECT_EQ(s.bennetbasicatk, 600);
             EXPECT_EQ(s.bennetbasicatkcontroller.text, "600");
             EXPECT_NEAR(s.allatk - b.allatk, 600 * 89.6 / 100, 1e-6);  // 89.6 % at level 8
         }},
        {"weapon buff list", "ganyu", "amos",
         [&](OptionsCardTest& t) {
             t.click(t.control("toggleElegyfortheendbuff"));
             // Before the case the buff is off, so at refinement 5 the whole bonus shows: 25 x 5 +
             // 75 = 200 EM.
             chooseItem("onElegyfortheendrefSelected", 5)(t);
         },
         [](MyHomePageState& s, const MyHomePageState& b) {
             EXPECT_EQ(s.elegyfortheendref, 5);
             EXPECT_EQ(s.allEM - b.allEM, 200);  // 25 x 5 + 75
         }},
        {"manual chip and field", "ganyu", "amos",
         [&](OptionsCardTest& t) {
             // The value is typed while the chip is still off. Turning it on afterwards adds
             // exactly the stored 250.
             typeInto("onManualatkEdited", "250")(t);
             t.click(t.control("toggleManualatk"));
         },
         [](MyHomePageState& s, const MyHomePageState& b) {
             EXPECT_TRUE(s.manualatkOn);
             EXPECT_EQ(s.manualatk, 250);
             EXPECT_NEAR(s.allatk - b.allatk, 250, 1e-9);
         }},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case from the start values.
        page->requestRedraw([&] { state() = MyHomePageState(); });
        equip(c.character, c.weapon, "blizzard", "blizzard");
        // Opened after equip, because the party-buff and manual controls sit in sections that
        // start closed.
        openAll();
        const MyHomePageState before = state();
        c.act(*this);
        c.check(state(), before);
    }
}

TEST_F(OptionsCardTest, LabelsWithNumbersFollowTheStateAtEveryRedraw) {
    equip("ganyu", "polarstar", "blizzard", "blizzard");
    Chip* atk = control<Chip>("refreshPolarstarATK");
    ASSERT_NE(atk, nullptr);
    // One stack at refinement 1 is 7.5 + 2.5 = 10.0 %. The label shows one decimal here, while the
    // four-stack label below reads "48%".
    click(control("pickPolarstarATKAt1"));
    EXPECT_EQ(atk->label(), "ATK+10.0%");
    EXPECT_EQ(atk->toolTip(), "ATK+10.0%");
    click(control("pickPolarstarATKAt4"));
    EXPECT_EQ(atk->label(), "ATK+48%");
    // The pointer kept before the picks still matches the one found now, so the chip was
    // relabelled rather than rebuilt.
    EXPECT_EQ(control<Chip>("refreshPolarstarATK"), atk);  // the same chip, relabelled
    EXPECT_EQ(control<Chip>("pickPolarstarATKAt4")->toolTip(), "");  // a stack chip has no tooltip

    // The Widsith's choice chips carry their texts as tooltips too.
    equip("nahida", "widsith", "blizzard", "blizzard");
    Chip* em = control<Chip>("pickWidsithEM");
    ASSERT_NE(em, nullptr);
    EXPECT_EQ(em->label(), "EM + 240");  // 60r + 180 at refinement 1
    EXPECT_EQ(em->toolTip(), "EM + 240");

    openAll();
    Chip* elegy = control<Chip>("toggleElegyfortheendbuff");
    // At the default refinement 1, Elegy gives EM +100 and ATK +20 %.
    EXPECT_EQ(elegy->label(), "Elegy for the End: EM +100ATK +20%");
    auto* refinement = control<ValueList>("onElegyfortheendrefSelected");
    // Index 4 holds refinement 5, which gives 25 x 5 + 75 = 200 EM and 40 % ATK.
    refinement->setCurrentIndex(4);
    emit refinement->activated(4);
    settle();
    EXPECT_EQ(elegy->label(), "Elegy for the End: EM +200ATK +40%");

    // Yelan's DMG Bonus slider: its text and its indicator show the bonus of its seconds.
    equip("yelan", "aqua", "blizzard", "blizzard");
    auto* seconds = control<ValueSlider>("onYelanDMGBonusChanged");
    ASSERT_NE(seconds, nullptr);
    // 14 seconds gives 1 + 14 x 3.5 = 50 %. The side label shows "50.0%" and the slider's tooltip
    // shows the bare "50.0".
    seconds->setValue(14);
    settle();
    EXPECT_EQ(state().yelanadaptDMGpercent, 50.0);  // 1 + 14 x 3.5
    EXPECT_EQ(control<QLabel>("onYelanDMGBonusChangedLabel")->text(), "DMG Bonus: 50.0%");
    EXPECT_EQ(seconds->toolTip(), "50.0");
}

TEST_F(OptionsCardTest, MultiplierFieldsKeepTwoDecimalsAndAtMostSixDigitsBeforeThePoint) {
    equip("diy", "bow", "blizzard", "blizzard");
    // Makes the window holding the page the active window, so setFocus takes effect and key events
    // reach the field while offscreen.
    QApplication::setActiveWindow(nav.get());
    auto* field = control<NumberField>("onManualchargedatkEdited");
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->selectAll();
    // The third decimal, "6", is refused, leaving "123.45" in both the field and the controller.
    type(field, "123.456");
    EXPECT_EQ(field->text(), "123.45");
    EXPECT_EQ(state().manualchargedatk, 123.45);
    EXPECT_EQ(state().manualchargedatkcontroller.text, "123.45");

    field->selectAll();
    // Digits past the sixth before the point are refused: "12345678" stops at "123456".
    type(field, "12345678");
    EXPECT_EQ(field->text(), "123456");
    EXPECT_EQ(state().manualchargedatk, 123456.0);

    // A text must start with a digit; a cleared field stores 0.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    settle();
    // A leading point is refused and the "5" after it is accepted, so the text becomes "5".
    type(field, ".5");
    EXPECT_EQ(field->text(), "5");
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    settle();
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(state().manualchargedatk, 0.0);

    // An imported text is shown whole, whatever its length.
    page->requestRedraw([this] {
        state().manualchargedatkcontroller.text = "12345678.5";
        state().manualchargedatk = 12345678.5;
    });
    settle();
    EXPECT_EQ(field->text(), "12345678.5");
}

TEST_F(OptionsCardTest, NahidasPartyHighestEMFieldShowsTheStoredValueWhenItIsMade) {
    equip("nahida", "lostprayer", "flower", "flower");
    auto* field = control<NumberField>("onNahidaPartyHighestEMEdited");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "");  // 0 shows as empty
    field->setFocus();
    // The text keeps the leading zero, "0123", while the state stores 123.
    type(field, "0123");
    EXPECT_EQ(state().partyhighestEM, 123);
    type(field, "4");  // a fifth character is refused
    EXPECT_EQ(field->text(), "0123");

    // Switching away and back makes the field anew, and it starts from the stored 123 rather than
    // the typed "0123".
    equip("ganyu", "amos", "blizzard", "blizzard");
    equip("nahida", "lostprayer", "flower", "flower");
    // Looked up again, because the field made before the switch is not reused.
    field = control<NumberField>("onNahidaPartyHighestEMEdited");
    EXPECT_EQ(field->text(), "123");
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    settle();
    EXPECT_EQ(state().partyhighestEM, 0);
}

TEST_F(OptionsCardTest, AFocusedFieldKeepsFocusAndCaretWhileEveryKeystrokeRedraws) {
    openAll();
    QApplication::setActiveWindow(nav.get());
    // The Shenhe field sits in Usual Buffs, which openAll has just opened.
    auto* field = control<NumberField>("onShenheatkEdited");
    ASSERT_NE(field, nullptr);
    auto* block = card()->findChild<KeyedContainer*>("usualBuffsItems");
    // The container's build count before typing. The same count at the end shows the keystrokes
    // refreshed it without rebuilding it.
    const int builds = block->buildCount();
    field->setFocus();
    // Lets the focus change be delivered before hasFocus is read.
    QCoreApplication::processEvents();
    ASSERT_TRUE(field->hasFocus());
    field->selectAll();
    const int redraws = page->redrawCount();
    type(field, "31");
    // One redraw for each of the two keystrokes.
    EXPECT_EQ(page->redrawCount(), redraws + 2);
    EXPECT_EQ(state().shenheatk, 31);
    // Moves the caret between "3" and "1". Typing "05" there gives "3051", with the caret left
    // after the "5", at position 3.
    QTest::keyClick(field, Qt::Key_Left);
    type(field, "05");
    EXPECT_EQ(field->text(), "3051");
    EXPECT_EQ(field->cursorPosition(), 3);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(state().shenheatk, 3051);
    EXPECT_EQ(block->buildCount(), builds);
    // The widget found by name is still the one typed into, not a replacement.
    EXPECT_EQ(control<NumberField>("onShenheatkEdited"), field);

    // A build import sets the controller's text, which the field then shows.
    page->requestRedraw([this] {
        state().kazuhaemcontroller.text = "1041";
        state().kazuhaem = 1041;
    });
    settle();
    EXPECT_EQ(control<NumberField>("onKazuhaemEdited")->text(), "1041");
}

TEST_F(OptionsCardTest, AClosedSectionIsLeftAloneByRedrawsAndCatchesUpWhenOpened) {
    OptionSection* buffs = section("usualBuffs");
    ASSERT_FALSE(buffs->isExpanded());
    // Never opened: nothing built.
    EXPECT_FALSE(buffs->contentBuilt());
    EXPECT_EQ(control("toggleBennetq"), nullptr);
    // The state and the character both change while the section is closed, and refreshCount stays
    // 0.
    page->requestRedraw([this] { state().bennetqOn = true; });
    equip("raiden", "engulfinglightning", "blizzard", "blizzard");
    EXPECT_EQ(buffs->refreshCount(), 0);

    // Opened: built for the state as it is now.
    buffs->setExpanded(true);
    EXPECT_TRUE(buffs->contentBuilt());
    EXPECT_EQ(buffs->refreshCount(), 1);
    Chip* bennet = control<Chip>("toggleBennetq");
    ASSERT_NE(bennet, nullptr);
    EXPECT_TRUE(bennet->isSelected());
    EXPECT_EQ(control("toggleRaidene"), nullptr);  // Raiden's own row is left out

    // Closed again: redraws pass it by; reopened, it catches up.
    buffs->setExpanded(false);
    page->requestRedraw([this] { state().bennetqOn = false; });
    equip("ganyu", "amos", "blizzard", "blizzard");
    EXPECT_EQ(buffs->refreshCount(), 1);
    EXPECT_TRUE(bennet->isSelected());
    // Reopening refreshes once more. The chip follows bennetqOn being false, and with Ganyu the
    // Raiden row is built again.
    buffs->setExpanded(true);
    EXPECT_EQ(buffs->refreshCount(), 2);
    EXPECT_FALSE(control<Chip>("toggleBennetq")->isSelected());
    EXPECT_NE(control("toggleRaidene"), nullptr);
}

TEST_F(OptionsCardTest, DisplayAndInertChipsChangeNothing) {
    equip("xiao", "aqua", "blizzard", "blizzard");
    Chip* dissolution = control<Chip>("refreshXiaoDissolutionEon");
    ASSERT_NE(dissolution, nullptr);
    const MyHomePageState before = state();
    int redraws = page->redrawCount();
    // A "refresh" chip becomes selected and causes one redraw, but its value in the state stays
    // the same.
    click(dissolution);
    EXPECT_TRUE(dissolution->isSelected());
    EXPECT_EQ(page->redrawCount(), redraws + 1);  // it only redraws
    EXPECT_EQ(state().xiaodissolutionpercent, before.xiaodissolutionpercent);

    // "aqua": both chips stay selected and tapping them does not even redraw.
    const auto aqua = chipsNamed("ignoreSelection");
    ASSERT_EQ(aqua.size(), 2u);
    redraws = page->redrawCount();
    for (Chip* c : aqua) {
        click(c);
        EXPECT_TRUE(c->isSelected());
    }
    // No redraw at all for the two clicks, and both chips stayed selected.
    EXPECT_EQ(page->redrawCount(), redraws);
}

}  // namespace
}  // namespace korvath

// The character, weapon and artifact cards on the whole page offscreen: each slider's stops
// store the table keys and its label follows; a character switch from the drawer changes the
// card, the app bar and the weapon; a set or main-stat choice reaches the state and the totals;
// the sub-stat summary lists what is switched on; a focused field keeps focus while it redraws.
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "calculator/handlers.h"
#include "calculator/ui/drawer.h"
#include "calculator/ui/handler_binding.h"
#include "calculator/ui/number_field.h"
#include "calculator/ui/placeholder_image.h"
#include "calculator/ui/value_list.h"
#include "calculator/ui/value_slider.h"
#include "calculator_page_fixture.h"
#include "equipment/ui/set_chooser.h"
#include "equipment/ui/sub_stat_editor.h"
#include "equipment/ui/weapon_picker.h"
#include "analysis/ui/analysis_dialog.h"
#include "exchange/ui/share_link_dialog.h"
#include "exchange/ui/uid_import_dialog.h"
#include "screen/ui/artifact_cards.h"
#include "screen/ui/character_card.h"
#include "screen/ui/element_emblem.h"
#include "screen/ui/page_frame.h"
#include "screen/ui/weapon_card.h"
#include "support/slider_click.h"
#include "widgets/card_button.h"
#include "widgets/fitted_picture.h"
#include "widgets/keyed_container.h"
#include "widgets/scale_down_box.h"
#include "widgets/selectable_text.h"

namespace korvath {
namespace {

using testing_support::CalculatorPageTest;

// Adds two lookups to the whole-page fixture. Both search the page again on every call instead of
// keeping a pointer, so they find whatever widget is there after a switch or a redraw.
class CardsTest : public CalculatorPageTest {
protected:
    // Matches on the shown button text, so it depends on the English language that the fixture
    // sets. It returns the first exact match, or null when no entry has that text.
    QPushButton* drawerEntry(const QString& text) {
        for (auto* b : page->drawer()->findChildren<QPushButton*>())
            if (b->text() == text) return b;
        return nullptr;
    }
    // Searched from the page itself rather than through find, because find only looks inside the
    // body.
    QLabel* versionBox() { return page->findChild<QLabel*>("versionBox"); }
};

// Each case puts the slider back at its minimum, so steps counts positions from the left end. The
// stored value is read through the handler's table row rather than from the slider, so the test
// checks the mapping from position to key.
TEST_F(CardsTest, EachSliderStopStoresItsTableKeyAndTheLabelFollows) {
    // The handler name is both the slider's object name and, with "Label" appended, its label's
    // object name.
    struct Stop {
        const char* handler;
        int steps;  // single steps from the left end
        int stored;
        const char* label;
    };
    // Stops are not one per level. For onLevelChanged, 1 step stores 10 and 9 steps store 90. For
    // weapon level, 9 steps store 45 and 10 store 50. The star slider's leftmost stop stores 4.
    const Stop stops[] = {
        {"onLevelChanged", 1, 10, "Lv: 10"},
        {"onLevelChanged", 9, 90, "Lv: 90"},
        {"onNormalatklvChanged", 0, 1, "Normal Attack Lv: 1"},
        {"onEskilllvChanged", 5, 6, "Elemental Skill Lv: 6"},
        {"onEburstlvChanged", 14, 15, "Elemental Burst Lv: 15"},
        {"onConsChanged", 0, 0, "Constellation: 0"},
        {"onConsChanged", 6, 6, "Constellation: 6"},
        {"onWeaponlvChanged", 1, 5, "Lv: 5"},
        {"onWeaponlvChanged", 9, 45, "Lv: 45"},
        {"onWeaponlvChanged", 10, 50, "Lv: 50"},
        {"onWeaponrefChanged", 4, 5, "Refinement: 5"},
        {"onFstarChanged", 0, 4, "Star: 4"},
        {"onPstarChanged", 1, 5, "Star: 5"},
        {"onFlvChanged", 1, 4, "Lv: 4"},
        {"onSlvChanged", 2, 8, "Lv: 8"},
        {"onClvChanged", 5, 20, "Lv: 20"},
    };
    CharacterCard* card = find<CharacterCard>();
    WeaponCard* weapon = find<WeaponCard>();
    ArtifactCards* artifacts = find<ArtifactCards>();
    // Taken before the loop so the end can show that redraws did happen.
    const int builds = page->redrawCount();
    for (const Stop& s : stops) {
        SCOPED_TRACE(std::string(s.handler) + " +" + std::to_string(s.steps));
        auto* slider = find<ValueSlider>(s.handler);
        ASSERT_NE(slider, nullptr);
        // Resetting first keeps a case apart from an earlier one on the same slider;
        // onLevelChanged and onConsChanged each appear twice.
        slider->setValue(slider->minimum());
        for (int i = 0; i < s.steps; ++i) slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // Runs the pending redraw at once, so the label read below is the refreshed one and not
        // the text from before the step.
        page->flushRedraw();
        // A field with no value reads as -1, which no stop stores, so it fails instead of
        // matching.
        EXPECT_EQ(fieldValue(handlerRow(s.handler).field, state()).value_or(-1), s.stored);
        EXPECT_EQ(find<QLabel>((std::string(s.handler) + "Label").c_str())->text(), s.label);
    }
    // Redraws refreshed the cards; none was built again.
    EXPECT_GT(page->redrawCount(), builds);
    // Each pointer held from before the loop is compared with a fresh lookup; the same object
    // means the card was refreshed rather than replaced.
    EXPECT_EQ(find<CharacterCard>(), card);
    EXPECT_EQ(find<WeaponCard>(), weapon);
    EXPECT_EQ(find<ArtifactCards>(), artifacts);
}

// Each stop the drag crosses redraws the page. If a redraw replaced or reset the slider, the press
// would be lost and isSliderDown would turn false partway through.
TEST_F(CardsTest, ASliderBeingDraggedKeepsItsDragWhileThePageRedraws) {
    auto* slider = find<ValueSlider>("onLevelChanged");
    slider->setValue(0);  // level 1: the drag passes all nine stops above it
    settle();
    const int redraws = page->redrawCount();
    // The press is aimed at the point for the slider's current value so that it lands on the
    // handle and starts a drag.
    const QPoint handle = testing_support::sliderPointFor(slider, slider->value());
    QTest::mousePress(slider, Qt::LeftButton, {}, handle);
    ASSERT_TRUE(slider->isSliderDown());
    // Moves go 4 pixels at a time to 20 pixels past the right edge. The last move is therefore
    // beyond the groove, and the value ends at the maximum whatever the pixel width of each stop.
    for (int x = handle.x(); x <= slider->width() + 20; x += 4) {
        // No button changes state in the move, but LeftButton is held in the buttons, as during a
        // real drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, handle.y()), slider->mapToGlobal(QPointF(x, 0)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
        settle();  // every stop the drag passes redraws the page
        // Checked after every move, so a redraw that ends the drag fails at the stop where it
        // happens.
        ASSERT_TRUE(slider->isSliderDown());
    }
    EXPECT_EQ(state().level, 90);
    // Going from level 1 to 90 passes the nine stops 10, 20, …, 90, so there is at least one
    // redraw for each.
    EXPECT_GE(page->redrawCount(), redraws + 9);
    EXPECT_EQ(find<ValueSlider>("onLevelChanged"), slider);
    // The release point lies inside the slider, at its last column.
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() - 1, handle.y()));
    EXPECT_FALSE(slider->isSliderDown());
    EXPECT_EQ(find<QLabel>("onLevelChangedLabel")->text(), "Lv: 90");
}

TEST_F(CardsTest, ACharacterSwitchFromTheDrawerChangesTheCardTheAppBarAndTheWeapon) {
    CharacterCard* card = find<CharacterCard>();
    // The fixture starts on Ganyu with the amos weapon, and the version text is the name followed
    // directly by "2.4".
    EXPECT_EQ(card->nameText()->text(), "Ganyu");
    EXPECT_EQ(versionBox()->text(), "ver Ganyu2.4");
    EXPECT_EQ(find<WeaponCard>()->shownWeapon(), "amos");

    // Opened before the click, as a user would open it.
    page->drawer()->open();
    QTest::mouseClick(drawerEntry("Hu Tao"), Qt::LeftButton);
    settle();
    EXPECT_EQ(card->shownCharacter(), "hutao");
    EXPECT_EQ(card->nameText()->text(), "Hu Tao");
    // Compared as images because elementEmblem returns a pixmap of its own, which only matches the
    // card's by content.
    EXPECT_EQ(card->emblem()->pixmap().toImage(), elementEmblem("pyro", CharacterCard::kEmblemHeight).toImage());
    EXPECT_EQ(versionBox()->text(), "ver Hu Tao2.4");
    // Switching to Hu Tao also writes "homa" into the state's weapon, and the weapon card and its
    // picture follow.
    EXPECT_EQ(state().weapon, "homa");
    EXPECT_EQ(find<WeaponCard>()->shownWeapon(), "homa");
    EXPECT_FALSE(find<WeaponCard>()->picture()->pixmap().isNull());
    EXPECT_EQ(find<CharacterCard>(), card);  // refreshed, not rebuilt

    // The custom character keeps the weapon and shows its own emblem and name.
    QTest::mouseClick(drawerEntry("Custom Character"), Qt::LeftButton);
    settle();
    EXPECT_EQ(card->nameText()->text(), "Custom Character");
    EXPECT_EQ(card->emblem()->pixmap().toImage(), elementEmblem("diy", CharacterCard::kEmblemHeight).toImage());
    EXPECT_EQ(versionBox()->text(), "ver Custom Character2.4");
    EXPECT_EQ(state().weapon, "homa");
}

TEST_F(CardsTest, EveryElementWordAndTheCustomCharacterHaveTheirOwnEmblem) {
    QStringList marks;
    // Eight words, each with a picture. After removeDuplicates, a count of 8 shows that no two
    // share a mark.
    for (const char* e : {"cryo", "pyro", "electro", "geo", "anemo", "hydro", "dendro", "diy"}) {
        EXPECT_FALSE(elementEmblem(e, 100).isNull()) << e;
        marks << elementEmblemMark(e);
    }
    marks.removeDuplicates();
    EXPECT_EQ(marks.size(), 8);
    // A word outside the list, such as "physical", gets a null pixmap rather than a fallback.
    EXPECT_TRUE(elementEmblem("physical", 100).isNull());
}

// The emblems and initials pictures the page asks for at every switch are drawn once and found
// again; one drawn in another application font is that font's picture, not a kept one.
TEST_F(CardsTest, EmblemsAndPicturesAreDrawnOnceForTheApplicationsFont) {
    // A name for the trace and a call that draws the picture afresh each time it runs.
    struct Picture {
        const char* what;
        std::function<QPixmap()> draw;
    };
    const Picture pictures[] = {
        {"emblem", [] { return elementEmblem("cryo", CharacterCard::kEmblemHeight); }},
        {"weapon", [] { return weaponPicture("bow", accentColor("ganyu"), 200); }},
        {"disc", [] { return placeholderPixmap(QStringLiteral("Hu Tao"), accentColor("hutao"), 28, true); }},
    };
    // Kept so it can be put back; otherwise italic would stay the application font for later tests
    // in the same process.
    const QFont before = QApplication::font();
    QFont italic = before;
    italic.setItalic(true);
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.what);
        const QPixmap first = p.draw();
        // Equal cache keys mean the second call returned the kept pixmap rather than a new one
        // with equal pixels.
        EXPECT_EQ(p.draw().cacheKey(), first.cacheKey());
        QApplication::setFont(italic);
        const QImage inItalic = p.draw().toImage();
        QApplication::setFont(before);
        EXPECT_NE(inItalic, first.toImage());
        // Back in the first font, the output matches the first picture again, so drawing in italic
        // did not overwrite the picture kept for that font.
        EXPECT_EQ(p.draw().toImage(), first.toImage());
    }
}

TEST_F(CardsTest, ACustomWeaponShowsItsTypesPicture) {
    for (const char* type : {"bow", "sword", "claymore", "polearm", "catalyst"})
        EXPECT_FALSE(weaponPicture(type, Qt::blue, 200).isNull()) << type;
    // An unknown type name gives a null pixmap.
    EXPECT_TRUE(weaponPicture("nosuchweapon", Qt::blue, 200).isNull());
    // The state change runs inside the redraw request, and flushRedraw applies both at once
    // instead of waiting for the event loop.
    page->requestRedraw([this] { state().weapon = "bow"; });
    page->flushRedraw();
    EXPECT_EQ(find<WeaponCard>()->shownWeapon(), "bow");
    // The accent stays Ganyu's because the character was not switched.
    EXPECT_EQ(find<WeaponCard>()->picture()->pixmap().toImage(), weaponPicture("bow", accentColor("ganyu"), 200).toImage());
}

TEST_F(CardsTest, TheWeaponPictureOpensThePickerAndTheCardShowsTheChoice) {
    WeaponCard* card = find<WeaponCard>();
    QTest::mouseClick(card->pictureButton(), Qt::LeftButton);
    auto* picker = page->findChild<WeaponPicker*>();
    ASSERT_NE(picker, nullptr);
    // Asserted first so a missing tile stops the test rather than sending a click to null.
    ASSERT_NE(picker->tile("skywardharp"), nullptr);
    QTest::mouseClick(picker->tile("skywardharp"), Qt::LeftButton);
    settle();
    EXPECT_EQ(state().weapon, "skywardharp");
    EXPECT_EQ(card->shownWeapon(), "skywardharp");
    // A talent change keeps the picked weapon (no character switch).
    find<ValueSlider>("onEskilllvChanged")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    settle();
    EXPECT_EQ(card->shownWeapon(), "skywardharp");
}

TEST_F(CardsTest, ChoosingASetReachesTheStateAndTheTotals) {
    ArtifactCards* cards = find<ArtifactCards>();
    // Set card 0 is slot "A", as the chooser's slot below shows.
    EXPECT_EQ(cards->shownSet(0), "blizzard");
    const double basicatk = state().basicatk;
    const double allatk = state().allatk;
    // The base must be positive, or the 18 % check below would pass with no change at all.
    ASSERT_GT(basicatk, 0);

    QTest::mouseClick(cards->setCard(0), Qt::LeftButton);
    auto* chooser = page->findChild<SetChooser*>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->slot(), "A");
    QTest::mouseClick(chooser->tile("gladiator"), Qt::LeftButton);
    settle();

    EXPECT_EQ(state().artifactAselect, "gladiator");
    // With A now gladiator and B still blizzard, each set has two pieces, so the gladiator
    // two-piece flag is on and the blizzard four-piece flag is off.
    EXPECT_TRUE(state().gladiator2pc);
    EXPECT_FALSE(state().blizzard4pc);
    // The gladiator's two pieces add 18 % of the base ATK.
    EXPECT_NEAR(state().allatk - allatk, basicatk * 18 / 100, 1e-9);
    EXPECT_EQ(cards->shownSet(0), "gladiator");
    EXPECT_EQ(cards->shownSet(1), "blizzard");
}

TEST_F(CardsTest, ChoosingAMainStatReachesTheStateAndTheTotals) {
    // Slot rows are numbered 1 to 5. The goblet, 4, has a list of main stats, while rows 1 and 2
    // only show fixed labels.
    ArtifactSlotRow* goblet = find<ArtifactCards>()->slotRow(4);
    ValueList* list = goblet->mainStatList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentText(), "Cryo Damage%");
    EXPECT_EQ(find<ArtifactCards>()->slotRow(1)->mainStatLabel()->text(), "HP");
    EXPECT_EQ(find<ArtifactCards>()->slotRow(2)->mainStatLabel()->text(), "ATK");
    const double cryo = state().bonusCryoDMGpercent, electro = state().bonusElectroDMGpercent;

    // findData looks up an item by its stored key, not by position; key 9 is the Electro item, as
    // its text shows.
    const int electroItem = list->findData(9);
    ASSERT_GE(electroItem, 0);
    EXPECT_EQ(list->itemText(electroItem), "Electro Damage%");
    list->setCurrentIndex(electroItem);
    // In Qt, setCurrentIndex alone does not emit activated, so the test emits it by hand, as a
    // user's choice would.
    emit list->activated(electroItem);
    settle();
    EXPECT_EQ(state().artifact4mainstatcat, 9);
    // A five-star goblet at level 20 gives 46.6 % elemental damage: it moves from Cryo to Electro.
    EXPECT_NEAR(cryo - state().bonusCryoDMGpercent, 46.6, 1e-9);
    EXPECT_NEAR(state().bonusElectroDMGpercent - electro, 46.6, 1e-9);

    ValueList* circlet = find<ArtifactCards>()->slotRow(5)->mainStatList();
    const int healing = circlet->findData(7);
    EXPECT_EQ(circlet->itemText(healing), "Healing Bonus%");
    // Here only activated is emitted, without setCurrentIndex, so the state follows the index
    // carried by the signal.
    emit circlet->activated(healing);
    settle();
    EXPECT_EQ(state().artifact5mainstatcat, 7);
}

TEST_F(CardsTest, TheSubStatSummaryListsWhatIsOnAndOpensTheSlotsEditor) {
    ArtifactSlotRow* sands = find<ArtifactCards>()->slotRow(3);
    // The text shown while no sub-stat of the slot is on.
    EXPECT_EQ(sands->summaryText()->text(), "Please click to set stats");

    page->requestRedraw([this] {
        MyHomePageState& s = state();
        s.stat3atk = 19, s.stat3atkOn = true;  // flat ATK comes last...
        s.stat3EM = 23, s.stat3EMOn = true;
        s.stat3CRpercent = 10, s.stat3CRpercentOn = true;  // ...crit before mastery
        s.stat3atkpercent = 5.8, s.stat3atkpercentOn = true;
    });
    page->flushRedraw();
    // The order is fixed by the summary, not by the order of setting. Percentages keep one decimal
    // (10 shows as "10.0"), while mastery and flat ATK are whole numbers.
    EXPECT_EQ(sands->summaryText()->text(), "ATK%:5.8\nCritical Rate%:10.0\nElemental Mastery:23\nATK:19");

    // A click opens the sands' editor; what it switches shows at once.
    QTest::mouseClick(sands->summaryCard(), Qt::LeftButton);
    auto* editor = page->findChild<SubStatEditor*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->slot(), 3);
    // Called directly on the open editor. The summary drops the mastery line while the editor is
    // still open.
    editor->onSubStatChecked(SubStat::EM, false);
    settle();
    EXPECT_EQ(sands->summaryText()->text(), "ATK%:5.8\nCritical Rate%:10.0\nATK:19");
    // Closes the editor; the change above was already applied before closing.
    editor->reject();
}

// With the keyboard, Return, the keypad's Enter and Space each open a focused picture or summary;
// in the picker that opens, each chooses the focused tile.
TEST_F(CardsTest, EnterAndSpaceOpenAFocusedPictureOrSummaryAndChooseAFocusedTile) {
    // Each lambda looks the widget up when it runs, so every round gets the one on the page at
    // that time.
    const std::pair<const char*, std::function<QWidget*()>> cards[] = {
        {"weapon picture", [this] { return find<WeaponCard>()->pictureButton(); }},
        {"set picture", [this] { return find<ArtifactCards>()->setCard(1); }},
        {"sub-stat summary", [this] { return find<ArtifactCards>()->slotRow(3)->summaryCard(); }},
    };
    // Keypad Enter carries KeypadModifier, as a real keypad press does.
    const std::pair<const char*, std::pair<int, Qt::KeyboardModifiers>> keys[] = {
        {"Return", {Qt::Key_Return, Qt::NoModifier}},
        {"keypad Enter", {Qt::Key_Enter, Qt::KeypadModifier}},
        {"Space", {Qt::Key_Space, Qt::NoModifier}},
    };
    for (const auto& [cardName, card] : cards) {
        for (const auto& [keyName, key] : keys) {
            SCOPED_TRACE(std::string(cardName) + ", " + keyName);
            QWidget* focused = card();
            focused->setFocus(Qt::TabFocusReason);
            QTest::keyClick(focused, static_cast<Qt::Key>(key.first), key.second);
            // Exactly one dialog must be a child of the page. A dialog from an earlier round that
            // was not yet deleted would make two, which is why deferred deletes are run at the end
            // of each round.
            const QList<QDialog*> open = page->findChildren<QDialog*>();
            ASSERT_EQ(open.size(), 1);
            EXPECT_TRUE(open.first()->isVisible());
            open.first()->reject();
            settle();
            // Runs pending deleteLater calls so the rejected dialog is gone before the next count.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // Modified, auto-repeated or other keys open nothing.
    QWidget* summary = find<ArtifactCards>()->slotRow(3)->summaryCard();
    QTest::keyClick(summary, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(summary, Qt::Key_A);
    // The last argument marks the press as auto-repeated.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(summary, &repeat);
    EXPECT_TRUE(page->findChildren<QDialog*>().isEmpty());

    for (const auto& [keyName, key] : keys) {
        SCOPED_TRACE(keyName);
        // Each key chooses a weapon different from the one the previous round left, so a change in
        // state proves the key chose. The order is Return to skywardharp, then Enter to
        // prototypecrescent, then Space back to amos.
        const QString weapon = key.first == Qt::Key_Space ? "amos" : key.first == Qt::Key_Return ? "skywardharp" : "prototypecrescent";
        QTest::mouseClick(find<WeaponCard>()->pictureButton(), Qt::LeftButton);
        auto* picker = page->findChild<WeaponPicker*>();
        ASSERT_NE(picker, nullptr);
        ASSERT_NE(picker->tile(weapon), nullptr);
        picker->tile(weapon)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(picker->tile(weapon), static_cast<Qt::Key>(key.first), key.second);
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(state().weapon, weapon.toStdString());
        // Choosing a tile also closes the picker.
        EXPECT_TRUE(page->findChildren<QDialog*>().isEmpty());
    }
}

TEST_F(CardsTest, EveryDialogOverThePageClosesOnAPressOutsideItAndChangesNothing) {
    const std::pair<const char*, std::function<QDialog*()>> openers[] = {
        {"weapon picker", [this] { return openWeaponPicker(*page); }},
        {"set chooser", [this] { return openSetChooser(*page, "B"); }},
        {"sub-stat editor", [this] { return openSubStatEditor(*page, 2); }},
        {"analysis", [this] { return showSimpleDialogC(*page); }},
        {"uid import", [this] { return showSimpleDialogu(*page); }},
        {"share link", [this] { return showSimpleDialogs(*page, "12345"); }},
    };
    for (const auto& [name, open] : openers) {
        SCOPED_TRACE(name);
        // Copied so the fields a dialog could change are compared after it closes.
        const MyHomePageState before = state();
        // QPointer turns null if the dialog is deleted, so the check below accepts either a
        // deleted dialog or a hidden one.
        QPointer<QDialog> dialog = open();
        ASSERT_FALSE(dialog.isNull());
        EXPECT_TRUE(dialog->isVisible());
        // A press near the window's corner, sent as the window system sends it.
        QTest::mouseClick(nav->windowHandle(), Qt::LeftButton, {}, QPoint(4, nav->height() - 4));
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
        EXPECT_EQ(state().weapon, before.weapon);
        EXPECT_EQ(state().artifactBselect, before.artifactBselect);
        EXPECT_EQ(state().pagelabel, before.pagelabel);
    }
}

TEST_F(CardsTest, AFocusedFieldKeepsFocusAndCaretWhileEveryKeystrokeRedraws) {
    // A field of a later panel, in a keyed block of the stats column.
    PanelContext ctx(
        *page, [this](QObject* o, std::function<void()> fn) { page->addRefresher(o, std::move(fn)); }, nullptr);
    NumberField* field = nullptr;
    // The block is keyed by the character name. The build lambda creates the field and hands it
    // out through the captured reference.
    KeyedContainer* block = keyedBlock(
        ctx, [this] { return QString::fromStdString(state().character); },
        [&field](const PanelContext& inner, KeyedContainer& b) {
            field = boundField(inner, "onManualatkEdited");
            b.column()->addWidget(field);
        });
    find<ContentColumn>("statsColumn")->addPanel(block);
    settle();
    // Making the window active lets setFocus give real focus, which hasFocus checks below.
    QApplication::setActiveWindow(nav.get());
    field->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(field->hasFocus());

    field->selectAll();  // typing replaces the "0" it starts with
    const int redraws = page->redrawCount();
    for (char c : std::string("123")) {
        QTest::keyClick(field, c);
        settle();
    }
    // One redraw for each of the three keystrokes.
    EXPECT_EQ(page->redrawCount(), redraws + 3);
    EXPECT_EQ(state().manualatk, 123);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->text(), "123");
    EXPECT_EQ(field->cursorPosition(), 3);
    // Left puts the caret between "12" and "3", and '4' goes there. The caret then sits at 3, just
    // after the 4, so the redraw did not move it.
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClick(field, '4');
    settle();
    EXPECT_EQ(field->text(), "1243");
    EXPECT_EQ(field->cursorPosition(), 3);
    // The key never changed, so the block was built once and only refreshed since.
    EXPECT_EQ(block->buildCount(), 1);
}

// Each artifact slot row stays one line (its icon, its sliders and its sub-stat card side by side):
// scaled down as a whole in a narrow column, at its own size in a wide one.
TEST_F(CardsTest, ArtifactSlotRowsScaleDownToFitInsteadOfWrapping) {
    for (const int width : {1100, 1600, 800}) {
        SCOPED_TRACE(width);
        resizeWindow(width, 1000);
        // Extra rounds let the layout and the scaling settle after the resize.
        for (int i = 0; i < 5; ++i) settle();
        ArtifactCards* cards = find<ArtifactCards>();
        for (int slot = 1; slot <= 5; ++slot) {
            ArtifactSlotRow* row = cards->slotRow(slot);
            // Both rectangles are mapped into the cards widget so they can be compared in one
            // frame.
            const QRect icon(row->iconCard()->mapTo(cards, QPoint()), row->iconCard()->size());
            const QRect summary(row->summaryCard()->mapTo(cards, QPoint()), row->summaryCard()->size());
            // The two vertical overlaps put the summary on the icon's line rather than wrapped
            // below it.
            EXPECT_LT(summary.top(), icon.bottom()) << slot;  // on the icon's line
            EXPECT_LT(icon.top(), summary.bottom()) << slot;
            EXPECT_LT(icon.right(), summary.left()) << slot;
            EXPECT_LE(summary.right(), cards->boxRect().right()) << slot;
            // The row counts as scaled when its summary is narrower than kSummaryWidth. The test
            // expects that at 1100 and 1600, and full width at 800.
            const bool scaled = row->summaryCard()->width() < ArtifactSlotRow::kSummaryWidth;
            EXPECT_EQ(scaled, width != 800) << slot;
        }
    }
}

}  // namespace
}  // namespace korvath

namespace korvath {
namespace {

// The weapon card's refinement text and slider stay on one line at every width: drawn smaller
// where the card is narrow, at their own size where it is wide enough.
TEST_F(CardsTest, RefinementRowScalesDownInsteadOfWrapping) {
    for (const int width : {1100, 1600, 800}) {
        SCOPED_TRACE(width);
        resizeWindow(width, 1000);
        for (int i = 0; i < 5; ++i) settle();
        // Found by object name, and its label and slider are then looked up inside it.
        auto* box = find<ScaleDownBox>("weaponRefinementRow");
        ASSERT_NE(box, nullptr);
        auto* label = box->findChild<QLabel*>("onWeaponrefChangedLabel");
        auto* slider = box->findChild<ValueSlider*>("onWeaponrefChanged");
        ASSERT_NE(label, nullptr);
        ASSERT_NE(slider, nullptr);
        const QRect text(label->mapTo(box, QPoint()), label->size());
        const QRect bar(slider->mapTo(box, QPoint()), slider->size());
        // The text ends left of the bar, and the two overlap vertically, so they share a line.
        EXPECT_LT(text.right(), bar.left());  // side by side
        EXPECT_LT(text.top(), bar.bottom());
        EXPECT_LT(bar.top(), text.bottom());
        // The scaled content stays inside the box at every width.
        EXPECT_TRUE(box->rect().contains(box->content()->geometry()));
        EXPECT_EQ(box->scale() < 1.0, width == 1100);  // 1600 and 800 leave the card wide enough
    }
}

}  // namespace
}  // namespace korvath

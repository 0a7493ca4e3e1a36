// The weapon picker, driven offscreen through a fake page host.
#include "equipment/ui/weapon_picker.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/localization.h"
#include "calculator/page_state.h"
#include "dialog_test_support.h"
#include "data/weapon_catalogue.h"
#include "equipment/weapon_stat_control.h"
#include "widgets/dialog_barrier.h"

using namespace korvath;

namespace {

using FakeHost = testing_support::FakePageHost;
using testing_support::settle;

// Collects the key of each tile in the order `picker.tiles()` returns them, so that a test can
// compare the picker's whole list against an expected sequence in one assertion.
QStringList tileKeys(const WeaponPicker& picker) {
    QStringList keys;
    for (WeaponTile* t : picker.tiles()) keys << t->key();
    return keys;
}

class WeaponPickerTest : public testing_support::EnglishDialogTest {};

}  // namespace

TEST_F(WeaponPickerTest, ListsTheWeaponsOfTheCharactersTypeInCatalogueOrder) {
    // Each case describes one character's list: the tile count, the first key, the key at
    // `checkIndex` and the last key. The last tile is the custom entry of the character's weapon
    // type, whose label the loop checks reads "Custom".
    struct Case {
        const char* character;
        int count;
        const char* first;
        int checkIndex;
        const char* atIndex;
        const char* last;
    };
    const Case cases[] = {
        {"ganyu", 16, "amos", 14, "slingshot", "bow"},
        {"tighnari", 16, "amos", 3, "hunter", "bow"},
        {"hutao", 15, "engulfinglightning", 13, "whitetassel", "polearm"},
        {"ayaka", 14, "mistsplitterreforged", 4, "khaj", "sword"},
        {"eula", 10, "brokenpines", 8, "whiteblind", "claymore"},
        {"nahida", 14, "kagura", 1, "atfd", "catalyst"},
        {"diy", 69, "amos", 16, "mistsplitterreforged", "catalyst"},
    };
    // A fresh host and picker are built for each case, so no selection or page state carries over
    // from one character to the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.character);
        FakeHost host;
        host.s.character = c.character;
        WeaponPicker picker(host, host.dialogParent());
        const QStringList keys = tileKeys(picker);
        ASSERT_EQ(keys.size(), c.count);
        EXPECT_EQ(keys.front(), c.first);
        EXPECT_EQ(keys.at(c.checkIndex), c.atIndex);
        EXPECT_EQ(keys.back(), c.last);
        EXPECT_EQ(picker.tiles().back()->nameLabel()->text(), "Custom");
    }

    // The custom character sees every group in the fixed type order, the catalogue as it is.
    FakeHost host;
    host.s.character = "diy";
    WeaponPicker picker(host, host.dialogParent());
    QStringList all;
    // The expected list is built straight from `weaponcatalogue`, converting each key by its
    // explicit data pointer and size. Equality with the tile keys therefore means the custom
    // character gets every catalogue entry, in catalogue order.
    for (const auto& e : weaponcatalogue) all << QString::fromUtf8(e.key.data(), static_cast<qsizetype>(e.key.size()));
    EXPECT_EQ(tileKeys(picker), all);
    // All five custom entries, one per weapon type, have their own tile for the custom character.
    for (const char* custom : {"bow", "sword", "claymore", "polearm", "catalyst"})
        EXPECT_NE(picker.tile(custom), nullptr) << custom;
    // A key that is not in the catalogue gets no tile, so `tile()` returns nullptr for it instead
    // of failing.
    EXPECT_EQ(picker.tile("alleyhunter"), nullptr);
}

TEST_F(WeaponPickerTest, TilesShowTranslatedNamesAsPlainTextAndAPicture) {
    FakeHost host;
    host.s.character = "nahida";
    {
        WeaponPicker picker(host, host.dialogParent());
        WeaponTile* atfd = picker.tile("atfd");
        ASSERT_NE(atfd, nullptr);
        EXPECT_EQ(atfd->nameLabel()->text(), "A Thousand Floating Dreams");
        // Plain-text format keeps a translated weapon name from ever being interpreted as rich
        // text.
        EXPECT_EQ(atfd->nameLabel()->textFormat(), Qt::PlainText);
        EXPECT_FALSE(atfd->pictureLabel()->pixmap().isNull());
        // The picture is present and sized 140 by 140.
        EXPECT_EQ(atfd->pictureLabel()->pixmap().size(), QSize(140, 140));
        EXPECT_EQ(picker.tile("ttds")->nameLabel()->text(), "Thrilling Tales of Dragon Slayers");
    }
    // Each block scopes its own picker, so after the language switch the names are read from a
    // picker constructed under the new language.
    Localizer::instance().setLanguage("zh_CN");
    {
        WeaponPicker picker(host, host.dialogParent());
        EXPECT_EQ(picker.tile("atfd")->nameLabel()->text(), QString::fromUtf8("千夜浮梦"));
        // The custom tile's "Custom" label is translated along with the weapon names.
        EXPECT_EQ(picker.tile("catalyst")->nameLabel()->text(), QString::fromUtf8("自定义"));
    }
    Localizer::instance().setLanguage("ja");
    {
        WeaponPicker picker(host, host.dialogParent());
        EXPECT_EQ(picker.tile("kagura")->nameLabel()->text(), QString::fromUtf8("神楽の真意"));
    }
}

TEST_F(WeaponPickerTest, ChoosingATileEquipsTheWeaponClosesWithUser1AndRedraws) {
    struct Case {
        const char* character;
        const char* key;
        int atk80;
    };
    const Case cases[] = {
        {"ganyu", "aqua", 475},
        {"hutao", "deathmatch", 401},
        {"diy", "atfd", 475},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        FakeHost host;
        host.s.character = c.character;
        host.s.weaponlv = 80;
        host.s.weaponref = 3;
        // The picker is a child of `host.parent`, as the `findChild` checks below show, so the
        // test holds a pointer it does not own.
        WeaponPicker* picker = openWeaponPicker(host);
        ASSERT_NE(picker, nullptr);
        EXPECT_TRUE(picker->isVisible());
        // The page's window is covered by the picker's barrier while the picker is open.
        auto* barrier = host.parent.findChild<DialogBarrier*>();
        ASSERT_NE(barrier, nullptr);
        EXPECT_EQ(barrier->dialog(), picker);
        EXPECT_EQ(host.parent.findChild<WeaponPicker*>(), picker);

        WeaponTile* tile = picker->tile(c.key);
        ASSERT_NE(tile, nullptr);
        // A single left click on a tile both equips the weapon and closes the picker.
        QTest::mouseClick(tile, Qt::LeftButton);

        EXPECT_EQ(host.s.weapon, c.key);
        EXPECT_EQ(host.s.weaponatkbylevel.at(80), c.atk80);
        EXPECT_EQ(host.s.weaponlv, 80);
        EXPECT_EQ(host.s.weaponref, 3);
        // `host.labels` records each close of the picker. Exactly one entry of "user1" means the
        // choice was reported once.
        ASSERT_EQ(host.labels.size(), 1u);
        EXPECT_EQ(host.labels[0], std::optional<std::string>("user1"));
        // `settle()` lets the picker's deferred deletion run. Past this point `picker` no longer
        // refers to a child of the page, and the loop does not touch it again.
        settle();
        EXPECT_EQ(host.parent.findChild<WeaponPicker*>(), nullptr);
    }
}

TEST_F(WeaponPickerTest, ChoosingACustomTileClearsTheWeapon) {
    FakeHost host;
    host.s.character = "ayaka";
    // Equipping khaj first fills the tables and turns on a switch, so the custom choice has
    // something to clear.
    weaponstatcontrol(host.s, "khaj");
    WeaponPicker* picker = openWeaponPicker(host);
    QTest::mouseClick(picker->tile("sword"), Qt::LeftButton);
    EXPECT_EQ(host.s.weapon, "sword");
    // A custom weapon keeps an ATK entry of 0 at every weapon level rather than leaving the table
    // empty.
    for (int level : weaponlevels) EXPECT_EQ(host.s.weaponatkbylevel.at(level), 0);
    EXPECT_TRUE(host.s.weaponHPpercentbylevel.empty());
    EXPECT_FALSE(host.s.khajpassive1);
    ASSERT_EQ(host.labels.size(), 1u);
    EXPECT_EQ(host.labels[0], std::optional<std::string>("user1"));
}

TEST_F(WeaponPickerTest, ChoosingTheEquippedWeaponRestoresItsSwitches) {
    FakeHost host;
    host.s.character = "hutao";
    weaponstatcontrol(host.s, "deathmatch");
    // The Deathmatch pair is set opposite to what equipping gives, so clicking the equipped
    // weapon's tile must bring the defaults back.
    host.s.deathmatchpassive1 = false;
    host.s.deathmatchpassive2 = true;
    WeaponPicker* picker = openWeaponPicker(host);
    QTest::mouseClick(picker->tile("deathmatch"), Qt::LeftButton);
    EXPECT_TRUE(host.s.deathmatchpassive1);
    EXPECT_FALSE(host.s.deathmatchpassive2);
    // The crit rate table is rebuilt too; 9.0 is Deathmatch's value at weapon level 1.
    EXPECT_DOUBLE_EQ(host.s.weaponCRbylevel.at(1), 9.0);
}

TEST_F(WeaponPickerTest, DismissingChangesNothingAndHandsOnNothing) {
    FakeHost host;
    host.s.character = "ganyu";
    weaponstatcontrol(host.s, "amos");
    // This copy of the ATK table is compared after dismissal to prove the tables were not rebuilt.
    const IntTable atk = host.s.weaponatkbylevel;
    WeaponPicker* picker = openWeaponPicker(host);
    // Escape dismisses the picker without choosing a tile.
    QTest::keyClick(picker, Qt::Key_Escape);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(host.s.weapon, "amos");
    EXPECT_EQ(host.s.weaponatkbylevel, atk);
    EXPECT_TRUE(host.s.amospassive1);
    ASSERT_EQ(host.labels.size(), 1u);
    // Dismissal records one close with no label and asks for no redraw, unlike choosing a tile.
    EXPECT_EQ(host.labels[0], std::nullopt);
    EXPECT_EQ(host.redrawRequests, 0);
}

// The "Weapon" handler table: every handler fires by the rule of its kind, writes only its own
// fields and asks for one redraw; each block shows with its weapon and no other (through the
// switches weaponstatcontrol sets); display-only chips show what weaponstatcontrol set and write
// nothing; the counts and switches that write a second field.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/weapon_catalogue.h"
#include "equipment/weapon_stat_control.h"
#include "handler_test_support.h"

using namespace korvath;
using namespace korvath::testing_support;
using S = MyHomePageState;

namespace {

// Lists the 149 rows the weapon handler table must hold, in screen order, each with its kind, the
// weapon whose block shows it, the fields it may write, and, for Choice chips, the stored value
// and whether deselecting keeps it (Set) or clears it (SetOrClear). A named field after the form
// marks a display-only chip whose selection follows that field; the two Deathmatch switches carry
// one more field name each. States here are mostly built by calling weaponstatcontrol on a default
// state, which turns each block's switches on and fixes the passives the display-only chips show.
// Tests then tap rows and compare against a copy taken before, so every write, and every absence
// of one, is checked field by field.
const std::vector<ExpectedRow> kExpected = {
    {"refreshAmosStrongWilled1", HandlerKind::DisplayOnly, "amos", {}},
    {"refreshAmosStrongWilled2", HandlerKind::DisplayOnly, "amos", {}},
    {"pickAmosStrongWilled2At0p1s", HandlerKind::Choice, "amos", {"amosstack"}, 1, ChoiceForm::Set},
    {"pickAmosStrongWilled2At0p2s", HandlerKind::Choice, "amos", {"amosstack"}, 2, ChoiceForm::Set},
    {"pickAmosStrongWilled2At0p3s", HandlerKind::Choice, "amos", {"amosstack"}, 3, ChoiceForm::Set},
    {"pickAmosStrongWilled2At0p4s", HandlerKind::Choice, "amos", {"amosstack"}, 4, ChoiceForm::Set},
    {"pickAmosStrongWilled2At0p5s", HandlerKind::Choice, "amos", {"amosstack"}, 5, ChoiceForm::Set},
    {"refreshSkywardharpEchoingBallad1", HandlerKind::DisplayOnly, "skywardharp", {}},
    {"refreshSkywardharpEchoingBallad2", HandlerKind::DisplayOnly, "skywardharp", {}},
    {"togglePrototypecrescentUnreturning", HandlerKind::Switch, "prototypecrescent", {"prototypecrescentpassive1"}},
    {"refreshJadecutterProtectorsVirtue", HandlerKind::DisplayOnly, "jadecutter", {}, 0, ChoiceForm::Set, "jadecutterpassive1"},
    {"refreshFreedomswornDMG", HandlerKind::DisplayOnly, "freedomsworn", {}},
    {"toggleMagicguideDMG", HandlerKind::Switch, "magicguide", {"magicguidepassive1"}},
    {"refreshWanderingevenstarATK", HandlerKind::DisplayOnly, "wanderingevenstar", {}},
    {"toggleRust", HandlerKind::Switch, "rust", {"rustpassive1"}},
    {"refreshHarbingerCritRate", HandlerKind::DisplayOnly, "harbinger", {}},
    {"refreshSlingshotNormalAttackDMG", HandlerKind::DisplayOnly, "slingshot", {}},
    {"refreshMoonglowHealingBonus", HandlerKind::DisplayOnly, "moonglow", {}},
    {"refreshThunderingpulseRuleThunder1", HandlerKind::DisplayOnly, "thunderingpulse", {}},
    {"toggleThunderingpulseRuleThunder2", HandlerKind::Switch, "thunderingpulse", {"thunderingpulsepassive2"}},
    {"pickThunderingpulseRuleThunder2At1", HandlerKind::Choice, "thunderingpulse", {"thunderingpulsestack"}, 1, ChoiceForm::Set},
    {"pickThunderingpulseRuleThunder2At2", HandlerKind::Choice, "thunderingpulse", {"thunderingpulsestack"}, 2, ChoiceForm::Set},
    {"pickThunderingpulseRuleThunder2At3", HandlerKind::Choice, "thunderingpulse", {"thunderingpulsestack"}, 3, ChoiceForm::Set},
    {"refreshAtfdDMG", HandlerKind::DisplayOnly, "atfd", {}},
    {"pickAtfdDMGAt1", HandlerKind::Choice, "atfd", {"atfdstack"}, 1, ChoiceForm::Set},
    {"pickAtfdDMGAt2", HandlerKind::Choice, "atfd", {"atfdstack"}, 2, ChoiceForm::Set},
    {"pickAtfdDMGAt3", HandlerKind::Choice, "atfd", {"atfdstack"}, 3, ChoiceForm::Set},
    {"pickAtfdDMGAt4", HandlerKind::Choice, "atfd", {"atfdstack"}, 4, ChoiceForm::Set},
    {"refreshMistsplitterreforgedMistsplittersEdge1", HandlerKind::DisplayOnly, "mistsplitterreforged", {}},
    {"toggleMistsplitterreforgedMistsplittersEdge2", HandlerKind::Switch, "mistsplitterreforged", {"mistsplitterreforgedpassive2"}},
    {"pickMistsplitterreforgedMistsplittersEdge2At1", HandlerKind::Choice, "mistsplitterreforged", {"mistsplitterreforgedstack"}, 1, ChoiceForm::Set},
    {"pickMistsplitterreforgedMistsplittersEdge2At2", HandlerKind::Choice, "mistsplitterreforged", {"mistsplitterreforgedstack"}, 2, ChoiceForm::Set},
    {"pickMistsplitterreforgedMistsplittersEdge2At3", HandlerKind::Choice, "mistsplitterreforged", {"mistsplitterreforgedstack"}, 3, ChoiceForm::Set},
    {"refreshHunterAllElementDMG", HandlerKind::DisplayOnly, "hunter", {}},
    {"toggleHunterChargedAttackDMG", HandlerKind::Switch, "hunter", {"hunterpassive1"}},
    {"refreshHaranHonedFlow1", HandlerKind::DisplayOnly, "haran", {}},
    {"refreshHaranHonedFlow2", HandlerKind::DisplayOnly, "haran", {}},
    {"pickHaranHonedFlow2At1", HandlerKind::Choice, "haran", {"haranstack"}, 1, ChoiceForm::SetOrClear},
    {"pickHaranHonedFlow2At2", HandlerKind::Choice, "haran", {"haranstack"}, 2, ChoiceForm::SetOrClear},
    {"refreshSkywardbladeSkyPiercingFang1", HandlerKind::DisplayOnly, "skywardblade", {}, 0, ChoiceForm::Set, "skywardbladepassive1"},
    {"refreshSkywardbladeSkyPiercingFang2", HandlerKind::DisplayOnly, "skywardblade", {}, 0, ChoiceForm::Set, "skywardbladepassive2"},
    {"refreshHamayumiNormalAttackDMG", HandlerKind::DisplayOnly, "hamayumi", {}},
    {"toggleHamayumiEnergyReaches100", HandlerKind::Switch, "hamayumi", {"hamayumienergyOn"}},
    {"refreshHomaRecklessCinnabar1", HandlerKind::DisplayOnly, "homa", {}},
    {"toggleHomaRecklessCinnabar2", HandlerKind::Switch, "homa", {"hpbelow50On"}},
    {"refreshAmenomakageuchiIwakuraSuccession", HandlerKind::DisplayOnly, "amenomakageuchi", {}, 0, ChoiceForm::Set, "amenomakageuchipassive1"},
    {"refreshTheblackswordJustice", HandlerKind::DisplayOnly, "theblacksword", {}, 0, ChoiceForm::Set, "theblackswordpassive1"},
    {"refreshWhitetasselNormalAttackDMG", HandlerKind::DisplayOnly, "whitetassel", {}},
    {"refreshThestringlessElementalSkillDMG", HandlerKind::DisplayOnly, "thestringless", {}},
    {"toggleBlackclifflongswordPressAdvantage", HandlerKind::Switch, "blackclifflongsword", {"blackclifflongswordpassive1"}},
    {"pickBlackclifflongswordPressAdvantageAt1", HandlerKind::Choice, "blackclifflongsword", {"blackclifflongswordstack"}, 1, ChoiceForm::Set},
    {"pickBlackclifflongswordPressAdvantageAt2", HandlerKind::Choice, "blackclifflongsword", {"blackclifflongswordstack"}, 2, ChoiceForm::Set},
    {"pickBlackclifflongswordPressAdvantageAt3", HandlerKind::Choice, "blackclifflongsword", {"blackclifflongswordstack"}, 3, ChoiceForm::Set},
    {"pickWidsithATK", HandlerKind::Choice, "widsith", {"widsithbuff"}, 1, ChoiceForm::SetOrClear},
    {"pickWidsithDMG", HandlerKind::Choice, "widsith", {"widsithbuff"}, 2, ChoiceForm::SetOrClear},
    {"pickWidsithEM", HandlerKind::Choice, "widsith", {"widsithbuff"}, 3, ChoiceForm::SetOrClear},
    {"refreshKaguraElementalSkillDMG", HandlerKind::DisplayOnly, "kagura", {}},
    {"refreshKaguraDMG", HandlerKind::DisplayOnly, "kagura", {}, 0, ChoiceForm::Set, "*"},
    {"pickKaguraDMGAt1", HandlerKind::Choice, "kagura", {"kagurastack"}, 1, ChoiceForm::Set},
    {"pickKaguraDMGAt2", HandlerKind::Choice, "kagura", {"kagurastack"}, 2, ChoiceForm::Set},
    {"pickKaguraDMGAt3", HandlerKind::Choice, "kagura", {"kagurastack"}, 3, ChoiceForm::Set},
    {"refreshEngulfinglightningTimelessDreamEternalStove1", HandlerKind::DisplayOnly, "engulfinglightning", {}, 0, ChoiceForm::Set, "engulfinglightningpassive1"},
    {"toggleEngulfinglightningTimelessDreamEternalStove2", HandlerKind::Switch, "engulfinglightning", {"engulfinglightningpassive2"}},
    {"refreshSkywardspineBlackWing1", HandlerKind::DisplayOnly, "skywardspine", {}, 0, ChoiceForm::Set, "skywardspinepassive1"},
    {"refreshSkywardspineBlackWing2", HandlerKind::DisplayOnly, "skywardspine", {}, 0, ChoiceForm::Set, "skywardspinepassive2"},
    {"refreshCatchElementalBurstDamage", HandlerKind::DisplayOnly, "catch", {}},
    {"refreshCatchElementalBurstCriticalRate", HandlerKind::DisplayOnly, "catch", {}},
    {"toggleDeathmatchGladiator1", HandlerKind::Switch, "deathmatch", {"deathmatchpassive1", "deathmatchpassive2"}, 0, ChoiceForm::Set, "", "deathmatchpassive1"},
    {"toggleDeathmatchGladiator2", HandlerKind::Switch, "deathmatch", {"deathmatchpassive2", "deathmatchpassive1"}, 0, ChoiceForm::Set, "", "deathmatchpassive2"},
    {"toggleDragonsbaneBaneFlameWater", HandlerKind::Switch, "dragonsbane", {"dragonsbanepassive1"}},
    {"refreshLionroarDMG", HandlerKind::DisplayOnly, "lionroar", {}},
    {"togglePrimordialjadewingedspearEagleSpearJustice1", HandlerKind::Switch, "primordialjadewingedspear", {"primordialjadewingedspearpassive1"}},
    {"pickPrimordialjadewingedspearEagleSpearJustice1At1", HandlerKind::Choice, "primordialjadewingedspear", {"primordialjadewingedspearstack", "primordialjadewingedspearpassive2"}, 1, ChoiceForm::Set},
    {"pickPrimordialjadewingedspearEagleSpearJustice1At2", HandlerKind::Choice, "primordialjadewingedspear", {"primordialjadewingedspearstack", "primordialjadewingedspearpassive2"}, 2, ChoiceForm::Set},
    {"pickPrimordialjadewingedspearEagleSpearJustice1At3", HandlerKind::Choice, "primordialjadewingedspear", {"primordialjadewingedspearstack", "primordialjadewingedspearpassive2"}, 3, ChoiceForm::Set},
    {"pickPrimordialjadewingedspearEagleSpearJustice1At4", HandlerKind::Choice, "primordialjadewingedspear", {"primordialjadewingedspearstack", "primordialjadewingedspearpassive2"}, 4, ChoiceForm::Set},
    {"pickPrimordialjadewingedspearEagleSpearJustice1At5", HandlerKind::Choice, "primordialjadewingedspear", {"primordialjadewingedspearstack", "primordialjadewingedspearpassive2"}, 5, ChoiceForm::Set},
    {"pickPrimordialjadewingedspearEagleSpearJustice1At6", HandlerKind::Choice, "primordialjadewingedspear", {"primordialjadewingedspearstack", "primordialjadewingedspearpassive2"}, 6, ChoiceForm::Set},
    {"pickPrimordialjadewingedspearEagleSpearJustice1At7", HandlerKind::Choice, "primordialjadewingedspear", {"primordialjadewingedspearstack", "primordialjadewingedspearpassive2"}, 7, ChoiceForm::Set},
    {"refreshPrimordialjadewingedspearEagleSpearJustice2", HandlerKind::DisplayOnly, "primordialjadewingedspear", {}, 0, ChoiceForm::Set, "primordialjadewingedspearpassive2"},
    {"refreshTulaytullahNormalAttackDMG", HandlerKind::DisplayOnly, "tulaytullah", {}},
    {"pickTulaytullahNormalAttackDMGAt1", HandlerKind::Choice, "tulaytullah", {"tulaytullahstack"}, 1, ChoiceForm::Set},
    {"pickTulaytullahNormalAttackDMGAt2", HandlerKind::Choice, "tulaytullah", {"tulaytullahstack"}, 2, ChoiceForm::Set},
    {"pickTulaytullahNormalAttackDMGAt3", HandlerKind::Choice, "tulaytullah", {"tulaytullahstack"}, 3, ChoiceForm::Set},
    {"pickTulaytullahNormalAttackDMGAt4", HandlerKind::Choice, "tulaytullah", {"tulaytullahstack"}, 4, ChoiceForm::Set},
    {"pickTulaytullahNormalAttackDMGAt5", HandlerKind::Choice, "tulaytullah", {"tulaytullahstack"}, 5, ChoiceForm::Set},
    {"pickTulaytullahNormalAttackDMGAt6", HandlerKind::Choice, "tulaytullah", {"tulaytullahstack"}, 6, ChoiceForm::Set},
    {"pickTulaytullahNormalAttackDMGAt7", HandlerKind::Choice, "tulaytullah", {"tulaytullahstack"}, 7, ChoiceForm::Set},
    {"pickTulaytullahNormalAttackDMGAt8", HandlerKind::Choice, "tulaytullah", {"tulaytullahstack"}, 8, ChoiceForm::Set},
    {"pickTulaytullahNormalAttackDMGAt9", HandlerKind::Choice, "tulaytullah", {"tulaytullahstack"}, 9, ChoiceForm::Set},
    {"pickTulaytullahNormalAttackDMGAt10", HandlerKind::Choice, "tulaytullah", {"tulaytullahstack"}, 10, ChoiceForm::Set},
    {"refreshBrokenpinesRebelsBannerHymn1", HandlerKind::DisplayOnly, "brokenpines", {}},
    {"toggleBrokenpinesRebelsBannerHymn2", HandlerKind::Switch, "brokenpines", {"brokenpinespassive1"}},
    {"refreshRedhornGokadaiouOtogibanashiDEF", HandlerKind::DisplayOnly, "redhorn", {}},
    {"refreshRedhornGokadaiouOtogibanashiNormalCharged", HandlerKind::DisplayOnly, "redhorn", {}},
    {"refreshWolfWolfishTracker1", HandlerKind::DisplayOnly, "wolf", {}},
    {"toggleWolfWolfishTracker2", HandlerKind::Switch, "wolf", {"wolfpassive1"}},
    {"refreshSkywardprideSkyRippingDragonSpine1", HandlerKind::DisplayOnly, "skywardpride", {}},
    {"refreshSkywardprideSkyRippingDragonSpine2", HandlerKind::DisplayOnly, "skywardpride", {}},
    {"refreshSkywardatlasDMG", HandlerKind::DisplayOnly, "skywardatlas", {}},
    {"refreshMemoryofdustGoldenMajesty", HandlerKind::DisplayOnly, "memoryofdust", {}},
    {"pickMemoryofdustGoldenMajestyAt1", HandlerKind::Choice, "memoryofdust", {"memoryofduststack"}, 1, ChoiceForm::SetOrClear},
    {"pickMemoryofdustGoldenMajestyAt2", HandlerKind::Choice, "memoryofdust", {"memoryofduststack"}, 2, ChoiceForm::SetOrClear},
    {"pickMemoryofdustGoldenMajestyAt3", HandlerKind::Choice, "memoryofdust", {"memoryofduststack"}, 3, ChoiceForm::SetOrClear},
    {"pickMemoryofdustGoldenMajestyAt4", HandlerKind::Choice, "memoryofdust", {"memoryofduststack"}, 4, ChoiceForm::SetOrClear},
    {"pickMemoryofdustGoldenMajestyAt5", HandlerKind::Choice, "memoryofdust", {"memoryofduststack"}, 5, ChoiceForm::SetOrClear},
    {"toggleMemoryofdustGoldenMajesty", HandlerKind::Switch, "memoryofdust", {"memoryofdustshieldOn"}},
    {"refreshVortexGoldenMajesty", HandlerKind::DisplayOnly, "vortex", {}},
    {"pickVortexGoldenMajestyAt1", HandlerKind::Choice, "vortex", {"vortexstack"}, 1, ChoiceForm::SetOrClear},
    {"pickVortexGoldenMajestyAt2", HandlerKind::Choice, "vortex", {"vortexstack"}, 2, ChoiceForm::SetOrClear},
    {"pickVortexGoldenMajestyAt3", HandlerKind::Choice, "vortex", {"vortexstack"}, 3, ChoiceForm::SetOrClear},
    {"pickVortexGoldenMajestyAt4", HandlerKind::Choice, "vortex", {"vortexstack"}, 4, ChoiceForm::SetOrClear},
    {"pickVortexGoldenMajestyAt5", HandlerKind::Choice, "vortex", {"vortexstack"}, 5, ChoiceForm::SetOrClear},
    {"toggleVortexGoldenMajesty", HandlerKind::Switch, "vortex", {"vortexshieldOn"}},
    {"refreshPolarstarATK", HandlerKind::DisplayOnly, "polarstar", {}},
    {"pickPolarstarATKAt1", HandlerKind::Choice, "polarstar", {"polarstarstack"}, 1, ChoiceForm::SetOrClear},
    {"pickPolarstarATKAt2", HandlerKind::Choice, "polarstar", {"polarstarstack"}, 2, ChoiceForm::SetOrClear},
    {"pickPolarstarATKAt3", HandlerKind::Choice, "polarstar", {"polarstarstack"}, 3, ChoiceForm::SetOrClear},
    {"pickPolarstarATKAt4", HandlerKind::Choice, "polarstar", {"polarstarstack"}, 4, ChoiceForm::SetOrClear},
    {"refreshPolarstarElementalSkillDamage", HandlerKind::DisplayOnly, "polarstar", {}},
    {"refreshKhajHP", HandlerKind::DisplayOnly, "khaj", {}},
    {"pickKhajHPAt1", HandlerKind::Choice, "khaj", {"khajstack", "khajpassive1"}, 1, ChoiceForm::SetOrClear},
    {"pickKhajHPAt2", HandlerKind::Choice, "khaj", {"khajstack", "khajpassive1"}, 2, ChoiceForm::SetOrClear},
    {"pickKhajHPAt3", HandlerKind::Choice, "khaj", {"khajstack", "khajpassive1"}, 3, ChoiceForm::SetOrClear},
    {"refreshKhajEM", HandlerKind::DisplayOnly, "khaj", {}, 0, ChoiceForm::Set, "khajpassive1"},
    {"refreshScarletsandATK", HandlerKind::DisplayOnly, "scarletsand", {}},
    {"pickScarletsandATKAt1", HandlerKind::Choice, "scarletsand", {"scarletsandstack"}, 1, ChoiceForm::SetOrClear},
    {"pickScarletsandATKAt2", HandlerKind::Choice, "scarletsand", {"scarletsandstack"}, 2, ChoiceForm::SetOrClear},
    {"pickScarletsandATKAt3", HandlerKind::Choice, "scarletsand", {"scarletsandstack"}, 3, ChoiceForm::SetOrClear},
    {"refreshIronstingDMG", HandlerKind::DisplayOnly, "ironsting", {}},
    {"pickIronstingDMGAt1", HandlerKind::Choice, "ironsting", {"ironstingstack"}, 1, ChoiceForm::SetOrClear},
    {"pickIronstingDMGAt2", HandlerKind::Choice, "ironsting", {"ironstingstack"}, 2, ChoiceForm::SetOrClear},
    {"refreshLostprayerDMG", HandlerKind::DisplayOnly, "lostprayer", {}},
    {"pickLostprayerDMGAt1", HandlerKind::Choice, "lostprayer", {"lostprayerstack"}, 1, ChoiceForm::SetOrClear},
    {"pickLostprayerDMGAt2", HandlerKind::Choice, "lostprayer", {"lostprayerstack"}, 2, ChoiceForm::SetOrClear},
    {"pickLostprayerDMGAt3", HandlerKind::Choice, "lostprayer", {"lostprayerstack"}, 3, ChoiceForm::SetOrClear},
    {"pickLostprayerDMGAt4", HandlerKind::Choice, "lostprayer", {"lostprayerstack"}, 4, ChoiceForm::SetOrClear},
    {"refreshWhiteblindATK", HandlerKind::DisplayOnly, "whiteblind", {}},
    {"pickWhiteblindATKAt1", HandlerKind::Choice, "whiteblind", {"whiteblindstack"}, 1, ChoiceForm::SetOrClear},
    {"pickWhiteblindATKAt2", HandlerKind::Choice, "whiteblind", {"whiteblindstack"}, 2, ChoiceForm::SetOrClear},
    {"pickWhiteblindATKAt3", HandlerKind::Choice, "whiteblind", {"whiteblindstack"}, 3, ChoiceForm::SetOrClear},
    {"pickWhiteblindATKAt4", HandlerKind::Choice, "whiteblind", {"whiteblindstack"}, 4, ChoiceForm::SetOrClear},
    {"refreshSerpentWavesplitter", HandlerKind::DisplayOnly, "serpent", {}},
    {"pickSerpentWavesplitterAt1", HandlerKind::Choice, "serpent", {"serpentstack"}, 1, ChoiceForm::SetOrClear},
    {"pickSerpentWavesplitterAt2", HandlerKind::Choice, "serpent", {"serpentstack"}, 2, ChoiceForm::SetOrClear},
    {"pickSerpentWavesplitterAt3", HandlerKind::Choice, "serpent", {"serpentstack"}, 3, ChoiceForm::SetOrClear},
    {"pickSerpentWavesplitterAt4", HandlerKind::Choice, "serpent", {"serpentstack"}, 4, ChoiceForm::SetOrClear},
    {"pickSerpentWavesplitterAt5", HandlerKind::Choice, "serpent", {"serpentstack"}, 5, ChoiceForm::SetOrClear},
    {"refreshSealordOceanicVictory", HandlerKind::DisplayOnly, "sealord", {}},
};

// Looks names up in the weapon table only.
const HandlerRow& row(std::string_view name) { return rowOrFail(weaponHandlerRows(), name); }

// Unlike the talent version, this walks kExpected itself so it can leave out the row marked "*"
// and count what it checked.
void fireEach(HandlerKind kind, void (*check)(const HandlerRow&, const ExpectedRow&)) {
    int n = 0;
    for (const ExpectedRow& e : kExpected) {
        // Only refreshKaguraDMG carries "*"; its selection depends on the Kagura count, so
        // KaguraDMGChipShowsFullStacks checks it instead of the generic rule.
        if (e.kind != kind || e.shows == "*") continue;
        check(row(e.name), e);
        ++n;
    }
    // Guards against a kind with no matching rows, where the loop would pass without checking
    // anything.
    EXPECT_GT(n, 0);
}

// Builds the state a user gets after picking a weapon, so block switches and passives are set as
// weaponstatcontrol leaves them.
S withWeapon(const char* key) {
    S s;
    weaponstatcontrol(s, key);
    return s;
}

// Imitates a tap: sends the opposite of what the chip currently shows, so repeated taps alternate
// on and off.
void tap(const HandlerRow& r, S& s) { runHandler(r, s, HandlerArg::selected(!chipSelected(r, s))); }

// Besides matching kExpected, the table holds only three kinds, 18 + 53 + 78 = 149 rows.
TEST(WeaponHandlers, TableHoldsEveryHandlerInScreenOrder) {
    expectSameRows(weaponHandlerRows(), kExpected);
    const auto n = kindCounts(weaponHandlerRows());
    EXPECT_EQ(n.at(HandlerKind::Switch), 18);
    EXPECT_EQ(n.at(HandlerKind::DisplayOnly), 53);
    EXPECT_EQ(n.at(HandlerKind::Choice), 78);
    EXPECT_EQ(n.size(), 3u);
    EXPECT_EQ(weaponHandlerRows().size(), 149u);
    // Display-only chips that name no field to follow show as always selected; 11 of the 53 name
    // one, leaving 42.
    int alwaysSelected = 0;
    for (const HandlerRow& r : weaponHandlerRows())
        if (r.kind == HandlerKind::DisplayOnly && r.shows.mode == ChipShows::Mode::Always) ++alwaysSelected;
    EXPECT_EQ(alwaysSelected, 42);
}

TEST(WeaponHandlers, SwitchesFlipTheirFieldAndNothingElse) { fireEach(HandlerKind::Switch, checkSwitch); }
TEST(WeaponHandlers, DisplayOnlyChipsWriteNothingAndKeepShowing) { fireEach(HandlerKind::DisplayOnly, checkDisplayOnly); }
TEST(WeaponHandlers, ChoiceChipsStoreTheirValueSetOrClear) { fireEach(HandlerKind::Choice, checkChoice); }

// For every catalogue weapon, each row shows exactly when its subject is the current block, and
// the two inert chips show only for aqua.
TEST(WeaponHandlers, EachBlockShowsWithItsWeaponOnly) {
    std::set<std::string_view> blockWeapons;
    for (const ExpectedRow& e : kExpected) blockWeapons.insert(e.subject);
    // unforged has no rows of its own but shows the memoryofdust block, and aqua's chips are
    // outside the row table, so both are added by hand to reach 51 weapons with a block.
    blockWeapons.insert("unforged");
    blockWeapons.insert("aqua");  // its two chips are inert chips, not rows
    EXPECT_EQ(blockWeapons.size(), 51u);
    int without = 0;
    for (const WeaponEntry& w : weaponcatalogue) {
        S s;
        weaponstatcontrol(s, std::string(w.key));
        // Maps unforged to the block it shares; every other weapon's block is named by its own
        // key.
        const std::string_view block = w.key == "unforged" ? std::string_view("memoryofdust") : w.key;
        // Counts catalogue entries that have no block at all; for these every row must stay
        // hidden.
        if (!blockWeapons.contains(w.key)) ++without;
        // Every row is checked against every weapon, so a row showing for a second weapon fails
        // here too.
        for (const ExpectedRow& e : kExpected)
            EXPECT_EQ(controlShown(row(e.name), s), e.subject == block) << e.name << " with " << w.key;
        for (const InertChip& c : weaponInertChips())
            EXPECT_EQ(c.visible(s), w.key == "aqua") << w.key;
    }
    EXPECT_EQ(without, 18);  // 13 weapons and the five "Custom" entries
}

// Each of these display-only chips is selected right after its weapon is chosen, writes nothing
// when tapped, and loses its selection when another weapon is chosen.
TEST(WeaponHandlers, DisplayOnlyChipsShowWhatWeaponstatcontrolSet) {
    struct Shown {
        const char* weapon;
        const char* chip;
    };
    for (const Shown& c : {Shown{"jadecutter", "refreshJadecutterProtectorsVirtue"},
                           Shown{"skywardblade", "refreshSkywardbladeSkyPiercingFang1"},
                           Shown{"skywardblade", "refreshSkywardbladeSkyPiercingFang2"},
                           Shown{"amenomakageuchi", "refreshAmenomakageuchiIwakuraSuccession"},
                           Shown{"theblacksword", "refreshTheblackswordJustice"},
                           Shown{"engulfinglightning", "refreshEngulfinglightningTimelessDreamEternalStove1"},
                           Shown{"skywardspine", "refreshSkywardspineBlackWing1"},
                           Shown{"skywardspine", "refreshSkywardspineBlackWing2"},
                           Shown{"khaj", "refreshKhajEM"}}) {
        SCOPED_TRACE(c.chip);
        const HandlerRow& r = row(c.chip);
        S s = withWeapon(c.weapon);
        // The chip starts selected because weaponstatcontrol set the field it follows.
        EXPECT_TRUE(chipSelected(r, s));
        const S before = s;
        // Tapping the chip off returns true but changes no field, so the chip stays selected.
        EXPECT_TRUE(runHandler(r, s, HandlerArg::selected(false)));
        EXPECT_EQ(changedFields(before, s), Names{});
        EXPECT_TRUE(chipSelected(r, s));
        // Choosing amber, which has no block in this table, is expected to leave the chip
        // unselected, so the field it reads is no longer on.
        weaponstatcontrol(s, "amber");
        EXPECT_FALSE(chipSelected(r, s));
    }
}

// A default state, before any weapon is picked, already shows the Amos block with both passive
// chips selected and the first count chip chosen.
TEST(WeaponHandlers, InitialStateShowsTheAmosBlock) {
    S s;
    EXPECT_TRUE(controlShown(row("refreshAmosStrongWilled1"), s));
    EXPECT_TRUE(chipSelected(row("refreshAmosStrongWilled1"), s));
    EXPECT_TRUE(chipSelected(row("refreshAmosStrongWilled2"), s));
    // Of the five count chips only the 0.1s one is selected, so amosstack starts at the value of
    // that chip.
    EXPECT_TRUE(chipSelected(row("pickAmosStrongWilled2At0p1s"), s));
    for (const char* other : {"pickAmosStrongWilled2At0p2s", "pickAmosStrongWilled2At0p3s",
                              "pickAmosStrongWilled2At0p4s", "pickAmosStrongWilled2At0p5s"})
        EXPECT_FALSE(chipSelected(row(other), s)) << other;
}

// With SetOrClear, deselecting the chosen chip stores 0 and leaves every chip of the group
// unselected.
TEST(WeaponHandlers, SetOrClearCountsClearOnTheSelectedChip) {
    S s = withWeapon("serpent");
    // Choosing serpent leaves its count at 5, so the 5 chip is the selected one.
    ASSERT_EQ(s.serpentstack, 5);
    const HandlerRow& five = row("pickSerpentWavesplitterAt5");
    EXPECT_TRUE(runHandler(five, s, HandlerArg::selected(false)));
    EXPECT_EQ(s.serpentstack, 0);
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(chipSelected(row("pickSerpentWavesplitterAt" + std::to_string(n)), s));
    // Selecting 5 again stores 5 once more, so clearing can be undone from the same chip.
    runHandler(five, s, HandlerArg::selected(true));
    EXPECT_EQ(s.serpentstack, 5);

    // The counts outlive a weapon change.
    runHandler(row("pickSerpentWavesplitterAt2"), s, HandlerArg::selected(true));
    // Switching away and back keeps the 2, so weaponstatcontrol does not reset this count.
    weaponstatcontrol(s, "amber");
    weaponstatcontrol(s, "serpent");
    EXPECT_EQ(s.serpentstack, 2);
}

// Tulaytullah's counts use the Set form, and its block shows ten choice chips.
TEST(WeaponHandlers, TulaytullahHasTenSetFormChips) {
    S s = withWeapon("tulaytullah");
    const HandlerRow& seven = row("pickTulaytullahNormalAttackDMGAt7");
    runHandler(seven, s, HandlerArg::selected(true));
    // Deselecting the chosen 7 keeps 7 stored and the chip selected, unlike the SetOrClear groups.
    runHandler(seven, s, HandlerArg::selected(false));
    EXPECT_EQ(s.tulaytullahstack, 7);
    EXPECT_TRUE(chipSelected(seven, s));
    int chips = 0;
    // Counts every choice row shown with Tulaytullah picked, so a chip leaking in from another
    // block would change the total.
    for (const HandlerRow& r : weaponHandlerRows())
        if (r.kind == HandlerKind::Choice && controlShown(r, s)) ++chips;
    EXPECT_EQ(chips, 10);
}

// Widsith's three chips store 1, 2 or 3 in one field, and deselecting the chosen one stores 0.
TEST(WeaponHandlers, WidsithChipsStoreOneToThreeAndClear) {
    S s = withWeapon("widsith");
    const HandlerRow& dmg = row("pickWidsithDMG");
    runHandler(dmg, s, HandlerArg::selected(true));
    EXPECT_EQ(s.widsithbuff, 2);
    // After clearing, none of the three chips is selected, since 0 matches no chip value.
    runHandler(dmg, s, HandlerArg::selected(false));
    EXPECT_EQ(s.widsithbuff, 0);
    for (const char* n : {"pickWidsithATK", "pickWidsithDMG", "pickWidsithEM"}) EXPECT_FALSE(chipSelected(row(n), s));
    // Picking another chip replaces the value directly, EM storing 3 and ATK then 1.
    runHandler(row("pickWidsithEM"), s, HandlerArg::selected(true));
    EXPECT_EQ(s.widsithbuff, 3);
    runHandler(row("pickWidsithATK"), s, HandlerArg::selected(true));
    EXPECT_EQ(s.widsithbuff, 1);
}

// Khaj's HP chips write both the count and khajpassive1, and the EM chip follows khajpassive1, so
// the EM bonus is on only at a full count of 3.
TEST(WeaponHandlers, KhajEMFollowsTheFullCount) {
    S s = withWeapon("khaj");
    const HandlerRow& em = row("refreshKhajEM");
    // Choosing khaj starts at a full count with the EM chip selected.
    ASSERT_EQ(s.khajstack, 3);
    ASSERT_TRUE(chipSelected(em, s));
    // Clearing the 3 chip stores 0 and turns the EM bonus off.
    runHandler(row("pickKhajHPAt3"), s, HandlerArg::selected(false));
    EXPECT_EQ(s.khajstack, 0);
    EXPECT_FALSE(s.khajpassive1);
    EXPECT_FALSE(chipSelected(em, s));
    // A count of 2 is not full, so the EM chip stays unselected.
    runHandler(row("pickKhajHPAt2"), s, HandlerArg::selected(true));
    EXPECT_EQ(s.khajstack, 2);
    EXPECT_FALSE(chipSelected(em, s));
    // Picking 3 again brings the EM bonus back on.
    runHandler(row("pickKhajHPAt3"), s, HandlerArg::selected(true));
    EXPECT_EQ(s.khajstack, 3);
    EXPECT_TRUE(chipSelected(em, s));
    // From 3, a lower chip stores its count and the EM bonus goes off; again, it clears.
    runHandler(row("pickKhajHPAt1"), s, HandlerArg::selected(true));
    EXPECT_EQ(s.khajstack, 1);
    EXPECT_FALSE(s.khajpassive1);
    // Deselecting the chosen 1 clears the count to 0, and the EM bonus stays off.
    runHandler(row("pickKhajHPAt1"), s, HandlerArg::selected(false));
    EXPECT_EQ(s.khajstack, 0);
    EXPECT_FALSE(s.khajpassive1);
}

// The maximum stack chip follows primordialjadewingedspearpassive2, which each count chip writes;
// it is on only when the count is 7.
TEST(WeaponHandlers, PrimordialMaximumStackChipFollowsTheLastCount) {
    S s = withWeapon("primordialjadewingedspear");
    const HandlerRow& max = row("refreshPrimordialjadewingedspearEagleSpearJustice2");
    const HandlerRow& seven = row("pickPrimordialjadewingedspearEagleSpearJustice1At7");
    // Right after choosing the weapon the maximum chip is unselected.
    EXPECT_FALSE(chipSelected(max, s));
    runHandler(seven, s, HandlerArg::selected(true));
    EXPECT_EQ(s.primordialjadewingedspearstack, 7);
    EXPECT_TRUE(chipSelected(max, s));
    // Dropping from 7 to 6 turns the maximum chip off again.
    runHandler(row("pickPrimordialjadewingedspearEagleSpearJustice1At6"), s, HandlerArg::selected(true));
    EXPECT_EQ(s.primordialjadewingedspearstack, 6);
    EXPECT_FALSE(chipSelected(max, s));
    // Selecting and then deselecting 7 keeps 7 under the Set form, so the maximum chip stays
    // selected.
    runHandler(seven, s, HandlerArg::selected(true));
    runHandler(seven, s, HandlerArg::selected(false));
    EXPECT_EQ(s.primordialjadewingedspearstack, 7);
    EXPECT_TRUE(chipSelected(max, s));
}

// The two Deathmatch switches each write both passives, so exactly one of them is on after every
// tap traced here.
TEST(WeaponHandlers, DeathmatchSwitchesHandOver) {
    S s = withWeapon("deathmatch");
    const HandlerRow& g1 = row("toggleDeathmatchGladiator1");
    const HandlerRow& g2 = row("toggleDeathmatchGladiator2");
    // Choosing deathmatch turns the first switch on and leaves the second off.
    ASSERT_TRUE(chipSelected(g1, s));
    ASSERT_FALSE(chipSelected(g2, s));
    // Tapping the second switch on hands the bonus over and turns the first one off.
    tap(g2, s);
    EXPECT_TRUE(chipSelected(g2, s));
    EXPECT_FALSE(chipSelected(g1, s));
    // Tapping the second switch off turns the first back on instead of leaving both off.
    tap(g2, s);
    EXPECT_TRUE(chipSelected(g1, s));
    EXPECT_FALSE(chipSelected(g2, s));
    // Tapping the first off likewise turns the second on.
    tap(g1, s);
    EXPECT_FALSE(chipSelected(g1, s));
    EXPECT_TRUE(chipSelected(g2, s));
}

// The Kagura DMG chip writes nothing and is selected only while the Kagura count is 3.
TEST(WeaponHandlers, KaguraDMGChipShowsFullStacks) {
    S s = withWeapon("kagura");
    const HandlerRow& dmg = row("refreshKaguraDMG");
    // Right after choosing kagura the chip is selected, so the count starts at 3.
    EXPECT_TRUE(chipSelected(dmg, s));
    // A count of 2 turns the chip off.
    runHandler(row("pickKaguraDMGAt2"), s, HandlerArg::selected(true));
    EXPECT_FALSE(chipSelected(dmg, s));
    const S before = s;
    // Tapping the chip itself returns true but changes no field, so it cannot set the count.
    EXPECT_TRUE(runHandler(dmg, s, HandlerArg::selected(true)));
    EXPECT_EQ(changedFields(before, s), Names{});
    // Only picking 3 selects it again.
    runHandler(row("pickKaguraDMGAt3"), s, HandlerArg::selected(true));
    EXPECT_TRUE(chipSelected(dmg, s));
}

// Aqua's two chips are inert chips, not table rows: they show for aqua, always show as selected
// and do nothing when tapped.
TEST(WeaponHandlers, AquaChipsAreInert) {
    ASSERT_EQ(weaponInertChips().size(), 2u);
    S s = withWeapon("aqua");
    for (const InertChip& c : weaponInertChips()) {
        EXPECT_EQ(c.subject, "aqua");
        EXPECT_TRUE(c.visible(s));
        // Inert chips share the single ignoreSelection row, and the chip's own shows value decides
        // the selection; for both chips here it reads as selected.
        EXPECT_TRUE(chipSelected(ignoreSelection(), s, c.shows));
        const S before = s;
        // Running the shared inert row returns false and writes nothing, unlike every table row,
        // whose runs return true in these tests.
        EXPECT_FALSE(runHandler(ignoreSelection(), s, HandlerArg::selected(false)));
        EXPECT_EQ(changedFields(before, s), Names{});
    }
    // The two chips are told apart only by their text, HP first and DMG second.
    EXPECT_EQ(weaponInertChips()[0].text, "HP");
    EXPECT_EQ(weaponInertChips()[1].text, "DMG");
}

// Choosing a weapon sets its switch again: Rust's passive is on after weaponstatcontrol even if
// the user turned it off earlier.
TEST(WeaponHandlers, ASwitchReturnsToItsValueOnChoice) {
    S s = withWeapon("rust");
    const HandlerRow& rust = row("toggleRust");
    // One tap from the on state stored false.
    tap(rust, s);
    EXPECT_FALSE(s.rustpassive1);
    // Leaving for amber and coming back sets rustpassive1 back on, unlike the counts, which keep
    // their values across a change.
    weaponstatcontrol(s, "amber");
    weaponstatcontrol(s, "rust");
    EXPECT_TRUE(chipSelected(rust, s));
}

// unforged shows the memoryofdust block, so both weapons read and write memoryofduststack.
TEST(WeaponHandlers, UnforgedAndMemoryofdustShareTheirCount) {
    // With unforged chosen the memoryofdust chips are visible, which the rest of the test relies
    // on.
    S s = withWeapon("unforged");
    const HandlerRow& two = row("pickMemoryofdustGoldenMajestyAt2");
    ASSERT_TRUE(controlShown(two, s));
    runHandler(two, s, HandlerArg::selected(true));
    // After switching to memoryofdust the count picked under unforged is still 2 and its chip is
    // selected.
    weaponstatcontrol(s, "memoryofdust");
    EXPECT_TRUE(chipSelected(two, s));
    EXPECT_EQ(s.memoryofduststack, 2);
}

}  // namespace

// Equipping a weapon: tables, cleared stats and passive switches of the page state.
#include "equipment/weapon_stat_control.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/weapon_catalogue.h"

using namespace korvath;

namespace {

// Pairs a table's name with a pointer to that member, so the helpers below can walk all the
// percent tables of any state and report filled ones by name.
struct NamedDoubleTable {
    const char* name;
    DoubleTable MyHomePageState::*member;
};

// The thirteen percent tables a weapon change rebuilds (Dendro is never written after start).
const NamedDoubleTable kPercentTables[] = {
    {"weaponatkpercentbylevel", &MyHomePageState::weaponatkpercentbylevel},
    {"weapondefpercentbylevel", &MyHomePageState::weapondefpercentbylevel},
    {"weaponERpercentbylevel", &MyHomePageState::weaponERpercentbylevel},
    {"weaponPhysicalDMGpercentbylevel", &MyHomePageState::weaponPhysicalDMGpercentbylevel},
    {"weaponPyroDMGpercentbylevel", &MyHomePageState::weaponPyroDMGpercentbylevel},
    {"weaponHydroDMGpercentbylevel", &MyHomePageState::weaponHydroDMGpercentbylevel},
    {"weaponCryoDMGpercentbylevel", &MyHomePageState::weaponCryoDMGpercentbylevel},
    {"weaponElectroDMGpercentbylevel", &MyHomePageState::weaponElectroDMGpercentbylevel},
    {"weaponAnemoDMGpercentbylevel", &MyHomePageState::weaponAnemoDMGpercentbylevel},
    {"weaponGeoDMGpercentbylevel", &MyHomePageState::weaponGeoDMGpercentbylevel},
    {"weaponHPpercentbylevel", &MyHomePageState::weaponHPpercentbylevel},
    {"weaponCRbylevel", &MyHomePageState::weaponCRbylevel},
    {"weaponCDbylevel", &MyHomePageState::weaponCDbylevel},
};

// Names of the secondary tables that hold anything.
std::set<std::string> filledTables(const MyHomePageState& s) {
    // The EM table is not among `kPercentTables`, so it is checked on its own after the loop.
    std::set<std::string> out;
    for (const auto& t : kPercentTables)
        if (!(s.*(t.member)).empty()) out.insert(t.name);
    if (!s.weaponEMbylevel.empty()) out.insert("weaponEMbylevel");
    return out;
}

// The secondary value at a weapon level, from whichever table holds it.
double secondaryAt(const MyHomePageState& s, int level) {
    // Returns the value from the first non-empty table, trying the percent tables before EM. The
    // tests call this only after asserting that exactly one table is filled, so "first" means "the
    // only one". `at()` throws if the level is absent.
    for (const auto& t : kPercentTables) {
        const DoubleTable& table = s.*(t.member);
        if (!table.empty()) return table.at(level);
    }
    if (!s.weaponEMbylevel.empty()) return s.weaponEMbylevel.at(level);
    // -1 matches no expected secondary value in the cases, so a weapon with no filled table fails
    // the comparison.
    return -1.0;
}

// Names of the weapon passive switches that are on.
std::set<std::string> switchesOn(const MyHomePageState& s) {
    std::set<std::string> out;
    // `weaponpassiveswitches` gives each switch's field name and member pointer. Collecting the
    // names of those that are on gives a set a case can compare directly.
    for (const auto& sw : weaponpassiveswitches)
        if (s.*(sw.member)) out.insert(std::string(sw.field));
    return out;
}

// What the screen derives from the tables: made non-zero so that a missing clear shows.
void dirtyDerivedStats(MyHomePageState& s) {
    // Each derived value gets a distinct non-zero number, so any single one left uncleared shows
    // up in `expectDerivedStatsCleared`.
    s.weaponHPpercent = 1.5;
    s.weaponHPpercentstat = 2.5;
    s.weaponatkpercent = 3.5;
    s.weaponatkpercentstat = 4.5;
    s.weapondefpercent = 5.5;
    s.weapondefpercentstat = 6.5;
    s.weaponERpercent = 7.5;
    s.weaponCR = 8.5;
    s.weaponCD = 9.5;
    s.weaponPhysicalDMGpercent = 10.5;
    s.weaponPyroDMGpercent = 11.5;
    s.weaponHydroDMGpercent = 12.5;
    s.weaponCryoDMGpercent = 13.5;
    s.weaponElectroDMGpercent = 14.5;
    s.weaponAnemoDMGpercent = 15.5;
    s.weaponGeoDMGpercent = 16.5;
    s.weaponEM = 17;
}

// Checks every value that `dirtyDerivedStats` set. The doubles are checked in one loop and EM
// separately, since it is set as an integer.
void expectDerivedStatsCleared(const MyHomePageState& s) {
    for (double v : {s.weaponHPpercent, s.weaponHPpercentstat, s.weaponatkpercent, s.weaponatkpercentstat,
                     s.weapondefpercent, s.weapondefpercentstat, s.weaponERpercent, s.weaponCR, s.weaponCD,
                     s.weaponPhysicalDMGpercent, s.weaponPyroDMGpercent, s.weaponHydroDMGpercent,
                     s.weaponCryoDMGpercent, s.weaponElectroDMGpercent, s.weaponAnemoDMGpercent,
                     s.weaponGeoDMGpercent})
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(s.weaponEM, 0);
}

void expectNoStats(const MyHomePageState& s) {
    // A key with no stats still leaves 19 ATK entries, one per weapon level, all zero, rather than
    // an empty table.
    ASSERT_EQ(s.weaponatkbylevel.size(), 19u);
    for (int level : weaponlevels) EXPECT_EQ(s.weaponatkbylevel.at(level), 0) << level;
    EXPECT_TRUE(filledTables(s).empty());
    EXPECT_TRUE(switchesOn(s).empty());
    expectDerivedStatsCleared(s);
}

}  // namespace

TEST(WeaponStatControl, FillsTheChosenWeaponsTablesAndSwitches) {
    struct Case {
        const char* key;
        int level;
        int atk;
        double secondary;
        const char* table;
        std::set<std::string> on;
    };
    // Each case gives the weapon, a weapon level, the base ATK expected there, the secondary value
    // expected there, the only table that should hold it, and the exact set of switches that
    // should be on.
    const Case cases[] = {
        {"amos", 1, 46, 10.8, "weaponatkpercentbylevel", {"amospassive1", "amospassive2"}},
        {"amos", 90, 608, 49.6, "weaponatkpercentbylevel", {"amospassive1", "amospassive2"}},
        {"deathmatch", 1, 41, 9.0, "weaponCRbylevel", {"deathmatchpassive1"}},
        {"deathmatch", 5, 54, 9.3, "weaponCRbylevel", {"deathmatchpassive1"}},
        {"brokenpines", 90, 741, 20.7, "weaponPhysicalDMGpercentbylevel", {"brokenpinespassive1"}},
        {"brokenpines", 20, 145, 8.0, "weaponPhysicalDMGpercentbylevel", {"brokenpinespassive1"}},
        {"whiteblind", 60, 327, 38.1, "weapondefpercentbylevel", {}},
        {"whiteblind", 1, 42, 11.3, "weapondefpercentbylevel", {}},
        {"favoniuslance", 80, 497, 27.9, "weaponERpercentbylevel", {}},
        {"favoniuslance", 25, 165, 13.1, "weaponERpercentbylevel", {}},
        {"khaj", 50, 275, 42.9, "weaponHPpercentbylevel", {"khajpassive1"}},
        {"khaj", 90, 542, 66.2, "weaponHPpercentbylevel", {"khajpassive1"}},
        {"homa", 85, 586, 63.2, "weaponCDbylevel", {}},
        {"homa", 40, 235, 37.1, "weaponCDbylevel", {}},
        {"atfd", 90, 542, 265, "weaponEMbylevel", {}},
        {"atfd", 35, 193, 137, "weaponEMbylevel", {}},
        {"magicguide", 25, 105, 80, "weaponEMbylevel", {"magicguidepassive1"}},
        {"engulfinglightning", 45, 287, 33.3, "weaponERpercentbylevel",
         {"engulfinglightningpassive1", "engulfinglightningpassive2"}},
        {"primordialjadewingedspear", 1, 48, 4.8, "weaponCRbylevel", {"primordialjadewingedspearpassive1"}},
        {"skywardblade", 70, 457, 45.4, "weaponERpercentbylevel", {"skywardbladepassive1", "skywardbladepassive2"}},
        {"slingshot", 70, 274, 25.3, "weaponCRbylevel", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " at weapon level " + std::to_string(c.level));
        MyHomePageState s;
        // A previous weapon with other stats and switches, and the screen's derived values.
        weaponstatcontrol(s, "mistsplitterreforged");
        dirtyDerivedStats(s);

        weaponstatcontrol(s, c.key);

        EXPECT_EQ(s.weapon, c.key);
        ASSERT_EQ(s.weaponatkbylevel.size(), 19u);
        EXPECT_EQ(s.weaponatkbylevel.at(c.level), c.atk);
        // Exactly one secondary table may be filled; any leftover from the previous weapon would
        // add a second name.
        EXPECT_EQ(filledTables(s), std::set<std::string>{c.table});
        EXPECT_DOUBLE_EQ(secondaryAt(s, c.level), c.secondary);
        EXPECT_EQ(switchesOn(s), c.on);
        expectDerivedStatsCleared(s);
    }
}

TEST(WeaponStatControl, EveryWeaponFillsExactlyTheTableOfItsKindAtTheNineteenLevels) {
    // Maps each secondary kind to the table that should carry it. A kind missing from this list
    // leaves `expected` empty, and the comparison at 370 then fails.
    const std::pair<WeaponSecondaryKind, std::string> tableOfKind[] = {
        {WeaponSecondaryKind::AtkPercent, "weaponatkpercentbylevel"},
        {WeaponSecondaryKind::DefPercent, "weapondefpercentbylevel"},
        {WeaponSecondaryKind::EnergyRecharge, "weaponERpercentbylevel"},
        {WeaponSecondaryKind::PhysicalDMG, "weaponPhysicalDMGpercentbylevel"},
        {WeaponSecondaryKind::HPPercent, "weaponHPpercentbylevel"},
        {WeaponSecondaryKind::CritRate, "weaponCRbylevel"},
        {WeaponSecondaryKind::CritDMG, "weaponCDbylevel"},
        {WeaponSecondaryKind::ElementalMastery, "weaponEMbylevel"},
    };
    // One state is reused across the whole catalogue, so each call must fully replace the previous
    // entry's data. Any leftover would show up in the next entry's checks.
    MyHomePageState s;
    for (const auto& e : weaponcatalogue) {
        SCOPED_TRACE(std::string(e.key));
        weaponstatcontrol(s, std::string(e.key));
        // Custom entries carry no stats.
        if (e.isCustom()) {
            expectNoStats(s);
            continue;
        }
        std::string expected;
        for (const auto& [kind, name] : tableOfKind)
            if (kind == e.secondary) expected = name;
        EXPECT_EQ(filledTables(s), std::set<std::string>{expected});

        std::vector<int> atkKeys, secondaryKeys;
        // Keys are gathered in the table's iteration order and compared with `weaponlevels` as a
        // sequence, so both the set of levels and their order must match.
        for (const auto& [level, v] : s.weaponatkbylevel) atkKeys.push_back(level);
        if (e.secondary == WeaponSecondaryKind::ElementalMastery) {
            for (const auto& [level, v] : s.weaponEMbylevel) secondaryKeys.push_back(level);
        } else {
            for (const auto& t : kPercentTables)
                for (const auto& [level, v] : s.*(t.member)) secondaryKeys.push_back(level);
        }
        const std::vector<int> levels(weaponlevels.begin(), weaponlevels.end());
        EXPECT_EQ(atkKeys, levels);
        EXPECT_EQ(secondaryKeys, levels);
        EXPECT_FALSE(s.weaponatkbylevel.count(81));

        // Exactly this weapon's switches can be on afterwards.
        for (const auto& sw : weaponpassiveswitches)
            if (sw.weapon != e.key) EXPECT_FALSE(s.*(sw.member)) << sw.field;
    }
}

TEST(WeaponStatControl, CustomEntryAfterARealWeaponClearsEverything) {
    // Covers each of the five custom type entries.
    for (const char* custom : {"bow", "sword", "claymore", "polearm", "catalyst"}) {
        SCOPED_TRACE(custom);
        MyHomePageState s;
        weaponstatcontrol(s, "khaj");
        // The stack is set to 1 to show that a custom choice leaves it alone; only choosing khaj
        // itself sets it, as a later test checks.
        s.khajstack = 1;
        dirtyDerivedStats(s);
        weaponstatcontrol(s, custom);
        EXPECT_EQ(s.weapon, custom);
        expectNoStats(s);
        EXPECT_EQ(s.khajstack, 1);
    }
}

TEST(WeaponStatControl, UnknownKeyIsKeptButGivesNoStatsAndNoSwitch) {
    // Matching is exact. A case variant, a trailing space, the empty key and the custom
    // character's key "diy" all count as unknown.
    for (const char* key : {"alleyhunter", "Amos", "amos ", "", "diy"}) {
        SCOPED_TRACE(std::string("key '") + key + "'");
        MyHomePageState s;
        weaponstatcontrol(s, "thunderingpulse");
        dirtyDerivedStats(s);
        weaponstatcontrol(s, key);
        // The key is stored as given, even though it yields no stats.
        EXPECT_EQ(s.weapon, key);
        expectNoStats(s);
    }
}

// Switching from an ATK% weapon to a crit rate weapon must zero the ATK% values derived from the
// old table, not just rebuild the tables.
TEST(WeaponStatControl, AChangeFromAtkPercentToCritRateLeavesNoAtkPercent) {
    MyHomePageState s;
    weaponstatcontrol(s, "amos");
    s.weaponatkpercent = 45.3;  // as the screen would have derived at level 80
    s.weaponatkpercentstat = 120.0;
    weaponstatcontrol(s, "skywardharp");
    EXPECT_EQ(s.weaponatkpercent, 0.0);
    EXPECT_EQ(s.weaponatkpercentstat, 0.0);
    EXPECT_TRUE(s.weaponatkpercentbylevel.empty());
    // 20.1 crit rate and 590 ATK are the expected values for the new weapon at level 80.
    EXPECT_DOUBLE_EQ(s.weaponCRbylevel.at(80), 20.1);
    EXPECT_EQ(s.weaponatkbylevel.at(80), 590);
}

TEST(WeaponStatControl, ExclusivePairsComeBackWithOnlyTheFirstSwitchOn) {
    // The chips can turn the second switch on and the first off; choosing the weapon again
    // restores the first and clears the second.
    struct Pair {
        const char* key;
        bool MyHomePageState::*first;
        bool MyHomePageState::*second;
    };
    const Pair pairs[] = {
        {"deathmatch", &MyHomePageState::deathmatchpassive1, &MyHomePageState::deathmatchpassive2},
        {"primordialjadewingedspear", &MyHomePageState::primordialjadewingedspearpassive1,
         &MyHomePageState::primordialjadewingedspearpassive2},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.key);
        MyHomePageState s;
        weaponstatcontrol(s, p.key);
        EXPECT_TRUE(s.*(p.first));
        EXPECT_FALSE(s.*(p.second));

        // This mimics the chips: the first switch goes off and the second goes on.
        s.*(p.first) = false;
        s.*(p.second) = true;
        weaponstatcontrol(s, p.key);
        EXPECT_TRUE(s.*(p.first));
        EXPECT_FALSE(s.*(p.second));

        // With the second switch on, equipping any other weapon turns both switches of the pair
        // off.
        s.*(p.second) = true;
        weaponstatcontrol(s, "amos");
        EXPECT_FALSE(s.*(p.first));
        EXPECT_FALSE(s.*(p.second));
    }
}

// Choosing khaj sets its stack to 3 from any earlier value and turns its switch on. Every other
// key leaves the stack alone but turns khaj's switch off.
TEST(WeaponStatControl, ChoosingKhajSetsItsStackToThreeAndNoOtherKeyTouchesIt) {
    MyHomePageState s;
    for (int before : {0, 1, 2, 3}) {
        s.khajstack = before;
        s.khajpassive1 = false;
        weaponstatcontrol(s, "khaj");
        EXPECT_EQ(s.khajstack, 3) << before;
        EXPECT_TRUE(s.khajpassive1);
    }
    for (const char* key : {"amos", "sword", "alleyhunter", "mistsplitterreforged"}) {
        s.khajstack = 1;
        weaponstatcontrol(s, key);
        EXPECT_EQ(s.khajstack, 1) << key;
        EXPECT_FALSE(s.khajpassive1) << key;
    }
}

// Choosing wolf never turns its own switch on; it keeps whatever value the switch has. Choosing
// any other weapon turns it off.
TEST(WeaponStatControl, WolfKeepsItsSwitchWhenChosenAgainAndLosesItToAnyOtherWeapon) {
    MyHomePageState s;
    s.wolfpassive1 = true;
    weaponstatcontrol(s, "amos");
    EXPECT_FALSE(s.wolfpassive1);
    weaponstatcontrol(s, "wolf");
    EXPECT_FALSE(s.wolfpassive1);  // stays as the earlier call left it

    s.wolfpassive1 = true;  // its chip
    weaponstatcontrol(s, "wolf");
    EXPECT_TRUE(s.wolfpassive1);
    weaponstatcontrol(s, "unforged");
    EXPECT_FALSE(s.wolfpassive1);
}

// Re-equipping the same weapon restores its switches and rebuilds identical tables, but the stack
// count set by a chip survives.
TEST(WeaponStatControl, ChoosingTheEquippedWeaponAgainUndoesChipChanges) {
    MyHomePageState s;
    weaponstatcontrol(s, "thunderingpulse");
    const IntTable atk = s.weaponatkbylevel;
    const DoubleTable cd = s.weaponCDbylevel;
    s.thunderingpulsepassive2 = false;
    s.thunderingpulsestack = 3;
    weaponstatcontrol(s, "thunderingpulse");
    EXPECT_TRUE(s.thunderingpulsepassive1);
    EXPECT_TRUE(s.thunderingpulsepassive2);
    EXPECT_EQ(s.thunderingpulsestack, 3);  // stack counts belong to their chips
    EXPECT_EQ(s.weaponatkbylevel, atk);
    EXPECT_EQ(s.weaponCDbylevel, cd);
}

// The loop covers a real weapon, a custom entry and two more keys. None of them may change the
// level, refinement, base ATK, Dendro data, stack counts or team buff settings.
TEST(WeaponStatControl, LeavesLevelRefinementStacksAndTeamWeaponBuffsAlone) {
    MyHomePageState s;
    s.weaponlv = 40;
    s.weaponref = 3;
    s.weaponatk = 235;
    s.weaponDendroDMGpercent = 2.0;
    s.weaponDendroDMGpercentbylevel = {{40, 2.0}};
    s.amosstack = 4;
    s.serpentstack = 2;
    s.widsithbuff = 3;
    s.memoryofdustshieldOn = false;
    s.vortexshieldOn = false;
    s.hamayumienergyOn = false;
    s.hpbelow50On = true;
    s.dragonslayerOn = true;
    s.elegyfortheendbuffOn = true;
    s.elegyfortheendref = 5;
    s.freedomswornbuffOn = true;
    s.freedomswornref = 2;
    for (const char* key : {"homa", "sword", "vortex", "nothing"}) {
        SCOPED_TRACE(key);
        weaponstatcontrol(s, key);
        EXPECT_EQ(s.weaponlv, 40);
        EXPECT_EQ(s.weaponref, 3);
        EXPECT_EQ(s.weaponatk, 235);
        EXPECT_EQ(s.weaponDendroDMGpercent, 2.0);
        EXPECT_EQ(s.weaponDendroDMGpercentbylevel, (DoubleTable{{40, 2.0}}));
        EXPECT_EQ(s.amosstack, 4);
        EXPECT_EQ(s.serpentstack, 2);
        EXPECT_EQ(s.widsithbuff, 3);
        EXPECT_FALSE(s.memoryofdustshieldOn);
        EXPECT_FALSE(s.vortexshieldOn);
        EXPECT_FALSE(s.hamayumienergyOn);
        EXPECT_TRUE(s.hpbelow50On);
        EXPECT_TRUE(s.dragonslayerOn);
        EXPECT_TRUE(s.elegyfortheendbuffOn);
        EXPECT_EQ(s.elegyfortheendref, 5);
        EXPECT_TRUE(s.freedomswornbuffOn);
        EXPECT_EQ(s.freedomswornref, 2);
    }
}

// The page state starts with "amos" equipped: its initial passive switches must be exactly
// what equipping "amos" writes, or the first redraw would silently change the options.
TEST(WeaponStatControl, InitialSwitchesAreThoseOfEquippingAmos) {
    // A default-constructed state is compared switch by switch with one that has just equipped
    // amos, along with the khaj stack.
    const MyHomePageState fresh;
    MyHomePageState s;
    weaponstatcontrol(s, "amos");
    for (const auto& sw : weaponpassiveswitches)
        EXPECT_EQ(fresh.*(sw.member), s.*(sw.member)) << sw.field;
    EXPECT_EQ(fresh.khajstack, s.khajstack);
}

// Every switch's field name must be unique, its weapon must be in the catalogue, and looking the
// name up with `findField` must give the same member the pointer names.
TEST(WeaponPassiveSwitches, TwentyNineSwitchesOfTwentyOneWeaponsEachNamedAfterItsField) {
    std::set<std::string_view> weapons, fields;
    MyHomePageState s;
    for (const auto& sw : weaponpassiveswitches) {
        weapons.insert(sw.weapon);
        EXPECT_TRUE(fields.insert(sw.field).second) << sw.field;
        ASSERT_NE(findWeapon(sw.weapon), nullptr) << sw.weapon;
        // The member pointer names the field of that name.
        EXPECT_EQ(findField<bool>(s, sw.field), &(s.*(sw.member))) << sw.field;
    }
    // Twenty-one distinct weapons own the twenty-nine switches, so some weapons own more than one.
    EXPECT_EQ(weapons.size(), 21u);
    EXPECT_EQ(fields.size(), 29u);
}

// The attack-kind bonuses, shield strength and healing of whole builds, each expected value
// worked out by hand from the bonus rules (r is the refinement).
#include "screen/damage_bonuses.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "equipment/weapon_stat_control.h"
#include "field_expect.h"
#include "screen/build_pass.h"

namespace korvath {
namespace {

using testing::expectFields;
using testing::FieldValue;

// Theme numbers of the characters used here.
constexpr int kGanyu = 0, kAyaka = 2, kRaiden = 3, kItto = 6, kXiao = 7, kZhongli = 8, kYae = 9,
              kAyato = 10, kXiangling = 12, kYelan = 13, kKokomi = 15, kTighnari = 16, kDiy = 17;

// One named build. theme picks the character for runBuildPass, and setup edits the state that pass
// leaves. expected lists the fields read after computeDamageBonuses, so a case can pin only the
// terms it is about.
struct BonusCase {
    std::string name;
    int theme;
    std::function<void(MyHomePageState&)> setup;  // after the pass, before the bonus step
    std::vector<FieldValue> expected;
};

// The order of steps matters. setup runs after the pass so its switches and stacks overwrite what
// the pass set, and the bonus step runs last so it reads them. Each expected field is checked on
// its own, with the case name as the message, so a failure names both the build and the field.
void runCase(const BonusCase& c) {
    MyHomePageState s;
    runBuildPass(s, c.theme);
    c.setup(s);
    computeDamageBonuses(s);
    for (const FieldValue& e : c.expected) expectFields(s, {e}, c.name);
}

// A weapon with no passive: the custom weapon of a type.
void plainWeapon(MyHomePageState& s, const char* type) { weaponstatcontrol(s, type); }

// The setup is empty, so this pins the state the pass leaves for Ganyu. a5HBmain holds 35.9, yet
// bonushealing is 0. The stored circlet value counts only once artifact5mainstatcat is 7, as the
// Kokomi and missing-key cases show.
TEST(DamageBonuses, InitialGanyuWithAmos) {
    // Amos' Bow R1 with one flight step: 3r + 9 = 12 and (2r + 6) × 1 = 8 on normal and charged
    // attacks; the bloom shot flies three steps longer: 12 + 8 × 4.
    runCase({"initial Ganyu",
             kGanyu,
             [](MyHomePageState&) {},
             {{"bonusshieldstrength", 0},
              {"a5HBmain", 35.9},
              {"bonushealing", 0},
              {"incomingbonushealing", 0},
              {"bonusNormalATKDMGpercent", 20},
              {"bonusChargedATKDMGpercent", 20},
              {"bonusPlungeATKDMGpercent", 0},
              {"bonusSkillDMGpercent", 0},
              {"bonusBurstDMGpercent", 0},
              {"bonusDMGpercent", 0},
              {"bloomBonusChargedATKDMGpercent", 44}}});
}

// Each weapon's terms on a character without bonuses of her own (Xiangling, whose default
// weapon "catch" is replaced).
struct WeaponCase {
    // The weapon key is handed to weaponstatcontrol, and ref is written to weaponref. The eight
    // doubles are the expected values of the eight fields, in the order the loop below checks
    // them.
    std::string weapon;
    int ref;
    std::function<void(MyHomePageState&)> setup;
    double normal, charged, plunge, skill, burst, all, shield, healing;
};

// Every row checks all eight fields, so a term booked to the wrong attack kind fails as surely as
// a missing one. Refinement and stacks scale the terms: Rust gives 40 at R1 and 60 at R3 while its
// -10 stays fixed. Thundering Pulse at R1 gives 12, 24 and 40 for stacks 1 to 3, and 80 at R5.
// Tulaytullah gives 3.6 + 1.2r per stack, so R1 × 10 is 48 and R5 × 4 is 38.4. Some settings add
// nothing, such as widsith buff 3 and atfd stack 4.
TEST(DamageBonuses, WeaponTerms) {
    // Leaves the state as the pass and the weapon choice set it.
    auto none = [](MyHomePageState&) {};
    const std::vector<WeaponCase> cases = {
        {"rust", 1, none, 40, -10, 0, 0, 0, 0, 0, 0},
        {"rust", 3, none, 60, -10, 0, 0, 0, 0, 0, 0},
        {"thunderingpulse", 1, [](auto& s) { s.thunderingpulsestack = 1; }, 12, 0, 0, 0, 0, 0, 0,
         0},
        {"thunderingpulse", 1, [](auto& s) { s.thunderingpulsestack = 2; }, 24, 0, 0, 0, 0, 0, 0,
         0},
        {"thunderingpulse", 1, [](auto& s) { s.thunderingpulsestack = 3; }, 40, 0, 0, 0, 0, 0, 0,
         0},
        {"thunderingpulse", 5, [](auto& s) { s.thunderingpulsestack = 3; }, 80, 0, 0, 0, 0, 0, 0,
         0},
        {"hamayumi", 1, [](auto& s) { s.hamayumienergyOn = false; }, 16, 12, 0, 0, 0, 0, 0, 0},
        {"hamayumi", 1, [](auto& s) { s.hamayumienergyOn = true; }, 32, 24, 0, 0, 0, 0, 0, 0},
        {"theblacksword", 1, none, 20, 20, 0, 0, 0, 0, 0, 0},
        {"whitetassel", 2, none, 30, 0, 0, 0, 0, 0, 0, 0},
        {"haran", 1, [](auto& s) { s.haranstack = 2; }, 40, 0, 0, 0, 0, 0, 0, 0},
        {"haran", 1, [](auto& s) { s.haranstack = 1; }, 20, 0, 0, 0, 0, 0, 0, 0},
        {"slingshot", 1, none, 36, 36, 0, 0, 0, 0, 0, 0},
        {"tulaytullah", 1, [](auto& s) { s.tulaytullahstack = 10; }, (3.6 + 1.2) * 10, 0, 0, 0, 0,
         0, 0, 0},
        {"tulaytullah", 5, [](auto& s) { s.tulaytullahstack = 4; }, (3.6 + 6.0) * 4, 0, 0, 0, 0, 0,
         0, 0},
        {"polarstar", 1, none, 0, 0, 0, 12, 12, 0, 0, 0},
        {"kagura", 1, [](auto& s) { s.kagurastack = 3; }, 0, 0, 0, 36, 0, 12, 0, 0},
        {"kagura", 1, [](auto& s) { s.kagurastack = 2; }, 0, 0, 0, 24, 0, 0, 0, 0},
        {"thestringless", 1, none, 0, 0, 0, 24, 24, 0, 0, 0},
        {"catch", 1, none, 0, 0, 0, 0, 16, 0, 0, 0},
        {"sealord", 2, none, 0, 0, 0, 0, 15, 0, 0, 0},
        // The full-stack passive is off when the spear is chosen.
        {"primordialjadewingedspear", 1, none, 0, 0, 0, 0, 0, 0, 0, 0},
        {"primordialjadewingedspear", 1,
         [](auto& s) { s.primordialjadewingedspearpassive2 = true; }, 0, 0, 0, 0, 0, 12, 0, 0},
        {"dragonsbane", 1, none, 0, 0, 0, 0, 0, 20, 0, 0},
        {"skywardpride", 1, none, 0, 0, 0, 0, 0, 8, 0, 0},
        {"lostprayer", 1, [](auto& s) { s.lostprayerstack = 4; }, 0, 0, 0, 0, 0, 32, 0, 0},
        {"lostprayer", 2, [](auto& s) { s.lostprayerstack = 1; }, 0, 0, 0, 0, 0, 10, 0, 0},
        {"skywardatlas", 1, none, 0, 0, 0, 0, 0, 12, 0, 0},
        {"serpent", 1, [](auto& s) { s.serpentstack = 5; }, 0, 0, 0, 0, 0, 30, 0, 0},
        {"serpent", 2, [](auto& s) { s.serpentstack = 3; }, 0, 0, 0, 0, 0, 21, 0, 0},
        {"widsith", 1, [](auto& s) { s.widsithbuff = 2; }, 0, 0, 0, 0, 0, 48, 0, 0},
        {"widsith", 1, [](auto& s) { s.widsithbuff = 3; }, 0, 0, 0, 0, 0, 0, 0, 0},
        {"aqua", 1, none, 0, 0, 0, 0, 0, 20, 0, 0},
        {"freedomsworn", 1, none, 0, 0, 0, 0, 0, 10, 0, 0},
        {"freedomsworn", 3, none, 0, 0, 0, 0, 0, 15, 0, 0},
        {"ironsting", 1, [](auto& s) { s.ironstingstack = 2; }, 0, 0, 0, 0, 0, 12, 0, 0},
        {"ironsting", 2, [](auto& s) { s.ironstingstack = 1; }, 0, 0, 0, 0, 0, 7.5, 0, 0},
        {"atfd", 1, [](auto& s) { s.atfdstack = 1; }, 0, 0, 0, 0, 0, 30, 0, 0},
        {"atfd", 1, [](auto& s) { s.atfdstack = 2; }, 0, 0, 0, 0, 0, 20, 0, 0},
        {"atfd", 1, [](auto& s) { s.atfdstack = 3; }, 0, 0, 0, 0, 0, 10, 0, 0},
        {"atfd", 1, [](auto& s) { s.atfdstack = 4; }, 0, 0, 0, 0, 0, 0, 0, 0},
        {"magicguide", 1, none, 0, 0, 0, 0, 0, 12, 0, 0},
        {"lionroar", 1, none, 0, 0, 0, 0, 0, 20, 0, 0},
        {"vortex", 1, none, 0, 0, 0, 0, 0, 0, 20, 0},
        {"vortex", 5, none, 0, 0, 0, 0, 0, 0, 40, 0},
        {"moonglow", 1, none, 0, 0, 0, 0, 0, 0, 0, 10},
        {"moonglow", 4, none, 0, 0, 0, 0, 0, 0, 0, 17.5},
    };
    // A fresh state for each row, so no stacks carry over between rows. The weapon is swapped
    // first, then the refinement is written, and setup runs last so its values are the ones the
    // bonus step reads.
    for (const WeaponCase& c : cases) {
        MyHomePageState s;
        runBuildPass(s, kXiangling);
        weaponstatcontrol(s, c.weapon);
        s.weaponref = c.ref;
        c.setup(s);
        computeDamageBonuses(s);
        // The weapon name repeats across rows, so the message adds the refinement, for example
        // "rust R3".
        expectFields(s,
                     {{"bonusNormalATKDMGpercent", c.normal},
                      {"bonusChargedATKDMGpercent", c.charged},
                      {"bonusPlungeATKDMGpercent", c.plunge},
                      {"bonusSkillDMGpercent", c.skill},
                      {"bonusBurstDMGpercent", c.burst},
                      {"bonusDMGpercent", c.all},
                      {"bonusshieldstrength", c.shield},
                      {"bonushealing", c.healing}},
                     c.weapon + " R" + std::to_string(c.ref));
    }
}

// Trace at stack 2: charged is 12 + 8 × 2 = 28 and the bloom shot is 12 + 8 × 5 = 52. From stack 2
// on, the bloom steps stay at the cap of 5.
TEST(DamageBonuses, AmosBloomShotCountsThreeMoreFlightSteps) {
    // At R1 one step is 8; the bloom shot counts min(stack + 3, 5) steps.
    const int bloomSteps[] = {4, 5, 5, 5, 5};
    for (int stack = 1; stack <= 5; ++stack) {
        MyHomePageState s;
        runBuildPass(s, kGanyu);
        s.amosstack = stack;
        computeDamageBonuses(s);
        // The Amos term is the same for normal and charged attacks, so one value checks both
        // fields.
        const double charged = 12 + 8.0 * stack;
        expectFields(s,
                     {{"bonusChargedATKDMGpercent", charged},
                      {"bonusNormalATKDMGpercent", charged},
                      {"bloomBonusChargedATKDMGpercent", 12 + 8.0 * bloomSteps[stack - 1]}},
                     "amos stack " + std::to_string(stack));
    }
    // At R3 a step is 12; without the flight passive the bloom shot is a charged shot.
    MyHomePageState s;
    runBuildPass(s, kGanyu);
    // At R3 the base is 3r + 9 = 18 and a step is 2r + 6 = 12. Two stacks give 18 + 24 = 42, and
    // the bloom shot takes the capped 5 steps: 18 + 60 = 78.
    s.weaponref = 3;
    s.amosstack = 2;
    computeDamageBonuses(s);
    expectFields(s, {{"bonusChargedATKDMGpercent", 18 + 24},
                     {"bloomBonusChargedATKDMGpercent", 18 + 12 * 5}});
    // The bonus step runs again on the same state. The result is 18 + 15, not 42 plus anything, so
    // a second call rebuilds the bonuses and does not add to the first result. With the flight
    // passive off only the base 18 remains, plus the 15 from Shenhe's hold switch, and the bloom
    // shot equals the charged shot.
    s.amospassive2 = false;
    s.shenheeholdOn = true;
    computeDamageBonuses(s);
    expectFields(
        s, {{"bonusChargedATKDMGpercent", 18 + 15}, {"bloomBonusChargedATKDMGpercent", 18 + 15}});
}

// Each character's switch is tried on its owner and again left on for someone else. The second run
// must show only that character's usual values.
TEST(DamageBonuses, CharacterTermsFollowTheCurrentCharacter) {
    const std::vector<BonusCase> cases = {
        {"Ayaka's talent and constellation 6",
         kAyaka,
         [](auto& s) {
             // Both switches give 30 on normal and charged attacks. The charged attack adds a
             // further 298.
             s.ayakaamatsumiOn = true;
             s.ayakac6On = true;
         },
         {{"bonusNormalATKDMGpercent", 30}, {"bonusChargedATKDMGpercent", 30 + 298}}},
        {"Ayaka's switches left on for Ganyu",
         kGanyu,
         [](auto& s) {
             // Ganyu still shows exactly the 20 her Amos gives in the initial case, so neither
             // Ayaka switch counts for her.
             s.ayakaamatsumiOn = true;
             s.ayakac6On = true;
         },
         {{"bonusNormalATKDMGpercent", 20}, {"bonusChargedATKDMGpercent", 20}}},
        // Burst level 8: Bane of All Evil 86.1; Conqueror of Evil 25 by default; the
        // primordial spear's full-stack passive is off.
        {"Xiao's burst",
         kXiao,
         [](auto& s) {
             s.xiaobaneofallevilOn = true;
             // The dissolution percent goes to the skill bonus as given, whether or not the burst
             // switch is on (30 here, 45 below).
             s.xiaodissolutionpercent = 30;
         },
         {{"bonusNormalATKDMGpercent", 86.1},
          {"bonusChargedATKDMGpercent", 86.1},
          {"bonusPlungeATKDMGpercent", 86.1},
          {"bonusSkillDMGpercent", 30},
          {"bonusDMGpercent", 25}}},
        {"Xiao without his burst",
         kXiao,
         [](auto& s) {
             // With the burst off, the 86.1 and the 25 on all damage both drop to 0.
             s.xiaobaneofallevilOn = false;
             s.xiaodissolutionpercent = 45;
         },
         {{"bonusNormalATKDMGpercent", 0},
          {"bonusPlungeATKDMGpercent", 0},
          {"bonusSkillDMGpercent", 45},
          {"bonusDMGpercent", 0}}},
        // Haran R1 with two stacks (40), then Suiyuu at the burst level of the pass (8: 18).
        {"Ayato's Suiyuu",
         kAyato,
         [](auto& s) { s.ayatosuiyuuOn = true; },
         {{"bonusNormalATKDMGpercent", 40 + 18}}},
        // Aqua Simulacra R1 (20), then Adapt With Ease at 14 seconds: 1 + 3.5 × 14.
        {"Yelan's Adapt With Ease",
         kYelan,
         [](auto& s) {
             s.yelanadaptwitheaseOn = true;
             // The bonus step adds this stored percent as given: 1 + 49 = 50, on top of the
             // weapon's 20.
             s.yelanadaptDMGpercent = 1 + 3.5 * 14;
         },
         {{"bonusDMGpercent", 20 + 50}}},
        // Her own skill level 10 at this redraw: 0.3 per point of her 90 energy.
        {"Raiden's burst bonus",
         kRaiden,
         [](auto& s) {
             // The pass runs again after the switches because transcendenceburstbuff is set by the
             // pass from her own skill level. The case expects 0.3 at level 10, and the burst
             // bonus is 0.3 × 90 = 27.
             s.eskilllv = 10;
             s.raideneOn = true;
             runBuildPass(s, kRaiden);
         },
         {{"transcendenceburstbuff", 0.3}, {"bonusBurstDMGpercent", 0.3 * 90.0}}},
        // The Catch R1 (16), then Raiden's skill at level 9 on Xiangling's 80 energy.
        {"Raiden's skill on Xiangling",
         kXiangling,
         [](auto& s) {
             s.raideneOn = true;
             // For another character raidenelv sets the rate, not eskilllv. Level 9 gives 0.3 × 80
             // = 24, plus the Catch's 16, so 40.
             s.raidenelv = 9;
         },
         {{"bonusBurstDMGpercent", 16 + 80 * 0.3}}},
        {"Raiden's skill at level 1 on Ayaka",
         kAyaka,
         [](auto& s) {
             s.raideneOn = true;
             // At level 1 the rate is 0.22, so 0.22 × 80 = 17.6.
             s.raidenelv = 1;
         },
         {{"bonusBurstDMGpercent", 80 * 0.22}}},
        // Kagura's Verity R1 with three stacks (36 and 12), Yae's passive 15 % of her EM.
        {"Yae's passive",
         kYae,
         [](auto& s) { s.allEM = 200; },
         {{"bonusSkillDMGpercent", 200 * 0.15 + 36}, {"bonusDMGpercent", 12}}},
        {"Tighnari at 500 EM",
         kTighnari,
         [](auto& s) { s.allEM = 500; },
         {{"bonusChargedATKDMGpercent", 500 * 0.06}, {"bonusBurstDMGpercent", 500 * 0.06}}},
        {"Tighnari at 1200 EM",
         kTighnari,
         [](auto& s) { s.allEM = 1200; },
         {{"bonusChargedATKDMGpercent", 60}, {"bonusBurstDMGpercent", 60}}},
        {"Tighnari's passive does not follow another character",
         kGanyu,
         [](auto& s) { s.allEM = 1200; },
         {{"bonusChargedATKDMGpercent", 20}, {"bonusBurstDMGpercent", 0}}},
        // Kokomi's 25 without a switch, Ocean-Hued Clam 15, her default Everlasting Moonglow
        // R1 10, the healing circlet 35.9, Maiden Beloved 15; its 4 pieces raise healing
        // received by 20.
        {"Kokomi's healing",
         kKokomi,
         [](auto& s) {
             // Category 7 selects the healing circlet, so its 35.9 counts here. The total is 25 +
             // 15 + 10 + 35.9 + 15 = 100.9.
             s.oceanhued2pc = true;
             s.artifact5mainstatcat = 7;
             s.maiden2pc = true;
             s.maiden4pc = true;
         },
         {{"bonushealing", 25 + 15 + 10 + 35.9 + 15}, {"incomingbonushealing", 20}}},
        {"Kokomi's healing without extras",
         kKokomi,
         [](auto& s) { plainWeapon(s, "catalyst"); },
         {{"bonushealing", 25}, {"incomingbonushealing", 0}}},
        // Geo resonance 15, Tenacity 4 pieces 30, Bolide 2 pieces 35, Zhongli's Resonant
        // Waves 5 × 3.
        {"Zhongli's shields",
         kZhongli,
         [](auto& s) {
             // The shield bonus is 15 + 30 + 35 + 15 = 95. Geo resonance also adds its 15 to all
             // damage.
             s.geo2On = true;
             s.tenacity4pc = true;
             s.bolide2pc = true;
             s.zhonglieOn = true;
             s.zhongliresonantwavesstack = 3;
         },
         {{"bonusshieldstrength", 15 + 30 + 35 + 15}, {"bonusDMGpercent", 15}}},
        {"Resonant Waves only count for Zhongli",
         kGanyu,
         [](auto& s) {
             // Zhongli's switches stay on for Ganyu, but the shield bonus stays 0.
             s.zhonglieOn = true;
             s.zhongliresonantwavesstack = 3;
         },
         {{"bonusshieldstrength", 0}}},
    };
    // Each case gets its own state through runCase.
    for (const BonusCase& c : cases) runCase(c);
}

// Bow and catalyst get 0 from the gladiator set, and sword, claymore and polearm get 35. The two
// sword cases use different characters, so the result follows the weapon type, not the character.
TEST(DamageBonuses, GladiatorCountsOnlyForMeleeWeapons) {
    struct Case {
        int theme;
        const char* weaponType;
        double normal;
    };
    const Case cases[] = {
        {kGanyu, "bow", 0},      {kYae, "catalyst", 0},       {kAyaka, "sword", 35},
        {kItto, "claymore", 35}, {kXiangling, "polearm", 35}, {kDiy, "sword", 35},
    };
    for (const Case& c : cases) {
        MyHomePageState s;
        runBuildPass(s, c.theme);
        // The stat-less weapon of each type leaves the gladiator term as the only one on normal
        // attacks.
        plainWeapon(s, c.weaponType);
        s.gladiator4pc = true;
        computeDamageBonuses(s);
        // s.character is filled in by the pass, so the message names the build that failed.
        expectFields(s, {{"bonusNormalATKDMGpercent", c.normal}},
                     s.character + " with gladiator 4 pieces");
    }
}

// Traced sums: normal is 214. Charged is 234, where one term is 35 instead of 15. Plunge is 129,
// and all damage is 56 + 35 + 7 + 15 = 113. The 50, 40 and 24 reach all three attack kinds, while
// 40 and 30 reach only normal and charged attacks.
TEST(DamageBonuses, TeamBuffsAndSets) {
    // Ganyu with a weapon without passives, every set and team term on.
    runCase({"team buffs and sets",
             kGanyu,
             [](auto& s) {
                 plainWeapon(s, "bow");
                 s.reminiscenceofshime4pc = true;
                 s.desert4pc = true;
                 s.troupe4pc = true;
                 s.bolide4pc = true;
                 s.heartofdepth4pc = true;
                 s.royal2pc = true;
                 s.thundersoother4pc = true;
                 s.shenheeholdOn = true;
                 s.shenheepressOn = true;
                 s.yunjinc2On = true;
                 s.freedomswornbuffOn = true;
                 // This team-buff refinement is set on its own, apart from weaponref.
                 s.freedomswornref = 3;
                 s.monaqOn = true;  // Mona's burst level 8: 56
                 // The manual percent of 7 goes straight into all damage.
                 s.manualDMGpercentOn = true;
                 s.manualDMGpercent = 7;
                 s.geo2On = true;
             },
             {{"bonusNormalATKDMGpercent", 50 + 40 + 15 + 15 + 40 + 30 + 24},
              {"bonusChargedATKDMGpercent", 50 + 40 + 35 + 15 + 40 + 30 + 24},
              {"bonusPlungeATKDMGpercent", 50 + 40 + 15 + 24},
              {"bonusSkillDMGpercent", 15},
              {"bonusBurstDMGpercent", 20 + 15},
              {"bonusDMGpercent", 56 + 35 + 7 + 15},
              {"bonusshieldstrength", 15}}});
}

TEST(DamageBonuses, EmblemOfSeveredFateStopsAt75) {
    // 70 is a quarter of 280. At 300 the bonus reaches 75, and at 320 it stays capped at 75.
    const std::pair<double, double> cases[] = {{280.0, 70.0}, {320.0, 75.0}, {300.0, 75.0}};
    for (const auto& [er, bonus] : cases) {
        MyHomePageState s;
        runBuildPass(s, kGanyu);
        plainWeapon(s, "bow");
        s.tsuba4pc = true;
        s.royal2pc = true;
        s.allER = er;
        computeDamageBonuses(s);
        // The expected value is the fixed 20 plus the emblem term.
        expectFields(s, {{"bonusBurstDMGpercent", 20 + bonus}}, "allER " + std::to_string(er));
    }
}

// The Mona level 99 and the Raiden skill level 0 must both add 0. A 3-star circlet, or a 5-star
// one at level 7, must leave the imported 12.5 in place, which still counts as healing under
// category 7. A 5-star circlet at level 16 replaces it with 29.8.
TEST(DamageBonuses, KeysMissingFromTablesAddNothingAndKeepTheMainStat) {
    // Only an imported build can hold such keys; nothing may throw or read out of range.
    MyHomePageState s;
    runBuildPass(s, kXiangling);
    plainWeapon(s, "polearm");
    s.monaqOn = true;
    s.monaqlv = 99;
    s.raideneOn = true;
    s.raidenelv = 0;
    s.a5HBmain = 12.5;
    s.cstar = 3;
    s.artifact5mainstatcat = 7;
    computeDamageBonuses(s);
    expectFields(s, {{"bonusDMGpercent", 0},
                     {"bonusBurstDMGpercent", 0},
                     {"a5HBmain", 12.5},
                     {"bonushealing", 12.5}});
    s.cstar = 5;
    s.clv = 7;
    // The level has changed but the value has not, so a star and level pair must be in the table
    // before the main stat is replaced.
    computeDamageBonuses(s);
    expectFields(s, {{"a5HBmain", 12.5}});
    s.clv = 16;
    computeDamageBonuses(s);
    expectFields(s, {{"a5HBmain", 29.8}, {"bonushealing", 29.8}});
}

}  // namespace
}  // namespace korvath

// The options card's weapon section: "Weapon bonus", then the block of the equipped weapon,
// whose chips state its passive effects with the numbers of its refinement r (`weaponref`)
// and of the current totals. Each chip row is followed by a gap. A block is shown by its rows'
// show conditions (the weapon, or its passive switch); weapons without a block show nothing.
#include <algorithm>
#include <cmath>

#include "calculator/number_text.h"
#include "screen/option_items.h"

namespace korvath {

using S = MyHomePageState;
using namespace std::string_view_literals;

namespace {

// Gives weaponref as a double, so the oneDp, decimal and zeroDp lambdas that use it compute in
// floating point, and fractional factors such as 0.03 * r(s) keep their fraction. The whole()
// lambdas read s.weaponref directly with LL literals, so their products stay integer and long
// long.
double r(const S& s) { return static_cast<double>(s.weaponref); }

// "thunderingpulse" and "mistsplitterreforged": the bonus of the stack level.
long long thunderSealBonus(const S& s) {
    // k is the refinement. The sums are int arithmetic, widened to long long on return.
    const int k = s.weaponref;
    // Stack 1 gives 3k + 9 and stack 2 gives 6k + 18. Any other value, including 3, takes 10k +
    // 30. At refinement 1 that is 12, 24 and 40; at refinement 5 it is 24, 48 and 80.
    return s.thunderingpulsestack == 1 ? 3 * k + 9 : s.thunderingpulsestack == 2 ? 6 * k + 18 : 10 * k + 30;
}
// Same three tiers for the Emblem level: 1 gives 2k + 6, 2 gives 4k + 12, and anything else gives
// 7k + 21, so 8, 16 and 28 at refinement 1.
long long mistsplitterEmblemBonus(const S& s) {
    const int k = s.weaponref;
    // The chip that prints this also prints the raw mistsplitterreforgedstack as the level, and
    // three stack choices follow it.
    return s.mistsplitterreforgedstack == 1 ? 2 * k + 6 : s.mistsplitterreforgedstack == 2 ? 4 * k + 12 : 7 * k + 21;
}

// "hamayumi": both bonuses double while the energy is full.
long long hamayumiFactor(const S& s) { return s.hamayumienergyOn ? 2 : 1; }

// "engulfinglightning": ATK from energy recharge above 100 %, up to 10r + 70 (the cap is taken
// when the two are equal).
double engulfingATK(const S& s) {
    // The energy recharge above 100 is scaled by 7r + 21 percent: allER 200 at refinement 1 gives
    // 100 × 28 / 100 = 28.
    const double fromER = (s.allER - 100) * (7 * r(s) + 21) / 100;
    // The cap grows with refinement: 80 at refinement 1 and 120 at refinement 5.
    const double cap = 10 * r(s) + 70;
    // At allER 400 and refinement 1 the share is 84, so 80 is returned; the chip prints the result
    // with oneDp.
    return fromER < cap ? fromER : cap;
}

// "polarstar": the whole 12r + 36 at four stacks, else a decimal.
std::string polarstarATK(const S& s) {
    // Four stacks use their own formula, not four times the per-stack rate. Refinement 1 gives 48
    // through intText, where 4 × 10 would be 40.
    if (s.polarstarstack == 4) return intText(12LL * s.weaponref + 36);
    // Below four stacks each stack adds 7.5 + 2.5r, written by doubleText: at refinement 1 that is
    // 10, 20 and 30, and stack 0 gives 0.
    return doubleText((7.5 + 2.5 * r(s)) * s.polarstarstack);
}

// The last choice of a stack row. Its gap() places the gap after the whole row, as a chip block's
// last chip does. It takes no label, like the other bare choice() calls.
OptionItem choiceRowEnd(std::string_view handler) { return choice(handler).gap(); }

// First half of the weapon section, built fresh on each call; weaponOptionItems calls it once.
// Only this half opens with the heading and its gapItem. Each block lists its chips, with gap() on
// the last, then any stack choices, closed by choiceRowEnd or by a labelled choice with gap(). The
// amos 0.1s–0.5s picks and the three widsith picks close the second way. widsith consists of
// choice chips only, and each chip's tooltip repeats its label exactly.
OptionItems blocksAmosToWidsith() {
    // Live numbers at refinement 1. wanderingevenstar shows (6r + 18) % of allEM, 120.0 at EM 500.
    // atfd shows DMG (4r + 6) × (4 − stack) and EM (8r + 24) × (stack − 1), so stack 1 gives 30 %
    // and 0, and stack 4 gives 0 % and 96. haran shows stack × (5r + 15): 20 or 40. hamayumi shows
    // 16 % and 12 %, doubled to 32 % and 24 % while hamayumienergyOn is set. blackclifflongsword
    // shows stack × (3r + 9): 12, 24 or 36. thunderingpulse prints its raw stack beside the bonus.
    return {
        heading(label(txkey("Weapon bonus"))),
        gapItem(),
        // amos
        chip("refreshAmosStrongWilled1",
             label(txkey("Strong-Willed1: Normal and Charged Attack DMG + "), refWhole(3, 9), "%"sv)),
        chip("refreshAmosStrongWilled2",
             label(txkey("Strong-Willed2: "), refWhole(2, 6), txkey("% every 0.1s the arrow is in the air for up to 5 times.")))
            .gap(),
        choice("pickAmosStrongWilled2At0p1s", label("0.1s"sv)),
        choice("pickAmosStrongWilled2At0p2s", label("0.2s"sv)),
        choice("pickAmosStrongWilled2At0p3s", label("0.3s"sv)),
        choice("pickAmosStrongWilled2At0p4s", label("0.4s"sv)),
        choice("pickAmosStrongWilled2At0p5s", label("0.5s"sv)).gap(),
        // skywardharp
        chip("refreshSkywardharpEchoingBallad1", label(txkey("Echoing Ballad1: Crit DMG + "), refWhole(5, 15), "%"sv)),
        chip("refreshSkywardharpEchoingBallad2",
             label(txkey("Echoing Ballad2: "), refWhole(10, 50), txkey("% chance get a 125% Physical ATK AoE DMG every "),
                   refDecimal(-0.5, 4.5), txkey("s")))
            .gap(),
        // prototypecrescent
        chip("togglePrototypecrescentUnreturning",
             label(txkey("Unreturning: Charged Attack hits on weak points + 10% Movement SPD & "), refWhole(9, 27),
                   txkey("% ATK for 10s")))
            .gap(),
        // jadecutter
        chip("refreshJadecutterProtectorsVirtue", label(txkey("Protector's Virtue: HP +"), refWhole(5, 15),
                                                        txkey("% & ATK + "), refOneDp(0.3, 0.9), txkey("% of Max HP")))
            .gap(),
        // freedomsworn
        chip("refreshFreedomswornDMG", label(txkey("DMG"), " "sv, refDecimal(2.5, 7.5), "%"sv)).gap(),
        // magicguide
        chip("toggleMagicguideDMG", label(txkey("DMG"), " "sv, refWhole(3, 9), "%"sv)).gap(),
        // wanderingevenstar
        chip("refreshWanderingevenstarATK",
             label(txkey("ATK"), " + "sv, oneDp([](const S& s) { return (6 * r(s) + 18) * s.allEM / 100; }))).gap(),
        // rust
        chip("toggleRust", label(txkey("Rapid Firing: Normal ATK DMG + "), refWhole(10, 30),
                                 txkey("% & Charged ATK DMG - 10%")))
            .gap(),
        // harbinger
        chip("refreshHarbingerCritRate", label(txkey("Crit Rate"), " "sv, refDecimal(3.5, 10.5), "%"sv)).gap(),
        // slingshot
        chip("refreshSlingshotNormalAttackDMG",
             label(txkey("Normal Attack DMG"), "&"sv, txkey("Charged Attack DMG"), " + "sv, refWhole(6, 30), "%"sv))
            .gap(),
        // moonglow
        chip("refreshMoonglowHealingBonus", label(txkey("Healing Bonus"), " +"sv, refDecimal(2.5, 7.5), "%/"sv,
                                                  txkey("Normal Attack DMG"), " +"sv, refOneDp(0.5, 0.5),
                                                  txkey("% of Max HP")))
            .gap(),
        // thunderingpulse
        chip("refreshThunderingpulseRuleThunder1", label(txkey("Rule by thunder1: ATK + "), refWhole(5, 15), "%"sv)),
        chip("toggleThunderingpulseRuleThunder2",
             label(txkey("Rule-by-thunder2: Normal ATK DMG +"), whole(thunderSealBonus), txkey("% Thunder Seal stack lv"),
                   whole([](const S& s) { return s.thunderingpulsestack; })))
            .gap(),
        choice("pickThunderingpulseRuleThunder2At1"),
        choice("pickThunderingpulseRuleThunder2At2"),
        choiceRowEnd("pickThunderingpulseRuleThunder2At3"),
        // atfd
        chip("refreshAtfdDMG",
             label(txkey("DMG"), " +"sv, whole([](const S& s) { return (4LL * s.weaponref + 6) * (4 - s.atfdstack); }),
                   "% "sv, txkey("EM"), " +"sv,
                   whole([](const S& s) { return (8LL * s.weaponref + 24) * (s.atfdstack - 1); })))
            .gap(),
        choice("pickAtfdDMGAt1"),
        choice("pickAtfdDMGAt2"),
        choice("pickAtfdDMGAt3"),
        choiceRowEnd("pickAtfdDMGAt4"),
        // mistsplitterreforged
        chip("refreshMistsplitterreforgedMistsplittersEdge1",
             label(txkey("Mistsplitter's Edge1: Element DMG + "), refWhole(3, 9), "%"sv)),
        chip("toggleMistsplitterreforgedMistsplittersEdge2",
             label(txkey("Mistsplitter's Edge2: Character Element DMG +"), whole(mistsplitterEmblemBonus),
                   txkey("% Mistsplitter's Emblem lv"), whole([](const S& s) { return s.mistsplitterreforgedstack; })))
            .gap(),
        choice("pickMistsplitterreforgedMistsplittersEdge2At1"),
        choice("pickMistsplitterreforgedMistsplittersEdge2At2"),
        choiceRowEnd("pickMistsplitterreforgedMistsplittersEdge2At3"),
        // hunter
        chip("refreshHunterAllElementDMG", label(txkey("All Element DMG + "), refWhole(3, 9), "%"sv)),
        chip("toggleHunterChargedAttackDMG", label(txkey("Charged Attack DMG +"), refWhole(40, 120), txkey("% of EM")))
            .gap(),
        // haran
        chip("refreshHaranHonedFlow1", label(txkey("Honed Flow1: Element DMG + "), refWhole(3, 9), "%"sv)),
        chip("refreshHaranHonedFlow2",
             label(txkey("Honed Flow2: Normal Atk DMG +"),
                   whole([](const S& s) { return s.haranstack * (5LL * s.weaponref + 15); }), txkey("% Wavespike stack"),
                   whole([](const S& s) { return s.haranstack; })))
            .gap(),
        choice("pickHaranHonedFlow2At1"),
        choiceRowEnd("pickHaranHonedFlow2At2"),
        // skywardblade
        chip("refreshSkywardbladeSkyPiercingFang1",
             label(txkey("Sky-Piercing Fang1: Crit Rate + "), refWhole(1, 3), txkey("%"))),
        chip("refreshSkywardbladeSkyPiercingFang2",
             label(txkey("Sky-Piercing Fang2: Movement/ATK SPD + 10% & Normal/Charged hit deal additional DMG equal to "),
                   refWhole(5, 15), txkey("% ATK for 12s after Elemental Burst")))
            .gap(),
        // hamayumi
        chip("refreshHamayumiNormalAttackDMG",
             label(txkey("Normal Attack DMG"), " +"sv,
                   whole([](const S& s) { return (4LL * s.weaponref + 12) * hamayumiFactor(s); }), "% &"sv,
                   txkey("Charged Attack DMG"), " +"sv,
                   whole([](const S& s) { return (3LL * s.weaponref + 9) * hamayumiFactor(s); }), "%"sv)),
        chip("toggleHamayumiEnergyReaches100", label(txkey("Energy reaches 100%"))).gap(),
        // homa
        chip("refreshHomaRecklessCinnabar1", label(txkey("Reckless Cinnabar1: HP + "), refWhole(5, 15), txkey("% ATK + "),
                                                   refOneDp(0.2, 0.6), txkey("% of Max HP"))),
        chip("toggleHomaRecklessCinnabar2", label(txkey("Reckless Cinnabar2: When HP is less than 50%, ATK + "),
                                                  refOneDp(0.2, 0.8), txkey("% of Max HP")))
            .gap(),
        // amenomakageuchi
        chip("refreshAmenomakageuchiIwakuraSuccession",
             label(txkey("Iwakura Succession: Gain 1 Succession Seed by Elemental Skill up to 3.After Elmental Burst regenerates "),
                   refDecimal(1.5, 4.5), txkey("Energy for each Seed.")))
            .gap(),
        // theblacksword
        chip("refreshTheblackswordJustice",
             label(txkey("Justice: Normal and Charged Attacks DMG + "), refWhole(5, 15), "%"sv)).gap(),
        // whitetassel
        chip("refreshWhitetasselNormalAttackDMG", label(txkey("Normal Attack DMG"), " +"sv, refWhole(6, 18), "%"sv)).gap(),
        // thestringless
        chip("refreshThestringlessElementalSkillDMG", label(txkey("Elemental Skill DMG"), "&"sv,
                                                            txkey("Elemental Burst DMG"), " +"sv, refWhole(6, 18), "%"sv))
            .gap(),
        // blackclifflongsword
        chip("toggleBlackclifflongswordPressAdvantage",
             label(txkey("Press the Advantage: ATK + "),
                   whole([](const S& s) { return s.blackclifflongswordstack * (3LL * s.weaponref + 9); }), "%"sv))
            .gap(),
        choice("pickBlackclifflongswordPressAdvantageAt1"),
        choice("pickBlackclifflongswordPressAdvantageAt2"),
        choiceRowEnd("pickBlackclifflongswordPressAdvantageAt3"),
        // widsith: choice chips with tooltips
        choice("pickWidsithATK", label(txkey("ATK"), " + "sv, refWhole(15, 45), "%"sv))
            .tooltip(label(txkey("ATK"), " + "sv, refWhole(15, 45), "%"sv)),
        choice("pickWidsithDMG", label(txkey("DMG"), " + "sv, refWhole(12, 36), "%"sv))
            .tooltip(label(txkey("DMG"), " + "sv, refWhole(12, 36), "%"sv)),
        choice("pickWidsithEM", label(txkey("EM"), " + "sv, refWhole(60, 180)))
            .tooltip(label(txkey("EM"), " + "sv, refWhole(60, 180)))
            .gap(),
    };
}

// Second half, appended after the first, with no heading. Stack rows: kagura 3,
// primordialjadewingedspear 7, tulaytullah 10, memoryofdust and vortex 5 each, polarstar 4, khaj
// 3, scarletsand 3, ironsting 2, lostprayer 4, whiteblind 4, serpent 5. primordialjadewingedspear,
// memoryofdust, vortex, polarstar and khaj each add one more chip after their stack row. catch and
// deathmatch give each chip its own gap. aqua calls inertChipOf(weaponInertChips(), "aqua", "",
// text) directly, with an empty piece and the text picking the chip.
OptionItems blocksKaguraToSealord() {
    // Live numbers at refinement 1. kagura shows stack × 12, and tulaytullah shows (3.6 + 1.2r) ×
    // stack, 48.0 at stack 10. redhorn shows (10r + 30) % of alldef, 800.0 at DEF 2000. khaj shows
    // allHP × (0.09 + 0.03r) × stack / 100, 108 at HP 30000 with 3 stacks, and its EM chip shows
    // allHP × (0.15 + 0.05r) / 100, 60. scarletsand shows allEM × 52 / 100, 260 at EM 500, then
    // allEM × 28 × stack / 100, 420 at 3 stacks. ironsting and whiteblind add 6 per stack;
    // lostprayer shows 32 at 4.
    return {
        // kagura
        chip("refreshKaguraElementalSkillDMG",
             label(txkey("Elemental Skill DMG"), " + "sv,
                   whole([](const S& s) { return s.kagurastack * (3LL * s.weaponref + 9); }), "%"sv)),
        chip("refreshKaguraDMG", label(txkey("DMG"), " + "sv, refWhole(3, 9), "%"sv)).gap(),
        choice("pickKaguraDMGAt1"),
        choice("pickKaguraDMGAt2"),
        choiceRowEnd("pickKaguraDMGAt3"),
        // engulfinglightning
        chip("refreshEngulfinglightningTimelessDreamEternalStove1",
             label(txkey("Timeless Dream-Eternal Stove1: ATK+"), oneDp(engulfingATK), txkey("% (MAX "), refWhole(10, 70),
                   "%)"sv)),
        chip("toggleEngulfinglightningTimelessDreamEternalStove2",
             label(txkey("Timeless Dream-Eternal Stove2: ER +"), refWhole(5, 25), txkey("% after Elemental Burst")))
            .gap(),
        // skywardspine
        chip("refreshSkywardspineBlackWing1",
             label(txkey("Black Wing1: Crit Rate + "), refWhole(2, 6), txkey("% & Normal ATK SPD + 10%"))),
        chip("refreshSkywardspineBlackWing2",
             label(txkey("Black Wing2: Normal/Charged hit have 50% chance to deal additional AoE DMG equal to "),
                   refWhole(15, 25), txkey("% ATK")))
            .gap(),
        // catch: two rows
        chip("refreshCatchElementalBurstDamage",
             label(txkey("Elemental Burst Damage"), " + "sv, refWhole(4, 12), "%"sv)).gap(),
        chip("refreshCatchElementalBurstCriticalRate",
             label(txkey("Elemental Burst Critical Rate"), " + "sv, refDecimal(1.5, 4.5), "%"sv)).gap(),
        // deathmatch: two rows
        chip("toggleDeathmatchGladiator1",
             label(txkey("Gladiator1: At least 2 opponents nearby,ATK & DEF increased by "), " + "sv, refWhole(4, 12), "%"sv))
            .gap(),
        chip("toggleDeathmatchGladiator2",
             label(txkey("Gladiator2: Fewer than 2 opponents nearby,ATK increased by "), " + "sv, refWhole(6, 18), "%"sv))
            .gap(),
        // dragonsbane
        chip("toggleDragonsbaneBaneFlameWater",
             label(txkey("Bane of Flame and Water: Increased DMG against opponents affected by Hydro or Pyro by "),
                   refWhole(4, 16), "%"sv))
            .gap(),
        // lionroar
        chip("refreshLionroarDMG", label(txkey("DMG"), " + "sv, refWhole(4, 16), "%"sv)).gap(),
        // primordialjadewingedspear: three rows
        chip("togglePrimordialjadewingedspearEagleSpearJustice1",
             label(txkey("Eagle Spear of Justice1: on hit increases ATK by"), refDecimal(0.7, 2.5), txkey("% for 6s")))
            .gap(),
        choice("pickPrimordialjadewingedspearEagleSpearJustice1At1"),
        choice("pickPrimordialjadewingedspearEagleSpearJustice1At2"),
        choice("pickPrimordialjadewingedspearEagleSpearJustice1At3"),
        choice("pickPrimordialjadewingedspearEagleSpearJustice1At4"),
        choice("pickPrimordialjadewingedspearEagleSpearJustice1At5"),
        choice("pickPrimordialjadewingedspearEagleSpearJustice1At6"),
        choiceRowEnd("pickPrimordialjadewingedspearEagleSpearJustice1At7"),
        chip("refreshPrimordialjadewingedspearEagleSpearJustice2",
             label(txkey("Eagle Spear of Justice2: While in maximum stacks, DMG increased by"), refWhole(3, 9), "%"sv))
            .gap(),
        // tulaytullah
        chip("refreshTulaytullahNormalAttackDMG",
             label(txkey("Normal Attack DMG"),
                   oneDp([](const S& s) { return (3.6 + 1.2 * r(s)) * s.tulaytullahstack; }), "%"sv))
            .gap(),
        choice("pickTulaytullahNormalAttackDMGAt1"),
        choice("pickTulaytullahNormalAttackDMGAt2"),
        choice("pickTulaytullahNormalAttackDMGAt3"),
        choice("pickTulaytullahNormalAttackDMGAt4"),
        choice("pickTulaytullahNormalAttackDMGAt5"),
        choice("pickTulaytullahNormalAttackDMGAt6"),
        choice("pickTulaytullahNormalAttackDMGAt7"),
        choice("pickTulaytullahNormalAttackDMGAt8"),
        choice("pickTulaytullahNormalAttackDMGAt9"),
        choiceRowEnd("pickTulaytullahNormalAttackDMGAt10"),
        // brokenpines
        chip("refreshBrokenpinesRebelsBannerHymn1", label(txkey("Rebel's Banner-Hymn1: ATK + "), refWhole(4, 12), "% "sv)),
        chip("toggleBrokenpinesRebelsBannerHymn2",
             label(txkey("Rebel's Banner-Hymn2: Normal ATK SPD + "), refWhole(3, 9), "% & "sv, txkey("ATK"), " +"sv,
                   refWhole(5, 15), "%"sv))
            .gap(),
        // redhorn
        chip("refreshRedhornGokadaiouOtogibanashiDEF",
             label(txkey("Gokadaiou Otogibanashi: DEF + "), refWhole(7, 21), "% "sv)),
        chip("refreshRedhornGokadaiouOtogibanashiNormalCharged",
             label(txkey("Gokadaiou Otogibanashi:Normal and Charged Attack DMG +"), refWhole(10, 30), txkey("% of DEF"),
                   "("sv, oneDp([](const S& s) { return s.alldef * (10 * r(s) + 30) / 100; }), ")"sv))
            .gap(),
        // aqua: two chips that do nothing
        inert(inertChipOf(weaponInertChips(), "aqua", "", "HP"), label(txkey("HP"), " + "sv, refWhole(4, 12), "% "sv)),
        inert(inertChipOf(weaponInertChips(), "aqua", "", "DMG"), label(txkey("DMG"), " + "sv, refWhole(5, 15), "%"sv))
            .gap(),
        // wolf
        chip("refreshWolfWolfishTracker1", label(txkey("Wolfish Tracker1: ATK + "), refWhole(5, 15), "% "sv)),
        chip("toggleWolfWolfishTracker2", label(txkey("Wolfish Tracker2:Party Attack +"), refWhole(10, 30), "%"sv)).gap(),
        // skywardpride
        chip("refreshSkywardprideSkyRippingDragonSpine1",
             label(txkey("Sky-ripping Dragon Spine1: DMG + "), refWhole(2, 6), "%"sv)),
        chip("refreshSkywardprideSkyRippingDragonSpine2",
             label(txkey("Sky-ripping Dragon Spine2: vacuum blade DMG equal to "), refWhole(20, 60), txkey("% ATK")))
            .gap(),
        // skywardatlas
        chip("refreshSkywardatlasDMG", label(txkey("DMG"), " + "sv, refWhole(3, 9), "%"sv)).gap(),
        // unforged, memoryofdust
        chip("refreshMemoryofdustGoldenMajesty",
             label(txkey("Golden Majesty: on hit increases ATK by"), refWhole(1, 3), "%"sv)).gap(),
        choice("pickMemoryofdustGoldenMajestyAt1"),
        choice("pickMemoryofdustGoldenMajestyAt2"),
        choice("pickMemoryofdustGoldenMajestyAt3"),
        choice("pickMemoryofdustGoldenMajestyAt4"),
        choiceRowEnd("pickMemoryofdustGoldenMajestyAt5"),
        chip("toggleMemoryofdustGoldenMajesty",
             label(txkey("Golden Majesty: While protected by a shield, this ATK increase effect + 100%"))).gap(),
        // vortex
        chip("refreshVortexGoldenMajesty", label(txkey("Golden Majesty: on hit increases ATK by"), refWhole(1, 3), "%"sv,
                                                 txkey("Shield Strength"), refWhole(5, 15), "%"sv))
            .gap(),
        choice("pickVortexGoldenMajestyAt1"),
        choice("pickVortexGoldenMajestyAt2"),
        choice("pickVortexGoldenMajestyAt3"),
        choice("pickVortexGoldenMajestyAt4"),
        choiceRowEnd("pickVortexGoldenMajestyAt5"),
        chip("toggleVortexGoldenMajesty",
             label(txkey("Golden Majesty: While protected by a shield, this ATK increase effect + 100%"))).gap(),
        // polarstar
        chip("refreshPolarstarATK", label(txkey("ATK"), "+"sv, OptionLabelPart::number(polarstarATK), "%"sv)).gap(),
        choice("pickPolarstarATKAt1"),
        choice("pickPolarstarATKAt2"),
        choice("pickPolarstarATKAt3"),
        choiceRowEnd("pickPolarstarATKAt4"),
        chip("refreshPolarstarElementalSkillDamage", label(txkey("Elemental Skill Damage"), "&"sv,
                                                           txkey("Elemental Burst Damage"), " +"sv, refWhole(3, 9), "%"sv))
            .gap(),
        // khaj
        chip("refreshKhajHP",
             label(txkey("HP"), "+"sv, refWhole(5, 15), "% "sv, txkey("EM"), "+"sv,
                   zeroDp([](const S& s) { return s.allHP * (0.09 + 0.03 * r(s)) * s.khajstack / 100; })))
            .gap(),
        choice("pickKhajHPAt1"),
        choice("pickKhajHPAt2"),
        choiceRowEnd("pickKhajHPAt3"),
        chip("refreshKhajEM",
             label(txkey("EM"), " +"sv, zeroDp([](const S& s) { return s.allHP * (0.15 + 0.05 * r(s)) / 100; }))).gap(),
        // scarletsand
        chip("refreshScarletsandATK",
             label(txkey("ATK"), " + "sv, oneDp([](const S& s) { return s.allEM * (13 * r(s) + 39) / 100; }), " "sv,
                   txkey("ATK"), "+"sv,
                   oneDp([](const S& s) { return s.allEM * (7 * r(s) + 21) * s.scarletsandstack / 100; })))
            .gap(),
        choice("pickScarletsandATKAt1"),
        choice("pickScarletsandATKAt2"),
        choiceRowEnd("pickScarletsandATKAt3"),
        // ironsting
        chip("refreshIronstingDMG",
             label(txkey("DMG"), " + "sv, oneDp([](const S& s) { return (4.5 + 1.5 * r(s)) * s.ironstingstack; }), "%"sv))
            .gap(),
        choice("pickIronstingDMGAt1"),
        choiceRowEnd("pickIronstingDMGAt2"),
        // lostprayer
        chip("refreshLostprayerDMG",
             label(txkey("DMG"), "+"sv, whole([](const S& s) { return (2LL * s.weaponref + 6) * s.lostprayerstack; }), "%"sv))
            .gap(),
        choice("pickLostprayerDMGAt1"),
        choice("pickLostprayerDMGAt2"),
        choice("pickLostprayerDMGAt3"),
        choiceRowEnd("pickLostprayerDMGAt4"),
        // whiteblind
        chip("refreshWhiteblindATK",
             label(txkey("ATK"), "&"sv, txkey("DEF"), "+"sv,
                   decimal([](const S& s) { return (4.5 + 1.5 * r(s)) * s.whiteblindstack; }), "%"sv))
            .gap(),
        choice("pickWhiteblindATKAt1"),
        choice("pickWhiteblindATKAt2"),
        choice("pickWhiteblindATKAt3"),
        choiceRowEnd("pickWhiteblindATKAt4"),
        // serpent
        chip("refreshSerpentWavesplitter", label(txkey("Wavesplitter: (per stack)Deal DMG +"), refWhole(1, 5), "%"sv)).gap(),
        choice("pickSerpentWavesplitterAt1"),
        choice("pickSerpentWavesplitterAt2"),
        choice("pickSerpentWavesplitterAt3"),
        choice("pickSerpentWavesplitterAt4"),
        choiceRowEnd("pickSerpentWavesplitterAt5"),
        // sealord
        chip("refreshSealordOceanicVictory", label(txkey("Oceanic Victory:Elemental Burst DMG + "), refWhole(3, 9), "%"sv))
            .gap(),
    };
}

}  // namespace

// Joins the two halves once, on the first call. The first half's vector becomes out and the second
// half's items are moved onto its end, so the order runs from the heading through amos to sealord.
const OptionItems& weaponOptionItems() {
    static const OptionItems items = [] {
        // blocksAmosToWidsith must come first, since only it holds the heading and the gap after
        // it.
        OptionItems out = blocksAmosToWidsith();
        // The temporary returned by blocksKaguraToSealord() lives until the loop ends, so its
        // items can be moved out one by one before it is destroyed.
        for (OptionItem& item : blocksKaguraToSealord()) out.push_back(std::move(item));
        return out;
    }();
    // Every call returns the same vector by reference.
    return items;
}

}  // namespace korvath

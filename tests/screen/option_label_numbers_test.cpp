// Every label of the options card that carries a number worked out from the state, read at a
// state where each term of its formula shows: the weapon at refinement 3, stacks above 1, totals
// that are not round. The texts are worked by hand from the options' rules; a last check makes
// sure that no such label of the character, weapon, set and buff sections is left without one.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "screen/option_items.h"

namespace korvath {
namespace {

using S = MyHomePageState;

// A translator for labelText that leaves keys as they are, so expected texts are written with raw
// keys.
std::string identity(std::string_view key) { return std::string(key); }

// A section's name for failure messages, plus a reference to the table its item function returns.
struct Section {
    const char* name;
    const OptionItems& items;
};
// The four sections this file covers. The cases refer to them by reference, and the coverage test
// walks the same four.
const Section kCharacter{"character", characterOptionItems()}, kWeapon{"weapon", weaponOptionItems()},
    kSets{"sets", setOptionItems()}, kBuffs{"buffs", usualBuffOptionItems()};

// The nth control bound to `handler` in a section.
const OptionItem* control(const Section& section, std::string_view handler, int nth) {
    // Counts only controls bound to handler, from 0.
    for (const OptionItem& item : section.items)
        if (item.kind == ItemKind::Control && item.handler == handler && nth-- == 0) return &item;
    // Returns nullptr rather than failing, so each test decides what a miss means.
    return nullptr;
}

// One expected label: the control picked by section, handler and nth; the state changes applied on
// top of refinement 3; and the exact text.
struct LabelCase {
    const Section& section;
    const char* handler;
    // Several weapon cases share a handler and nth 0 and differ only in state. Thunder seal reads
    // 18%, 36% and 60% for 1, 2 and 3 stacks.
    int nth;
    // Sets only what the label's formula reads, so an empty lambda reads plain refinement-3
    // values.
    void (*set)(S&);
    // Exact text, odd spacing included: "by  + 24%" keeps its two blanks and "by4.6%" keeps its
    // missing one.
    const char* text;
};

// Refinement 3 unless a case says otherwise.
S stateFor(const LabelCase& c) {
    // A default state, then weaponref 3 for every case.
    S s;
    // Refinement 3 makes each per-refinement term show. Elegy reads 25·3+75 = 150 EM and 5·3+15 =
    // 30% ATK; Freedom-Sworn reads 4·3+12 = 24% and 30%; jade cutter reads 5·3+15 = 30% HP and
    // 0.3·3+0.9 = 1.8% of Max HP.
    s.weaponref = 3;
    // Applied after the refinement, so a case may set weaponref itself.
    c.set(s);
    // Returned by value, so each case reads a state of its own.
    return s;
}

// Built once on the first call and shared by both tests, so the coverage check finds exactly the
// controls the reading test reads. For example, redhorn shows 60% of DEF 2000 as (1200.0), and 4
// tulaytullah stacks give 4 · 7.2 = 28.8%.
const std::vector<LabelCase>& cases() {
    // At 45000 HP, the dreamy dance reads (45000 − 30000) / 1000 · 9 = 135.0%, and C6 reads 45 ·
    // 0.6 = 27.0% Crit Rate and double that, 54.0%, as Crit Damage. Team EM 997 gives compassion
    // 997 / 4 = 249.25, shown as 249. EM 400 gives awakening (400 − 200) · 0.1 = 20% and (400 −
    // 200) · 0.03 = 6.0%. EM 320 gives 320 · 0.15 = 48.0%. 13 wanderer stacks give 13 · 4 = 52%.
    static const std::vector<LabelCase> all = {
        // ---- character: talents
        {kCharacter, "ignoreSelection", 0,
         [](S& s) {
             // ER 180 gives (180 − 100) · 0.4 = 32.0% Electro DMG. The value 2.25 is shown with
             // one decimal, as 2.3, and the percent 0.6 as 0.6.
             s.musouisshinenergyrestorationpercent = 0.6, s.musouisshinenergyrestorationvalue = 2.25, s.allER = 180;
         },
         "Enlightened One:Musou Isshin Energy restoration +0.6%(2.3) & Electro DMG +32.0%"},
        {kCharacter, "onRaidenResolveStackChanged", 0, [](S& s) { s.raidenresolvestack = 37; }, "Resolve Stack: 37"},
        {kCharacter, "toggleEulaGrimheart1", 0, [](S& s) { s.icetideresdecreasepercent = 25; },
         "Grimheart1: Physical RES & Cyro RES - 25%"},
        {kCharacter, "toggleEulaGrimheart2", 0, [](S& s) { s.eulagrimheartstack = 2; },
         "Grimheart2: Increase resistance & DEF + 60%"},
        {kCharacter, "onEulaGrimheartStackChanged", 0, [](S& s) { s.eulagrimheartstack = 2; }, "Grimheart Stack: 2"},
        {kCharacter, "onEulaGlacialIlluminationStackChanged", 0, [](S& s) { s.eulaglacialstack = 17; },
         "Glacial Illumination Stack: 17"},
        {kCharacter, "toggleXiaoBaneAllEvil", 0, [](S& s) { s.baneofallevilbonusdmgpercent = 52.2; },
         "Bane of All Evil: Normal/Charged/Plunging Attack DMG + 52.2%"},
        {kCharacter, "refreshXiaoConquerorEvil", 0, [](S& s) { s.xiaoconquerorpercent = 15; },
         "Conqueror of Evil: DMG + 15%"},
        {kCharacter, "refreshXiaoDissolutionEon", 0, [](S& s) { s.xiaodissolutionpercent = 30; },
         "Dissolution Eon: Skill DMG + 30%"},
        {kCharacter, "onZhongliResonantWavesStackChanged", 0, [](S& s) { s.zhongliresonantwavesstack = 4; },
         "Resonant Waves Stack: 4"},
        {kCharacter, "refreshYaeEnlightenedBlessing", 0, [](S& s) { s.allEM = 320; },
         "Enlightened Blessing:Elemental Skill DMG +48.0%"},
        {kCharacter, "onYaeSesshouSakuraLVChanged", 0, [](S& s) { s.yaesesshousakuralv = 3; }, "Sesshou Sakura LV: 3"},
        {kCharacter, "refreshAyatoNamisen", 0, [](S& s) { s.namisendmgbonuspercent = 2.48; },
         "Namisen:Shunsuiken DMG +2.5% Max HP/Stack"},
        {kCharacter, "onAyatoNamisenStackChanged", 0, [](S& s) { s.ayatonamisenstack = 5; }, "Namisen Stack: 5"},
        {kCharacter, "toggleAyatoKamisatoArt", 0, [](S& s) { s.suiyuunormalatkdmgbonuspercent = 1578.26; },
         "Kamisato Art:Suiyuu:Chara within Normal ATK DMG +1578.3%"},
        {kCharacter, "onYelanDMGBonusChanged", 0, [](S& s) { s.yelanadaptDMGpercent = 25.5; }, "DMG Bonus: 25.5%"},
        {kCharacter, "toggleNilouDreamyDanceAeons", 0, [](S& s) { s.allHP = 45000; },
         "Dreamy Dance of Aeons: Bountiful Cores DMG +135.0%"},
        {kCharacter, "toggleNahidaCompassionIlluminated", 0,
         [](S& s) { s.character = "nahida", s.nahidaillusoryheartOn = s.nahidacompassionOn = true, s.teamMaxEM = 997; },
         "Compassion Illuminated:EM + 249"},
        {kCharacter, "refreshNahidaAwakeningElucidated", 0, [](S& s) { s.allEM = 400; },
         "Awakening Elucidated:Tri-Karma Purification DMG +20% & Crit Rate +6.0%"},
        // ---- character: constellations
        {kCharacter, "toggleNilouC6", 0, [](S& s) { s.allHP = 45000; },
         "Constellation6: Crit Rate +27.0% & Crit Damage +54.0%"},
        {kCharacter, "toggleCynoC2", 0, [](S& s) { s.cynoc2stack = 4; }, "Constellation2:Electro Damage + 40%"},
        {kCharacter, "toggleNahidaC4", 0, [](S& s) { s.nahidaseedscount = 2; }, "Constellation4: Nahida’s EM +120"},
        {kCharacter, "toggleKeqingC6", 0, [](S& s) { s.keqingc6stack = 3; }, "Constellation6: Electro Damage +18%"},
        {kCharacter, "toggleWandererC2", 0, [](S& s) { s.wandererc2stack = 13; },
         "Constellation2: Kyougen: Five Ceremonial Plays DMG +52%"},
        {kCharacter, "onWandererStackChanged", 0, [](S& s) { s.wandererc2stack = 13; }, "Stack: 13"},

        // ---- weapon passives at refinement 3
        {kWeapon, "refreshAmosStrongWilled1", 0, [](S&) {}, "Strong-Willed1: Normal and Charged Attack DMG + 18%"},
        {kWeapon, "refreshAmosStrongWilled2", 0, [](S&) {},
         "Strong-Willed2: 12% every 0.1s the arrow is in the air for up to 5 times."},
        {kWeapon, "refreshSkywardharpEchoingBallad1", 0, [](S&) {}, "Echoing Ballad1: Crit DMG + 30%"},
        {kWeapon, "refreshSkywardharpEchoingBallad2", 0, [](S&) {},
         "Echoing Ballad2: 80% chance get a 125% Physical ATK AoE DMG every 3.0s"},
        {kWeapon, "togglePrototypecrescentUnreturning", 0, [](S&) {},
         "Unreturning: Charged Attack hits on weak points + 10% Movement SPD & 54% ATK for 10s"},
        {kWeapon, "refreshJadecutterProtectorsVirtue", 0, [](S&) {}, "Protector's Virtue: HP +30% & ATK + 1.8% of Max HP"},
        {kWeapon, "refreshFreedomswornDMG", 0, [](S&) {}, "DMG 15.0%"},
        {kWeapon, "toggleMagicguideDMG", 0, [](S&) {}, "DMG 18%"},
        {kWeapon, "refreshWanderingevenstarATK", 0, [](S& s) { s.allEM = 155; }, "ATK + 55.8"},
        {kWeapon, "toggleRust", 0, [](S&) {}, "Rapid Firing: Normal ATK DMG + 60% & Charged ATK DMG - 10%"},
        {kWeapon, "refreshHarbingerCritRate", 0, [](S&) {}, "Crit Rate 21.0%"},
        {kWeapon, "refreshSlingshotNormalAttackDMG", 0, [](S&) {}, "Normal Attack DMG&Charged Attack DMG + 48%"},
        {kWeapon, "refreshMoonglowHealingBonus", 0, [](S&) {},
         "Healing Bonus +15.0%/Normal Attack DMG +2.0% of Max HP"},
        {kWeapon, "refreshThunderingpulseRuleThunder1", 0, [](S&) {}, "Rule by thunder1: ATK + 30%"},
        {kWeapon, "toggleThunderingpulseRuleThunder2", 0, [](S& s) { s.thunderingpulsestack = 1; },
         "Rule-by-thunder2: Normal ATK DMG +18% Thunder Seal stack lv1"},
        {kWeapon, "toggleThunderingpulseRuleThunder2", 0, [](S& s) { s.thunderingpulsestack = 2; },
         "Rule-by-thunder2: Normal ATK DMG +36% Thunder Seal stack lv2"},
        {kWeapon, "toggleThunderingpulseRuleThunder2", 0, [](S& s) { s.thunderingpulsestack = 3; },
         "Rule-by-thunder2: Normal ATK DMG +60% Thunder Seal stack lv3"},
        {kWeapon, "refreshAtfdDMG", 0, [](S& s) { s.atfdstack = 2; }, "DMG +36% EM +48"},
        {kWeapon, "refreshMistsplitterreforgedMistsplittersEdge1", 0, [](S&) {},
         "Mistsplitter's Edge1: Element DMG + 18%"},
        {kWeapon, "toggleMistsplitterreforgedMistsplittersEdge2", 0, [](S& s) { s.mistsplitterreforgedstack = 1; },
         "Mistsplitter's Edge2: Character Element DMG +12% Mistsplitter's Emblem lv1"},
        {kWeapon, "toggleMistsplitterreforgedMistsplittersEdge2", 0, [](S& s) { s.mistsplitterreforgedstack = 2; },
         "Mistsplitter's Edge2: Character Element DMG +24% Mistsplitter's Emblem lv2"},
        {kWeapon, "toggleMistsplitterreforgedMistsplittersEdge2", 0, [](S& s) { s.mistsplitterreforgedstack = 3; },
         "Mistsplitter's Edge2: Character Element DMG +42% Mistsplitter's Emblem lv3"},
        {kWeapon, "refreshHunterAllElementDMG", 0, [](S&) {}, "All Element DMG + 18%"},
        {kWeapon, "toggleHunterChargedAttackDMG", 0, [](S&) {}, "Charged Attack DMG +240% of EM"},
        {kWeapon, "refreshHaranHonedFlow1", 0, [](S&) {}, "Honed Flow1: Element DMG + 18%"},
        {kWeapon, "refreshHaranHonedFlow2", 0, [](S& s) { s.haranstack = 2; },
         "Honed Flow2: Normal Atk DMG +60% Wavespike stack2"},
        {kWeapon, "refreshSkywardbladeSkyPiercingFang1", 0, [](S&) {}, "Sky-Piercing Fang1: Crit Rate + 6%"},
        {kWeapon, "refreshSkywardbladeSkyPiercingFang2", 0, [](S&) {},
         "Sky-Piercing Fang2: Movement/ATK SPD + 10% & Normal/Charged hit deal additional DMG equal to 30% ATK for 12s "
         "after Elemental Burst"},
        {kWeapon, "refreshHamayumiNormalAttackDMG", 0, [](S& s) { s.hamayumienergyOn = false; },
         "Normal Attack DMG +24% &Charged Attack DMG +18%"},
        {kWeapon, "refreshHamayumiNormalAttackDMG", 0, [](S& s) { s.hamayumienergyOn = true; },
         "Normal Attack DMG +48% &Charged Attack DMG +36%"},
        {kWeapon, "refreshHomaRecklessCinnabar1", 0, [](S&) {}, "Reckless Cinnabar1: HP + 30% ATK + 1.2% of Max HP"},
        {kWeapon, "toggleHomaRecklessCinnabar2", 0, [](S&) {},
         "Reckless Cinnabar2: When HP is less than 50%, ATK + 1.4% of Max HP"},
        {kWeapon, "refreshAmenomakageuchiIwakuraSuccession", 0, [](S&) {},
         "Iwakura Succession: Gain 1 Succession Seed by Elemental Skill up to 3.After Elmental Burst regenerates "
         "9.0Energy for each Seed."},
        {kWeapon, "refreshTheblackswordJustice", 0, [](S&) {}, "Justice: Normal and Charged Attacks DMG + 30%"},
        {kWeapon, "refreshWhitetasselNormalAttackDMG", 0, [](S&) {}, "Normal Attack DMG +36%"},
        {kWeapon, "refreshThestringlessElementalSkillDMG", 0, [](S&) {}, "Elemental Skill DMG&Elemental Burst DMG +36%"},
        {kWeapon, "toggleBlackclifflongswordPressAdvantage", 0, [](S& s) { s.blackclifflongswordstack = 2; },
         "Press the Advantage: ATK + 36%"},
        {kWeapon, "pickWidsithATK", 0, [](S&) {}, "ATK + 90%"},
        {kWeapon, "pickWidsithDMG", 0, [](S&) {}, "DMG + 72%"},
        {kWeapon, "pickWidsithEM", 0, [](S&) {}, "EM + 360"},
        {kWeapon, "refreshKaguraElementalSkillDMG", 0, [](S& s) { s.kagurastack = 2; }, "Elemental Skill DMG + 36%"},
        {kWeapon, "refreshKaguraDMG", 0, [](S&) {}, "DMG + 18%"},
        {kWeapon, "refreshEngulfinglightningTimelessDreamEternalStove1", 0, [](S& s) { s.allER = 250; },
         "Timeless Dream-Eternal Stove1: ATK+63.0% (MAX 100%)"},
        {kWeapon, "refreshEngulfinglightningTimelessDreamEternalStove1", 0, [](S& s) { s.allER = 400; },
         "Timeless Dream-Eternal Stove1: ATK+100.0% (MAX 100%)"},
        {kWeapon, "toggleEngulfinglightningTimelessDreamEternalStove2", 0, [](S&) {},
         "Timeless Dream-Eternal Stove2: ER +40% after Elemental Burst"},
        {kWeapon, "refreshSkywardspineBlackWing1", 0, [](S&) {}, "Black Wing1: Crit Rate + 12% & Normal ATK SPD + 10%"},
        {kWeapon, "refreshSkywardspineBlackWing2", 0, [](S&) {},
         "Black Wing2: Normal/Charged hit have 50% chance to deal additional AoE DMG equal to 70% ATK"},
        {kWeapon, "refreshCatchElementalBurstDamage", 0, [](S&) {}, "Elemental Burst Damage + 24%"},
        {kWeapon, "refreshCatchElementalBurstCriticalRate", 0, [](S&) {}, "Elemental Burst Critical Rate + 9.0%"},
        {kWeapon, "toggleDeathmatchGladiator1", 0, [](S&) {},
         "Gladiator1: At least 2 opponents nearby,ATK & DEF increased by  + 24%"},
        {kWeapon, "toggleDeathmatchGladiator2", 0, [](S&) {},
         "Gladiator2: Fewer than 2 opponents nearby,ATK increased by  + 36%"},
        {kWeapon, "toggleDragonsbaneBaneFlameWater", 0, [](S&) {},
         "Bane of Flame and Water: Increased DMG against opponents affected by Hydro or Pyro by 28%"},
        {kWeapon, "refreshLionroarDMG", 0, [](S&) {}, "DMG + 28%"},
        {kWeapon, "togglePrimordialjadewingedspearEagleSpearJustice1", 0, [](S&) {},
         "Eagle Spear of Justice1: on hit increases ATK by4.6% for 6s"},
        {kWeapon, "refreshPrimordialjadewingedspearEagleSpearJustice2", 0, [](S&) {},
         "Eagle Spear of Justice2: While in maximum stacks, DMG increased by18%"},
        {kWeapon, "refreshTulaytullahNormalAttackDMG", 0, [](S& s) { s.tulaytullahstack = 4; }, "Normal Attack DMG28.8%"},
        {kWeapon, "refreshBrokenpinesRebelsBannerHymn1", 0, [](S&) {}, "Rebel's Banner-Hymn1: ATK + 24% "},
        {kWeapon, "toggleBrokenpinesRebelsBannerHymn2", 0, [](S&) {},
         "Rebel's Banner-Hymn2: Normal ATK SPD + 18% & ATK +30%"},
        {kWeapon, "refreshRedhornGokadaiouOtogibanashiDEF", 0, [](S&) {}, "Gokadaiou Otogibanashi: DEF + 42% "},
        {kWeapon, "refreshRedhornGokadaiouOtogibanashiNormalCharged", 0, [](S& s) { s.alldef = 2000; },
         "Gokadaiou Otogibanashi:Normal and Charged Attack DMG +60% of DEF(1200.0)"},
        {kWeapon, "ignoreSelection", 0, [](S&) {}, "HP + 24% "},
        {kWeapon, "ignoreSelection", 1, [](S&) {}, "DMG + 30%"},
        {kWeapon, "refreshWolfWolfishTracker1", 0, [](S&) {}, "Wolfish Tracker1: ATK + 30% "},
        {kWeapon, "toggleWolfWolfishTracker2", 0, [](S&) {}, "Wolfish Tracker2:Party Attack +60%"},
        {kWeapon, "refreshSkywardprideSkyRippingDragonSpine1", 0, [](S&) {}, "Sky-ripping Dragon Spine1: DMG + 12%"},
        {kWeapon, "refreshSkywardprideSkyRippingDragonSpine2", 0, [](S&) {},
         "Sky-ripping Dragon Spine2: vacuum blade DMG equal to 120% ATK"},
        {kWeapon, "refreshSkywardatlasDMG", 0, [](S&) {}, "DMG + 18%"},
        {kWeapon, "refreshMemoryofdustGoldenMajesty", 0, [](S&) {}, "Golden Majesty: on hit increases ATK by6%"},
        {kWeapon, "refreshVortexGoldenMajesty", 0, [](S&) {},
         "Golden Majesty: on hit increases ATK by6%Shield Strength30%"},
        {kWeapon, "refreshPolarstarATK", 0, [](S& s) { s.polarstarstack = 2; }, "ATK+30.0%"},
        {kWeapon, "refreshPolarstarATK", 0, [](S& s) { s.polarstarstack = 4; }, "ATK+72%"},
        {kWeapon, "refreshPolarstarElementalSkillDamage", 0, [](S&) {},
         "Elemental Skill Damage&Elemental Burst Damage +18%"},
        {kWeapon, "refreshKhajHP", 0, [](S& s) { s.allHP = 25010, s.khajstack = 2; }, "HP+30% EM+90"},
        {kWeapon, "refreshKhajEM", 0, [](S& s) { s.allHP = 25010; }, "EM +75"},
        {kWeapon, "refreshScarletsandATK", 0, [](S& s) { s.allEM = 155, s.scarletsandstack = 2; },
         "ATK + 120.9 ATK+130.2"},
        {kWeapon, "refreshIronstingDMG", 0, [](S& s) { s.ironstingstack = 2; }, "DMG + 18.0%"},
        {kWeapon, "refreshLostprayerDMG", 0, [](S& s) { s.lostprayerstack = 3; }, "DMG+36%"},
        {kWeapon, "refreshWhiteblindATK", 0, [](S& s) { s.whiteblindstack = 3; }, "ATK&DEF+27.0%"},
        {kWeapon, "refreshSerpentWavesplitter", 0, [](S&) {}, "Wavesplitter: (per stack)Deal DMG +8%"},
        {kWeapon, "refreshSealordOceanicVictory", 0, [](S&) {}, "Oceanic Victory:Elemental Burst DMG + 18%"},

        // ---- set effects (the inert chips in the order the sets stand)
        {kSets, "toggleGlideddream4pc", 0, [](S& s) { s.glideddreamstack = 3; }, "4 set: ATK + 42% EM 0"},
        {kSets, "refreshFlower4pc", 0, [](S& s) { s.flowerstack = 3; }, "4 set: Bloom/Hyperbloom/Burgeon DMG +70%"},
        {kSets, "ignoreSelection", 11, [](S& s) { s.tsuba4pc = true, s.allER = 180; },
         "4 set: Elemental Burst Damage + 45% "},
        {kSets, "ignoreSelection", 11, [](S& s) { s.tsuba4pc = true, s.allER = 301; },
         "4 set: Elemental Burst Damage + 75% "},
        {kSets, "ignoreSelection", 11, [](S& s) { s.tsuba4pc = false, s.allER = 180; },
         "4 set: Elemental Burst Damage + 0% "},
        {kSets, "ignoreSelection", 12, [](S& s) { s.witch4pc = true, s.witchstack = 1; }, "2 set: Pyro Damage +22.5% "},
        {kSets, "ignoreSelection", 16, [](S& s) { s.pale4pc = true, s.palestack = 1; }, "2 set: Physical Damage +25% "},
        {kSets, "ignoreSelection", 16, [](S& s) { s.pale4pc = true, s.palestack = 2; }, "2 set: Physical Damage +50% "},
        {kSets, "ignoreSelection", 16, [](S& s) { s.pale4pc = false, s.palestack = 2; }, "2 set: Physical Damage +25% "},
        {kSets, "ignoreSelection", 17, [](S& s) { s.palestack = 2; }, "4 set: ATK + 18% "},
        {kSets, "ignoreSelection", 19, [](S& s) { s.huskstack = 3; }, "4 set: DEF + 18% & Geo Damage +18%"},
        {kSets, "ignoreSelection", 22, [](S& s) { s.vermillionstack = 3; }, "4 set: ATK + 38%"},

        // ---- team weapons at refinement 3
        {kBuffs, "toggleElegyfortheendbuff", 0, [](S& s) { s.elegyfortheendref = 3; },
         "Elegy for the End: EM +150ATK +30%"},
        {kBuffs, "toggleFreedomswornbuff", 0, [](S& s) { s.freedomswornref = 3; },
         "Freedom-Sworn: Normal Attack/Charged Attack/Plunge Attack +24% ATK +30%"},
    };
    // The tsuba4pc cases take a quarter of ER capped at 75%: 180 gives 45%, 301 stops at 75%, and
    // without the 4-piece the text reads 0%. witch4pc with one stack reads 15 + 7.5 = 22.5%. The
    // pale 2-piece doubles to 50% at two stacks only with pale4pc set. Three gilded stacks read 3
    // · 14 = 42% ATK and 150 − 3 · 50 = 0 EM. Engulfing at 250% ER reads (250 − 100) · 0.42 =
    // 63.0% under a 100% cap.
    return all;
}

// For each case, finds the control and reads its text against the state stateFor builds.
TEST(OptionLabelNumbers, EachLabelReadsItsNumbersWorkedOutFromTheState) {
    for (const LabelCase& c : cases()) {
        const OptionItem* item = control(c.section, c.handler, c.nth);
        // ASSERT stops the test at the first case whose control is missing, since item is
        // dereferenced below. The message gives the section, handler and index.
        ASSERT_NE(item, nullptr) << c.section.name << ": no " << c.handler << " #" << c.nth;
        // Each case gets a fresh state from stateFor.
        EXPECT_EQ(labelText(item->text, stateFor(c), identity), c.text) << c.handler << " #" << c.nth;
    }
}

// Every control of the four sections whose text or tooltip labelHasNumbers reports must be the
// exact item, by address, that some case points at.
TEST(OptionLabelNumbers, NoLabelWithANumberIsLeftWithoutACase) {
    // Holds the addresses control() returns for the cases.
    std::set<const OptionItem*> covered;
    // A case whose control is missing adds nullptr, which matches no item.
    for (const LabelCase& c : cases()) covered.insert(control(c.section, c.handler, c.nth));
    // Only the four sections the cases name are walked.
    for (const Section* section : {&kCharacter, &kWeapon, &kSets, &kBuffs}) {
        std::map<std::string_view, int> seen;
        for (const OptionItem& item : section->items) {
            if (item.kind != ItemKind::Control) continue;
            // seen counts controls per handler in walk order, as control() does, so nth is the
            // index a case would use to reach this item.
            const int nth = seen[item.handler]++;
            // Checked only when either label carries a number. The failure names the handler and
            // index a new case should use.
            if (labelHasNumbers(item.text) || labelHasNumbers(item.tip))
                EXPECT_TRUE(covered.contains(&item)) << section->name << ": " << item.handler << " #" << nth;
        }
    }
}

}  // namespace
}  // namespace korvath

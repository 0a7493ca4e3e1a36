// Handlers of the options panel's "Weapon" group: the passive effects of the weapon in use,
// with the conditions and stack counts they depend on. 50 blocks serve 51 weapons ("unforged"
// and "memoryofdust" share one); the other weapons and the "Custom" entries have no block.
//
// Most passive switches are also set by weaponstatcontrol whenever a weapon is chosen, so a
// change made here lasts until that weapon is chosen again.
#include <array>

#include "calculator/handlers_options.h"

namespace korvath {

using S = MyHomePageState;

namespace {

// "deathmatch": the two Gladiator switches exclude each other; a tap on either hands over.
void deathmatchHandOverFrom1(S& s, const HandlerArg& a) { s.deathmatchpassive2 = !a.on; }
// Chained with then on the Gladiator 2 toggle, this writes only deathmatchpassive1, as the
// negation of a.on: when a.on is true switch 1 goes off, and when a.on is false switch 1 comes on.
// The field of switch 2 itself is left to its toggle row. The handler takes the state by reference
// and changes it in place, so nothing is returned.
void deathmatchHandOverFrom2(S& s, const HandlerArg& a) { s.deathmatchpassive1 = !a.on; }

// "khaj": the EM bonus is on exactly while the count is at its full 3.
void khajFullStacks(S& s, const HandlerArg&) { s.khajpassive1 = s.khajstack == 3; }

// "primordialjadewingedspear": the maximum-stack switch follows the chip last chosen.
void primordialjadewingedspearAtMaximum(S& s, const HandlerArg&) { s.primordialjadewingedspearpassive2 = true; }
// Chained with then on count chips 1 to 6 of Eagle Spear Justice, while chip 7 uses
// primordialjadewingedspearAtMaximum instead, so 7 is the one count treated as the maximum.
// Example: choosing chip 4 stores primordialjadewingedspearstack = 4 (ChoiceForm::Set), then this
// clears primordialjadewingedspearpassive2, which the Justice 2 refresh row displays through
// showing; choosing chip 7 stores 7 and sets the switch. Within this group these seven chips are
// the only rows that write the switch.
void primordialjadewingedspearBelowMaximum(S& s, const HandlerArg&) {
    // The stored count is not read here, unlike khajFullStacks, which compares khajstack: the chip
    // that was tapped, not primordialjadewingedspearstack, decides the value.
    s.primordialjadewingedspearpassive2 = false;
}

// "kagura": the "DMG" chip shows full stacks.
bool kaguraAtThree(const S& s) { return s.kagurastack == 3; }

// One block serves both "unforged" and "memoryofdust" and writes the "memoryofdust" fields.
bool unforgedOrMemoryofdust(const S& s) { return s.weapon == "unforged" || s.weapon == "memoryofdust"; }

// Blocks shown while the weapon's own passive switch is on (weaponstatcontrol turns it on
// exactly when that weapon is chosen).
bool amosPassive(const S& s) { return s.amospassive1; }
// Unlike weaponIs, these conditions read a stored switch instead of the weapon name, so a block
// stays hidden while its switch is off even with its weapon chosen. No row of this table toggles
// skywardharppassive1 (nor amospassive1), so this group cannot hide or show its own block; only
// the code that sets the switch can.
bool skywardharpPassive(const S& s) { return s.skywardharppassive1; }
// Gates the whole Rule Thunder block, including the toggle of thunderingpulsepassive2 and count
// chips 1 to 3. The gate reads passive1 alone, so turning passive2 off leaves the count chips
// shown, and no then handler on that toggle resets thunderingpulsestack.
bool thunderingpulsePassive(const S& s) { return s.thunderingpulsepassive1; }
// Same pattern as Rule Thunder: the gate reads passive1 only, so the toggle of
// mistsplitterreforgedpassive2 and count chips 1 to 3 (ChoiceForm::Set) stay shown whatever
// passive2 holds, and mistsplitterreforgedstack is not reset when passive2 changes.
bool mistsplitterreforgedPassive(const S& s) { return s.mistsplitterreforgedpassive1; }

// Each entry is a chain: refresh, toggle or pick makes the row for one chip id, and showing,
// selectedWhen, then and shownWhen add to it. Every chain must yield one type, because std::array
// deduces a single element type and weaponHandlerRows hands the array out as a span of const
// HandlerRow. Being constexpr, the table takes conditions and handlers as plain functions, whose
// addresses are constants. SetOrClear rows follow the widsith rule: choosing khaj chip 3 twice
// leaves khajstack at 0, and khajFullStacks then turns khajpassive1 off.
constexpr std::array kRows{
    // "amos"
    // The chips read "0.1s" to "0.5s" and store the counts 1 to 5.
    refresh("refreshAmosStrongWilled1").shownWhen(amosPassive),
    refresh("refreshAmosStrongWilled2").shownWhen(amosPassive),
    pick("pickAmosStrongWilled2At0p1s", &S::amosstack, 1, ChoiceForm::Set).shownWhen(amosPassive),
    pick("pickAmosStrongWilled2At0p2s", &S::amosstack, 2, ChoiceForm::Set).shownWhen(amosPassive),
    pick("pickAmosStrongWilled2At0p3s", &S::amosstack, 3, ChoiceForm::Set).shownWhen(amosPassive),
    pick("pickAmosStrongWilled2At0p4s", &S::amosstack, 4, ChoiceForm::Set).shownWhen(amosPassive),
    pick("pickAmosStrongWilled2At0p5s", &S::amosstack, 5, ChoiceForm::Set).shownWhen(amosPassive),
    // "skywardharp"
    refresh("refreshSkywardharpEchoingBallad1").shownWhen(skywardharpPassive),
    refresh("refreshSkywardharpEchoingBallad2").shownWhen(skywardharpPassive),
    // "prototypecrescent"
    toggle("togglePrototypecrescentUnreturning", &S::prototypecrescentpassive1).shownWhen(weaponIs<"prototypecrescent">),
    // "jadecutter"
    refresh("refreshJadecutterProtectorsVirtue").showing(&S::jadecutterpassive1).shownWhen(weaponIs<"jadecutter">),
    // "freedomsworn"
    refresh("refreshFreedomswornDMG").shownWhen(weaponIs<"freedomsworn">),
    // "magicguide"
    toggle("toggleMagicguideDMG", &S::magicguidepassive1).shownWhen(weaponIs<"magicguide">),
    // "wanderingevenstar"
    refresh("refreshWanderingevenstarATK").shownWhen(weaponIs<"wanderingevenstar">),
    // "rust"
    toggle("toggleRust", &S::rustpassive1).shownWhen(weaponIs<"rust">),
    // "harbinger"
    refresh("refreshHarbingerCritRate").shownWhen(weaponIs<"harbinger">),
    // "slingshot"
    refresh("refreshSlingshotNormalAttackDMG").shownWhen(weaponIs<"slingshot">),
    // "moonglow"
    refresh("refreshMoonglowHealingBonus").shownWhen(weaponIs<"moonglow">),
    // "thunderingpulse"
    refresh("refreshThunderingpulseRuleThunder1").shownWhen(thunderingpulsePassive),
    toggle("toggleThunderingpulseRuleThunder2", &S::thunderingpulsepassive2).shownWhen(thunderingpulsePassive),
    pick("pickThunderingpulseRuleThunder2At1", &S::thunderingpulsestack, 1, ChoiceForm::Set).shownWhen(thunderingpulsePassive),
    pick("pickThunderingpulseRuleThunder2At2", &S::thunderingpulsestack, 2, ChoiceForm::Set).shownWhen(thunderingpulsePassive),
    pick("pickThunderingpulseRuleThunder2At3", &S::thunderingpulsestack, 3, ChoiceForm::Set).shownWhen(thunderingpulsePassive),
    // "atfd"
    refresh("refreshAtfdDMG").shownWhen(weaponIs<"atfd">),
    pick("pickAtfdDMGAt1", &S::atfdstack, 1, ChoiceForm::Set).shownWhen(weaponIs<"atfd">),
    pick("pickAtfdDMGAt2", &S::atfdstack, 2, ChoiceForm::Set).shownWhen(weaponIs<"atfd">),
    pick("pickAtfdDMGAt3", &S::atfdstack, 3, ChoiceForm::Set).shownWhen(weaponIs<"atfd">),
    pick("pickAtfdDMGAt4", &S::atfdstack, 4, ChoiceForm::Set).shownWhen(weaponIs<"atfd">),
    // "mistsplitterreforged"
    refresh("refreshMistsplitterreforgedMistsplittersEdge1").shownWhen(mistsplitterreforgedPassive),
    toggle("toggleMistsplitterreforgedMistsplittersEdge2", &S::mistsplitterreforgedpassive2).shownWhen(mistsplitterreforgedPassive),
    pick("pickMistsplitterreforgedMistsplittersEdge2At1", &S::mistsplitterreforgedstack, 1, ChoiceForm::Set).shownWhen(mistsplitterreforgedPassive),
    pick("pickMistsplitterreforgedMistsplittersEdge2At2", &S::mistsplitterreforgedstack, 2, ChoiceForm::Set).shownWhen(mistsplitterreforgedPassive),
    pick("pickMistsplitterreforgedMistsplittersEdge2At3", &S::mistsplitterreforgedstack, 3, ChoiceForm::Set).shownWhen(mistsplitterreforgedPassive),
    // "hunter"
    refresh("refreshHunterAllElementDMG").shownWhen(weaponIs<"hunter">),
    toggle("toggleHunterChargedAttackDMG", &S::hunterpassive1).shownWhen(weaponIs<"hunter">),
    // "haran"
    refresh("refreshHaranHonedFlow1").shownWhen(weaponIs<"haran">),
    refresh("refreshHaranHonedFlow2").shownWhen(weaponIs<"haran">),
    pick("pickHaranHonedFlow2At1", &S::haranstack, 1, ChoiceForm::SetOrClear).shownWhen(weaponIs<"haran">),
    pick("pickHaranHonedFlow2At2", &S::haranstack, 2, ChoiceForm::SetOrClear).shownWhen(weaponIs<"haran">),
    // "skywardblade"
    refresh("refreshSkywardbladeSkyPiercingFang1").showing(&S::skywardbladepassive1).shownWhen(weaponIs<"skywardblade">),
    refresh("refreshSkywardbladeSkyPiercingFang2").showing(&S::skywardbladepassive2).shownWhen(weaponIs<"skywardblade">),
    // "hamayumi"
    refresh("refreshHamayumiNormalAttackDMG").shownWhen(weaponIs<"hamayumi">),
    toggle("toggleHamayumiEnergyReaches100", &S::hamayumienergyOn).shownWhen(weaponIs<"hamayumi">),
    // "homa"
    refresh("refreshHomaRecklessCinnabar1").shownWhen(weaponIs<"homa">),
    // hpbelow50On is also Hu Tao's "Sanguine Rouge" switch: both chips flip it.
    toggle("toggleHomaRecklessCinnabar2", &S::hpbelow50On).shownWhen(weaponIs<"homa">),
    // "amenomakageuchi"
    refresh("refreshAmenomakageuchiIwakuraSuccession").showing(&S::amenomakageuchipassive1).shownWhen(weaponIs<"amenomakageuchi">),
    // "theblacksword"
    refresh("refreshTheblackswordJustice").showing(&S::theblackswordpassive1).shownWhen(weaponIs<"theblacksword">),
    // "whitetassel"
    refresh("refreshWhitetasselNormalAttackDMG").shownWhen(weaponIs<"whitetassel">),
    // "thestringless"
    refresh("refreshThestringlessElementalSkillDMG").shownWhen(weaponIs<"thestringless">),
    // "blackclifflongsword"
    toggle("toggleBlackclifflongswordPressAdvantage", &S::blackclifflongswordpassive1).shownWhen(weaponIs<"blackclifflongsword">),
    pick("pickBlackclifflongswordPressAdvantageAt1", &S::blackclifflongswordstack, 1, ChoiceForm::Set).shownWhen(weaponIs<"blackclifflongsword">),
    pick("pickBlackclifflongswordPressAdvantageAt2", &S::blackclifflongswordstack, 2, ChoiceForm::Set).shownWhen(weaponIs<"blackclifflongsword">),
    pick("pickBlackclifflongswordPressAdvantageAt3", &S::blackclifflongswordstack, 3, ChoiceForm::Set).shownWhen(weaponIs<"blackclifflongsword">),
    // "widsith"
    // The chips read "ATK", "DMG", "EM" and store 1, 2, 3; choosing the selected one clears to 0.
    pick("pickWidsithATK", &S::widsithbuff, 1, ChoiceForm::SetOrClear).shownWhen(weaponIs<"widsith">),
    pick("pickWidsithDMG", &S::widsithbuff, 2, ChoiceForm::SetOrClear).shownWhen(weaponIs<"widsith">),
    pick("pickWidsithEM", &S::widsithbuff, 3, ChoiceForm::SetOrClear).shownWhen(weaponIs<"widsith">),
    // "kagura"
    refresh("refreshKaguraElementalSkillDMG").shownWhen(weaponIs<"kagura">),
    refresh("refreshKaguraDMG").selectedWhen(kaguraAtThree).shownWhen(weaponIs<"kagura">),
    pick("pickKaguraDMGAt1", &S::kagurastack, 1, ChoiceForm::Set).shownWhen(weaponIs<"kagura">),
    pick("pickKaguraDMGAt2", &S::kagurastack, 2, ChoiceForm::Set).shownWhen(weaponIs<"kagura">),
    pick("pickKaguraDMGAt3", &S::kagurastack, 3, ChoiceForm::Set).shownWhen(weaponIs<"kagura">),
    // "engulfinglightning"
    refresh("refreshEngulfinglightningTimelessDreamEternalStove1").showing(&S::engulfinglightningpassive1).shownWhen(weaponIs<"engulfinglightning">),
    toggle("toggleEngulfinglightningTimelessDreamEternalStove2", &S::engulfinglightningpassive2).shownWhen(weaponIs<"engulfinglightning">),
    // "skywardspine"
    refresh("refreshSkywardspineBlackWing1").showing(&S::skywardspinepassive1).shownWhen(weaponIs<"skywardspine">),
    refresh("refreshSkywardspineBlackWing2").showing(&S::skywardspinepassive2).shownWhen(weaponIs<"skywardspine">),
    // "catch"
    refresh("refreshCatchElementalBurstDamage").shownWhen(weaponIs<"catch">),
    refresh("refreshCatchElementalBurstCriticalRate").shownWhen(weaponIs<"catch">),
    // "deathmatch"
    toggle("toggleDeathmatchGladiator1", &S::deathmatchpassive1).then(deathmatchHandOverFrom1).shownWhen(weaponIs<"deathmatch">),
    toggle("toggleDeathmatchGladiator2", &S::deathmatchpassive2).then(deathmatchHandOverFrom2).shownWhen(weaponIs<"deathmatch">),
    // "dragonsbane"
    toggle("toggleDragonsbaneBaneFlameWater", &S::dragonsbanepassive1).shownWhen(weaponIs<"dragonsbane">),
    // "lionroar"
    refresh("refreshLionroarDMG").shownWhen(weaponIs<"lionroar">),
    // "primordialjadewingedspear"
    toggle("togglePrimordialjadewingedspearEagleSpearJustice1", &S::primordialjadewingedspearpassive1).shownWhen(weaponIs<"primordialjadewingedspear">),
    pick("pickPrimordialjadewingedspearEagleSpearJustice1At1", &S::primordialjadewingedspearstack, 1, ChoiceForm::Set).then(primordialjadewingedspearBelowMaximum).shownWhen(weaponIs<"primordialjadewingedspear">),
    pick("pickPrimordialjadewingedspearEagleSpearJustice1At2", &S::primordialjadewingedspearstack, 2, ChoiceForm::Set).then(primordialjadewingedspearBelowMaximum).shownWhen(weaponIs<"primordialjadewingedspear">),
    pick("pickPrimordialjadewingedspearEagleSpearJustice1At3", &S::primordialjadewingedspearstack, 3, ChoiceForm::Set).then(primordialjadewingedspearBelowMaximum).shownWhen(weaponIs<"primordialjadewingedspear">),
    pick("pickPrimordialjadewingedspearEagleSpearJustice1At4", &S::primordialjadewingedspearstack, 4, ChoiceForm::Set).then(primordialjadewingedspearBelowMaximum).shownWhen(weaponIs<"primordialjadewingedspear">),
    pick("pickPrimordialjadewingedspearEagleSpearJustice1At5", &S::primordialjadewingedspearstack, 5, ChoiceForm::Set).then(primordialjadewingedspearBelowMaximum).shownWhen(weaponIs<"primordialjadewingedspear">),
    pick("pickPrimordialjadewingedspearEagleSpearJustice1At6", &S::primordialjadewingedspearstack, 6, ChoiceForm::Set).then(primordialjadewingedspearBelowMaximum).shownWhen(weaponIs<"primordialjadewingedspear">),
    pick("pickPrimordialjadewingedspearEagleSpearJustice1At7", &S::primordialjadewingedspearstack, 7, ChoiceForm::Set).then(primordialjadewingedspearAtMaximum).shownWhen(weaponIs<"primordialjadewingedspear">),
    refresh("refreshPrimordialjadewingedspearEagleSpearJustice2").showing(&S::primordialjadewingedspearpassive2).shownWhen(weaponIs<"primordialjadewingedspear">),
    // "tulaytullah"
    refresh("refreshTulaytullahNormalAttackDMG").shownWhen(weaponIs<"tulaytullah">),
    pick("pickTulaytullahNormalAttackDMGAt1", &S::tulaytullahstack, 1, ChoiceForm::Set).shownWhen(weaponIs<"tulaytullah">),
    pick("pickTulaytullahNormalAttackDMGAt2", &S::tulaytullahstack, 2, ChoiceForm::Set).shownWhen(weaponIs<"tulaytullah">),
    pick("pickTulaytullahNormalAttackDMGAt3", &S::tulaytullahstack, 3, ChoiceForm::Set).shownWhen(weaponIs<"tulaytullah">),
    pick("pickTulaytullahNormalAttackDMGAt4", &S::tulaytullahstack, 4, ChoiceForm::Set).shownWhen(weaponIs<"tulaytullah">),
    pick("pickTulaytullahNormalAttackDMGAt5", &S::tulaytullahstack, 5, ChoiceForm::Set).shownWhen(weaponIs<"tulaytullah">),
    pick("pickTulaytullahNormalAttackDMGAt6", &S::tulaytullahstack, 6, ChoiceForm::Set).shownWhen(weaponIs<"tulaytullah">),
    pick("pickTulaytullahNormalAttackDMGAt7", &S::tulaytullahstack, 7, ChoiceForm::Set).shownWhen(weaponIs<"tulaytullah">),
    pick("pickTulaytullahNormalAttackDMGAt8", &S::tulaytullahstack, 8, ChoiceForm::Set).shownWhen(weaponIs<"tulaytullah">),
    pick("pickTulaytullahNormalAttackDMGAt9", &S::tulaytullahstack, 9, ChoiceForm::Set).shownWhen(weaponIs<"tulaytullah">),
    pick("pickTulaytullahNormalAttackDMGAt10", &S::tulaytullahstack, 10, ChoiceForm::Set).shownWhen(weaponIs<"tulaytullah">),
    // "brokenpines"
    refresh("refreshBrokenpinesRebelsBannerHymn1").shownWhen(weaponIs<"brokenpines">),
    toggle("toggleBrokenpinesRebelsBannerHymn2", &S::brokenpinespassive1).shownWhen(weaponIs<"brokenpines">),
    // "redhorn"
    refresh("refreshRedhornGokadaiouOtogibanashiDEF").shownWhen(weaponIs<"redhorn">),
    refresh("refreshRedhornGokadaiouOtogibanashiNormalCharged").shownWhen(weaponIs<"redhorn">),
    // "aqua"
    // Its two chips use the shared inert handler (kInertChips below).
    // "wolf"
    refresh("refreshWolfWolfishTracker1").shownWhen(weaponIs<"wolf">),
    toggle("toggleWolfWolfishTracker2", &S::wolfpassive1).shownWhen(weaponIs<"wolf">),
    // "skywardpride"
    refresh("refreshSkywardprideSkyRippingDragonSpine1").shownWhen(weaponIs<"skywardpride">),
    refresh("refreshSkywardprideSkyRippingDragonSpine2").shownWhen(weaponIs<"skywardpride">),
    // "skywardatlas"
    refresh("refreshSkywardatlasDMG").shownWhen(weaponIs<"skywardatlas">),
    // "unforged", "memoryofdust"
    // Also the block of "unforged".
    refresh("refreshMemoryofdustGoldenMajesty").shownWhen(unforgedOrMemoryofdust),
    pick("pickMemoryofdustGoldenMajestyAt1", &S::memoryofduststack, 1, ChoiceForm::SetOrClear).shownWhen(unforgedOrMemoryofdust),
    pick("pickMemoryofdustGoldenMajestyAt2", &S::memoryofduststack, 2, ChoiceForm::SetOrClear).shownWhen(unforgedOrMemoryofdust),
    pick("pickMemoryofdustGoldenMajestyAt3", &S::memoryofduststack, 3, ChoiceForm::SetOrClear).shownWhen(unforgedOrMemoryofdust),
    pick("pickMemoryofdustGoldenMajestyAt4", &S::memoryofduststack, 4, ChoiceForm::SetOrClear).shownWhen(unforgedOrMemoryofdust),
    pick("pickMemoryofdustGoldenMajestyAt5", &S::memoryofduststack, 5, ChoiceForm::SetOrClear).shownWhen(unforgedOrMemoryofdust),
    toggle("toggleMemoryofdustGoldenMajesty", &S::memoryofdustshieldOn).shownWhen(unforgedOrMemoryofdust),
    // "vortex"
    refresh("refreshVortexGoldenMajesty").shownWhen(weaponIs<"vortex">),
    pick("pickVortexGoldenMajestyAt1", &S::vortexstack, 1, ChoiceForm::SetOrClear).shownWhen(weaponIs<"vortex">),
    pick("pickVortexGoldenMajestyAt2", &S::vortexstack, 2, ChoiceForm::SetOrClear).shownWhen(weaponIs<"vortex">),
    pick("pickVortexGoldenMajestyAt3", &S::vortexstack, 3, ChoiceForm::SetOrClear).shownWhen(weaponIs<"vortex">),
    pick("pickVortexGoldenMajestyAt4", &S::vortexstack, 4, ChoiceForm::SetOrClear).shownWhen(weaponIs<"vortex">),
    pick("pickVortexGoldenMajestyAt5", &S::vortexstack, 5, ChoiceForm::SetOrClear).shownWhen(weaponIs<"vortex">),
    toggle("toggleVortexGoldenMajesty", &S::vortexshieldOn).shownWhen(weaponIs<"vortex">),
    // "polarstar"
    refresh("refreshPolarstarATK").shownWhen(weaponIs<"polarstar">),
    pick("pickPolarstarATKAt1", &S::polarstarstack, 1, ChoiceForm::SetOrClear).shownWhen(weaponIs<"polarstar">),
    pick("pickPolarstarATKAt2", &S::polarstarstack, 2, ChoiceForm::SetOrClear).shownWhen(weaponIs<"polarstar">),
    pick("pickPolarstarATKAt3", &S::polarstarstack, 3, ChoiceForm::SetOrClear).shownWhen(weaponIs<"polarstar">),
    pick("pickPolarstarATKAt4", &S::polarstarstack, 4, ChoiceForm::SetOrClear).shownWhen(weaponIs<"polarstar">),
    refresh("refreshPolarstarElementalSkillDamage").shownWhen(weaponIs<"polarstar">),
    // "khaj"
    refresh("refreshKhajHP").shownWhen(weaponIs<"khaj">),
    pick("pickKhajHPAt1", &S::khajstack, 1, ChoiceForm::SetOrClear).then(khajFullStacks).shownWhen(weaponIs<"khaj">),
    pick("pickKhajHPAt2", &S::khajstack, 2, ChoiceForm::SetOrClear).then(khajFullStacks).shownWhen(weaponIs<"khaj">),
    pick("pickKhajHPAt3", &S::khajstack, 3, ChoiceForm::SetOrClear).then(khajFullStacks).shownWhen(weaponIs<"khaj">),
    refresh("refreshKhajEM").showing(&S::khajpassive1).shownWhen(weaponIs<"khaj">),
    // "scarletsand"
    refresh("refreshScarletsandATK").shownWhen(weaponIs<"scarletsand">),
    pick("pickScarletsandATKAt1", &S::scarletsandstack, 1, ChoiceForm::SetOrClear).shownWhen(weaponIs<"scarletsand">),
    pick("pickScarletsandATKAt2", &S::scarletsandstack, 2, ChoiceForm::SetOrClear).shownWhen(weaponIs<"scarletsand">),
    pick("pickScarletsandATKAt3", &S::scarletsandstack, 3, ChoiceForm::SetOrClear).shownWhen(weaponIs<"scarletsand">),
    // "ironsting"
    refresh("refreshIronstingDMG").shownWhen(weaponIs<"ironsting">),
    pick("pickIronstingDMGAt1", &S::ironstingstack, 1, ChoiceForm::SetOrClear).shownWhen(weaponIs<"ironsting">),
    pick("pickIronstingDMGAt2", &S::ironstingstack, 2, ChoiceForm::SetOrClear).shownWhen(weaponIs<"ironsting">),
    // "lostprayer"
    refresh("refreshLostprayerDMG").shownWhen(weaponIs<"lostprayer">),
    pick("pickLostprayerDMGAt1", &S::lostprayerstack, 1, ChoiceForm::SetOrClear).shownWhen(weaponIs<"lostprayer">),
    pick("pickLostprayerDMGAt2", &S::lostprayerstack, 2, ChoiceForm::SetOrClear).shownWhen(weaponIs<"lostprayer">),
    pick("pickLostprayerDMGAt3", &S::lostprayerstack, 3, ChoiceForm::SetOrClear).shownWhen(weaponIs<"lostprayer">),
    pick("pickLostprayerDMGAt4", &S::lostprayerstack, 4, ChoiceForm::SetOrClear).shownWhen(weaponIs<"lostprayer">),
    // "whiteblind"
    refresh("refreshWhiteblindATK").shownWhen(weaponIs<"whiteblind">),
    pick("pickWhiteblindATKAt1", &S::whiteblindstack, 1, ChoiceForm::SetOrClear).shownWhen(weaponIs<"whiteblind">),
    pick("pickWhiteblindATKAt2", &S::whiteblindstack, 2, ChoiceForm::SetOrClear).shownWhen(weaponIs<"whiteblind">),
    pick("pickWhiteblindATKAt3", &S::whiteblindstack, 3, ChoiceForm::SetOrClear).shownWhen(weaponIs<"whiteblind">),
    pick("pickWhiteblindATKAt4", &S::whiteblindstack, 4, ChoiceForm::SetOrClear).shownWhen(weaponIs<"whiteblind">),
    // "serpent"
    refresh("refreshSerpentWavesplitter").shownWhen(weaponIs<"serpent">),
    pick("pickSerpentWavesplitterAt1", &S::serpentstack, 1, ChoiceForm::SetOrClear).shownWhen(weaponIs<"serpent">),
    pick("pickSerpentWavesplitterAt2", &S::serpentstack, 2, ChoiceForm::SetOrClear).shownWhen(weaponIs<"serpent">),
    pick("pickSerpentWavesplitterAt3", &S::serpentstack, 3, ChoiceForm::SetOrClear).shownWhen(weaponIs<"serpent">),
    pick("pickSerpentWavesplitterAt4", &S::serpentstack, 4, ChoiceForm::SetOrClear).shownWhen(weaponIs<"serpent">),
    pick("pickSerpentWavesplitterAt5", &S::serpentstack, 5, ChoiceForm::SetOrClear).shownWhen(weaponIs<"serpent">),
    // "sealord"
    refresh("refreshSealordOceanicVictory").shownWhen(weaponIs<"sealord">),
};

// "aqua": both chips are always selected and do nothing when tapped.
constexpr std::array kInertChips{
    InertChip{"aqua", "", "HP", ChipShows::always(), weaponIs<"aqua">},
    InertChip{"aqua", "", "DMG", ChipShows::always(), weaponIs<"aqua">},
};

}  // namespace

// Hands out the table without copying it: the span points into kRows, which has static storage
// duration, so the span stays valid for the whole run and lists the rows in the order written
// above, block by block. Callers get const rows and cannot alter them; the state a row names is
// not stored in the row but passed by reference to its conditions and handlers when they run.
std::span<const HandlerRow> weaponHandlerRows() { return kRows; }
// Same lifetime rule for the two "aqua" entries. They sit in their own table of InertChip values,
// each with ChipShows::always() and the weaponIs<"aqua"> condition, and carry no field and no
// handler, unlike the rows of kRows.
std::span<const InertChip> weaponInertChips() { return kInertChips; }

}  // namespace korvath

/*
 * Fills the current character's talent multiplier fields in the page state from that character's
 * talent table, each read at the normal-attack, skill or burst level held in the state.
 * Per-character lists pair a state field with a table key and a talent level. talentMultipliersOf
 * finds the list by character key, and computeTalentMultipliers stores each entry, then reads
 * Cyno's attacks in a step of their own. An entry fills a double field, a whole-number field, or,
 * when its key is empty, a field whose key is built from yaesesshousakuralv. A missing table, row
 * or level leaves fields as they were.
 */
#include "screen/talent_multipliers.h"

#include <array>
#include <string>

#include "data/talent_tables.h"

namespace korvath {

namespace {

using S = MyHomePageState;

// An entry read into a whole-number field.
constexpr TalentMultiplier wholeNumber(int S::*field, std::string_view key, TalentLevel level) {
    // The double field is left null and the int pointer goes in the last slot. store checks
    // wholeField first, so the null double field is never written. The read value is truncated
    // toward zero, so 25.0 becomes 25.
    return TalentMultiplier{nullptr, key, level, field};
}
// Yae's Sesshou Sakura: the row follows yaesesshousakuralv; read at the skill level.
constexpr TalentMultiplier sesshouSakura(double S::*field) {
    // The empty key is what marks this entry. store then builds the key from yaesesshousakuralv at
    // call time, so level 3 reads "Sesshou Sakura LV3 DMG" at the skill level. An entry from this
    // builder must keep its key empty.
    return TalentMultiplier{field, {}, TalentLevel::skill, nullptr};
}

// Each entry is {field, key, level}: the field receives the row named by key at that talent level.
// Fields such as hit1dmgpercent are shared by all characters. Only the current character's list
// runs, so fields not on it keep whatever they last held.
constexpr TalentMultiplier kYoimiya[] = {
    {&S::hit1dmgpercent, "1hitDMG", TalentLevel::normal},
    {&S::hit2dmgpercent, "2hitDMG", TalentLevel::normal},
    {&S::hit3dmgpercent, "3hitDMG", TalentLevel::normal},
    {&S::hit4dmgpercent, "4hitDMG", TalentLevel::normal},
    {&S::hit5dmgpercent, "5hitDMG", TalentLevel::normal},
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
    {&S::aimdmgpercent, "AimShootDMG", TalentLevel::normal},
    {&S::yoimiyacaimdmgpercent, "ChargedAimShootDMG", TalentLevel::normal},
    {&S::kindlingdmgpercent, "KindlingArrowDMG", TalentLevel::normal},
    {&S::teikafiredancebonuspercent, "Teika Fire Dance Bonus", TalentLevel::skill},
    {&S::ryukinsaxifragedmgpercent, "Ryukin Saxifrage DMG", TalentLevel::burst},
    {&S::aurousblazedmgpercent, "Aurous Blaze DMG", TalentLevel::burst},
};
// Both of Ganyu's skill entries, a damage field and an HP field, follow the same skill level. Her
// hit6 entry writes hit6dmgpercent, which is separate from the three hit6 fields zeroed at the
// start of each computation.
constexpr TalentMultiplier kGanyu[] = {
    {&S::hit1dmgpercent, "1hitDMG", TalentLevel::normal},
    {&S::hit2dmgpercent, "2hitDMG", TalentLevel::normal},
    {&S::hit3dmgpercent, "3hitDMG", TalentLevel::normal},
    {&S::hit4dmgpercent, "4hitDMG", TalentLevel::normal},
    {&S::hit5dmgpercent, "5hitDMG", TalentLevel::normal},
    {&S::hit6dmgpercent, "6hitDMG", TalentLevel::normal},
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
    {&S::aimdmgpercent, "AimShootDMG", TalentLevel::normal},
    {&S::ganyucaimdmgpercent, "ChargedAimShootDMG", TalentLevel::normal},
    {&S::frostflakedmgpercent, "Frostflake Arrow DMG", TalentLevel::normal},
    {&S::frostflakebloomdmgpercent, "Frostflake Arrow Bloom DMG", TalentLevel::normal},
    {&S::trailoftheqilindmgpercent, "Trail of the Qilin DMG", TalentLevel::skill},
    {&S::trailoftheqilinhppercent, "Trail of the Qilin HP", TalentLevel::skill},
    {&S::celestialshowerdmgpercent, "Celestial Shower DMG", TalentLevel::burst},
};
// Ayaka's charged attack uses the shared chargedattackdmgpercent field, whereas the bow characters
// above read their charged aimed shot into a field of their own.
constexpr TalentMultiplier kAyaka[] = {
    {&S::hit1dmgpercent, "1hitDMG", TalentLevel::normal},
    {&S::hit2dmgpercent, "2hitDMG", TalentLevel::normal},
    {&S::hit3dmgpercent, "3hitDMG", TalentLevel::normal},
    {&S::hit4dmgpercent, "4hitDMG", TalentLevel::normal},
    {&S::hit5dmgpercent, "5hitDMG", TalentLevel::normal},
    {&S::chargedattackdmgpercent, "ChargedAttackDMG", TalentLevel::normal},
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
    {&S::hyoukadmgpercent, "Kamisato Art: Hyouka DMG", TalentLevel::skill},
    {&S::soumetsucuttingdmgpercent, "Kamisato Art: Soumetsu(Cutting) DMG", TalentLevel::burst},
    {&S::soumetsubloomdmgpercent, "Kamisato Art: Soumetsu(Bloom) DMG", TalentLevel::burst},
};
// The three transcendence keys follow the skill level. Every entry from Musounohitotachi on,
// including the Resolve values and energy restoration, follows the burst level. The burst-state
// attacks have their own fields, so they never overwrite hit1dmgpercent and the rest.
constexpr TalentMultiplier kRaiden[] = {
    {&S::hit1dmgpercent, "1hitDMG", TalentLevel::normal},
    {&S::hit2dmgpercent, "2hitDMG", TalentLevel::normal},
    {&S::hit3dmgpercent, "3hitDMG", TalentLevel::normal},
    {&S::hit4dmgpercent, "4hitDMG", TalentLevel::normal},
    {&S::hit5dmgpercent, "5hitDMG", TalentLevel::normal},
    {&S::chargedattackdmgpercent, "ChargedAttackDMG", TalentLevel::normal},
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
    {&S::transcendencedmgpercent, "transcendence", TalentLevel::skill},
    {&S::transcendenceburstbuff, "transcendencebuff", TalentLevel::skill},
    {&S::transcendencecodmgpercent, "transcendenceco", TalentLevel::skill},
    {&S::musounohitotachidmgpercent, "Secret Art: Musoushinsetsu Musounohitotachi DMG",
     TalentLevel::burst},
    {&S::musoushinsetsuhit1dmgpercent, "Secret Art: Musoushinsetsu 1hitDMG", TalentLevel::burst},
    {&S::musoushinsetsuhit2dmgpercent, "Secret Art: Musoushinsetsu 2hitDMG", TalentLevel::burst},
    {&S::musoushinsetsuhit3dmgpercent, "Secret Art: Musoushinsetsu 3hitDMG", TalentLevel::burst},
    {&S::musoushinsetsuhit4dmgpercent, "Secret Art: Musoushinsetsu 4hitDMG", TalentLevel::burst},
    {&S::musoushinsetsuhit5dmgpercent, "Secret Art: Musoushinsetsu 5hitDMG", TalentLevel::burst},
    {&S::musoushinsetsuchargedatkdmgpercent, "Secret Art: Musoushinsetsu ChargedAttackDMG",
     TalentLevel::burst},
    {&S::musoushinsetsuplungedmgpercent, "Secret Art: Musoushinsetsu PlungeDMG",
     TalentLevel::burst},
    {&S::musoushinsetsulplungedmgpercent, "Secret Art: Musoushinsetsu LPlungeDMG",
     TalentLevel::burst},
    {&S::musoushinsetsuhplungedmgpercent, "Secret Art: Musoushinsetsu HPlungeDMG",
     TalentLevel::burst},
    {&S::resolveinitpercent, "Resolve Bonus Init", TalentLevel::burst},
    {&S::resolvepercent, "Resolve Bonus", TalentLevel::burst},
    {&S::musouisshinenergyrestoration, "Musou Isshin Energy Restoration", TalentLevel::burst},
};
// The normal and low-HP Spirit Soother rows go to separate fields at the same burst level.
constexpr TalentMultiplier kHutao[] = {
    {&S::hit1dmgpercent, "1hitDMG", TalentLevel::normal},
    {&S::hit2dmgpercent, "2hitDMG", TalentLevel::normal},
    {&S::hit3dmgpercent, "3hitDMG", TalentLevel::normal},
    {&S::hit4dmgpercent, "4hitDMG", TalentLevel::normal},
    {&S::hit5dmgpercent, "5hitDMG", TalentLevel::normal},
    {&S::hit6dmgpercent, "6hitDMG", TalentLevel::normal},
    {&S::chargedattackdmgpercent, "ChargedAttackDMG", TalentLevel::normal},
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
    {&S::bloodblossomdmgpercent, "Blood Blossom DMG", TalentLevel::skill},
    {&S::spiritsootherdmgpercent, "Spirit Soother DMG", TalentLevel::burst},
    {&S::spiritsootherlowhpdmgpercent, "Spirit Soother Low HP DMG", TalentLevel::burst},
};
// The Icetide RES decrease is the only whole-number entry in any list; the rest of Eula's entries
// are double fields.
constexpr TalentMultiplier kEula[] = {
    {&S::hit1dmgpercent, "1hitDMG", TalentLevel::normal},
    {&S::hit2dmgpercent, "2hitDMG", TalentLevel::normal},
    {&S::hit3dmgpercent, "3hitDMG", TalentLevel::normal},
    {&S::hit4dmgpercent, "4hitDMG", TalentLevel::normal},
    {&S::hit5dmgpercent, "5hitDMG", TalentLevel::normal},
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
    {&S::chargedattackspinningdmgpercent, "ChargedAttackSpinningDMG", TalentLevel::normal},
    {&S::chargedattackfinaldmgpercent, "ChargedAttackFinalDMG", TalentLevel::normal},
    {&S::icetidevortexpressdmgpercent, "Icetide Vortex Press DMG", TalentLevel::skill},
    {&S::icetidevortexholddmgpercent, "Icetide Vortex Hold DMG", TalentLevel::skill},
    {&S::icewhirlbranddmgpercent, "Icewhirl Brand DMG", TalentLevel::skill},
    wholeNumber(&S::icetideresdecreasepercent, "Icetide RES Decrease", TalentLevel::skill),
    {&S::glacialilluminationdmgpercent, "Glacial Illumination DMG", TalentLevel::burst},
    {&S::lightfallswordbasedmgpercent, "Lightfall Sword Base DMG", TalentLevel::burst},
    {&S::lighyfallswordperstackdmgpercent, "Lightfall Sword Per Stack DMG", TalentLevel::burst},
};
// Itto's two charged-attack slashes and Saichimonji are read at the normal-attack level into their
// own fields; his one skill-level entry fills the Akaushi field.
constexpr TalentMultiplier kItto[] = {
    {&S::hit1dmgpercent, "1hitDMG", TalentLevel::normal},
    {&S::hit2dmgpercent, "2hitDMG", TalentLevel::normal},
    {&S::hit3dmgpercent, "3hitDMG", TalentLevel::normal},
    {&S::hit4dmgpercent, "4hitDMG", TalentLevel::normal},
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
    {&S::aratakikesagiricomboslashdmgpercent, "Arataki Kesagiri Combo Slash DMG",
     TalentLevel::normal},
    {&S::aratakikesagirifinalslashdmgpercent, "Arataki Kesagiri Final Slash DMG",
     TalentLevel::normal},
    {&S::saichimonjislashdmgpercent, "Saichimonji Slash DMG", TalentLevel::normal},
    {&S::masatsuzetsugiakaushiburstdmgpercent, "Masatsu Zetsugi:Akaushi Burst DMG",
     TalentLevel::skill},
};
// Xiao's list has no burst-level entry; the single skill entry is his only read outside the
// normal-attack level.
constexpr TalentMultiplier kXiao[] = {
    {&S::hit1dmgpercent, "1hitDMG", TalentLevel::normal},
    {&S::hit2dmgpercent, "2hitDMG", TalentLevel::normal},
    {&S::hit3dmgpercent, "3hitDMG", TalentLevel::normal},
    {&S::hit4dmgpercent, "4hitDMG", TalentLevel::normal},
    {&S::hit5dmgpercent, "5hitDMG", TalentLevel::normal},
    {&S::hit6dmgpercent, "6hitDMG", TalentLevel::normal},
    {&S::chargedattackdmgpercent, "ChargedAttackDMG", TalentLevel::normal},
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
    {&S::lemniscaticwindcyclingdmgpercent, "Lemniscatic Wind Cycling DMG", TalentLevel::skill},
};
// Both shield values, the base absorption and the additional percentage, are read from skill rows
// into double fields, just like the damage entries.
constexpr TalentMultiplier kZhongli[] = {
    {&S::hit1dmgpercent, "1hitDMG", TalentLevel::normal},
    {&S::hit2dmgpercent, "2hitDMG", TalentLevel::normal},
    {&S::hit3dmgpercent, "3hitDMG", TalentLevel::normal},
    {&S::hit4dmgpercent, "4hitDMG", TalentLevel::normal},
    {&S::hit5dmgpercent, "5hitDMG", TalentLevel::normal},
    {&S::hit6dmgpercent, "6hitDMG", TalentLevel::normal},
    {&S::chargedattackdmgpercent, "ChargedAttackDMG", TalentLevel::normal},
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
    {&S::stonestelepressdmgpercent, "Stone Stele Press DMG", TalentLevel::skill},
    {&S::stonesteleholddmgpercent, "Stone Stele Hold DMG", TalentLevel::skill},
    {&S::resonancedmgpercent, "Resonance DMG", TalentLevel::skill},
    {&S::zhonglishieldbaseabsorption, "Shield Base Absorption", TalentLevel::skill},
    {&S::zhongliadditionalshieldabsorptionpercent, "Additional Shield Absorption",
     TalentLevel::skill},
    {&S::planetbefalldmgpercent, "Planet Befall DMG", TalentLevel::burst},
};
// The keyless Sesshou Sakura entry comes last and is Yae's only entry read at the skill level.
constexpr TalentMultiplier kYae[] = {
    {&S::hit1dmgpercent, "1hitDMG", TalentLevel::normal},
    {&S::hit2dmgpercent, "2hitDMG", TalentLevel::normal},
    {&S::hit3dmgpercent, "3hitDMG", TalentLevel::normal},
    {&S::chargedattackdmgpercent, "ChargedAttackDMG", TalentLevel::normal},
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
    {&S::tenkokenshindmgpercent, "Tenko Kenshin DMG", TalentLevel::burst},
    {&S::tenkothunderboltdmgpercent, "Tenko Thunderbolt DMG", TalentLevel::burst},
    sesshouSakura(&S::sesshousakuradmgpercent),
};
// The three Shunsuiken hits are read at the skill level into their own fields, apart from the
// shared hit fields that follow the normal-attack level.
constexpr TalentMultiplier kAyato[] = {
    {&S::hit1dmgpercent, "1hitDMG", TalentLevel::normal},
    {&S::hit2dmgpercent, "2hitDMG", TalentLevel::normal},
    {&S::hit3dmgpercent, "3hitDMG", TalentLevel::normal},
    {&S::hit4dmgpercent, "4hitDMG", TalentLevel::normal},
    {&S::hit5dmgpercent, "5hitDMG", TalentLevel::normal},
    {&S::chargedattackdmgpercent, "ChargedAttackDMG", TalentLevel::normal},
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
    {&S::shunsuikenhit1dmgpercent, "Shunsuiken 1hit DMG", TalentLevel::skill},
    {&S::shunsuikenhit2dmgpercent, "Shunsuiken 2hit DMG", TalentLevel::skill},
    {&S::shunsuikenhit3dmgpercent, "Shunsuiken 3hit DMG", TalentLevel::skill},
    {&S::waterillusiondmgpercent, "Water Illusion DMG", TalentLevel::skill},
    {&S::bloomwaterbladedmgpercent, "Bloomwater Blade DMG", TalentLevel::burst},
};
// Pyronado's three swing hits and Pyronado DMG all follow the burst level; Guoba alone follows the
// skill level.
constexpr TalentMultiplier kXiangling[] = {
    {&S::hit1dmgpercent, "1hitDMG", TalentLevel::normal},
    {&S::hit2dmgpercent, "2hitDMG", TalentLevel::normal},
    {&S::hit3dmgpercent, "3hitDMG", TalentLevel::normal},
    {&S::hit4dmgpercent, "4hitDMG", TalentLevel::normal},
    {&S::hit5dmgpercent, "5hitDMG", TalentLevel::normal},
    {&S::chargedattackdmgpercent, "ChargedAttackDMG", TalentLevel::normal},
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
    {&S::guobaattackdmgpercent, "Guoba Attack DMG", TalentLevel::skill},
    {&S::pyronado1hitswingdmgpercent, "Pyronado 1hit Swing DMG", TalentLevel::burst},
    {&S::pyronado2hitswingdmgpercent, "Pyronado 2hit Swing DMG", TalentLevel::burst},
    {&S::pyronado3hitswingdmgpercent, "Pyronado 3hit Swing DMG", TalentLevel::burst},
    {&S::pyronadodmgpercent, "Pyronado DMG", TalentLevel::burst},
};
// Both Fatal Rainscreen hits follow the skill level; Raincutter follows the burst level.
constexpr TalentMultiplier kXingqiu[] = {
    {&S::hit1dmgpercent, "1hitDMG", TalentLevel::normal},
    {&S::hit2dmgpercent, "2hitDMG", TalentLevel::normal},
    {&S::hit3dmgpercent, "3hitDMG", TalentLevel::normal},
    {&S::hit4dmgpercent, "4hitDMG", TalentLevel::normal},
    {&S::hit5dmgpercent, "5hitDMG", TalentLevel::normal},
    {&S::chargedattackdmgpercent, "ChargedAttackDMG", TalentLevel::normal},
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
    {&S::fatalrainscreen1hitdmgpercent, "Guhua Sword:Fatal Rainscreen 1hit DMG",
     TalentLevel::skill},
    {&S::fatalrainscreen2hitdmgpercent, "Guhua Sword:Fatal Rainscreen 2hit DMG",
     TalentLevel::skill},
    {&S::raincutterdmgpercent, "Guhua Sword:Raincutter DMG", TalentLevel::burst},
};
// Breakthrough Barb is read at the normal-attack level, alongside the aimed shots.
constexpr TalentMultiplier kYelan[] = {
    {&S::hit1dmgpercent, "1hitDMG", TalentLevel::normal},
    {&S::hit2dmgpercent, "2hitDMG", TalentLevel::normal},
    {&S::hit3dmgpercent, "3hitDMG", TalentLevel::normal},
    {&S::hit4dmgpercent, "4hitDMG", TalentLevel::normal},
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
    {&S::aimdmgpercent, "AimShootDMG", TalentLevel::normal},
    {&S::yelancaimdmgpercent, "ChargedAimShootDMG", TalentLevel::normal},
    {&S::breakthroughbarbdmgpercent, "Breakthrough Barb DMG", TalentLevel::normal},
    {&S::lingeringlifelinedmgpercent, "Lingering Lifeline DMG", TalentLevel::skill},
    {&S::depthclariondicedmgpercent, "Depth-Clarion Dice DMG", TalentLevel::burst},
    {&S::exquisitethrowdmgpercent, "Exquisite Throw DMG", TalentLevel::burst},
};
// Riptide Flash and Riptide Burst follow the normal-attack level. The Raging Tide attacks and
// Riptide Slash follow the skill level, and the Havoc entries and Riptide Blast the burst level.
// The Raging Tide hits use their own fields, not the shared hit fields.
constexpr TalentMultiplier kTartaglia[] = {
    {&S::hit1dmgpercent, "1hitDMG", TalentLevel::normal},
    {&S::hit2dmgpercent, "2hitDMG", TalentLevel::normal},
    {&S::hit3dmgpercent, "3hitDMG", TalentLevel::normal},
    {&S::hit4dmgpercent, "4hitDMG", TalentLevel::normal},
    {&S::hit5dmgpercent, "5hitDMG", TalentLevel::normal},
    {&S::hit6dmgpercent, "6hitDMG", TalentLevel::normal},
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
    {&S::aimdmgpercent, "AimShootDMG", TalentLevel::normal},
    {&S::tartagliacaimdmgpercent, "ChargedAimShootDMG", TalentLevel::normal},
    {&S::riptideflashdmgpercent, "Riptide Flash DMG", TalentLevel::normal},
    {&S::riptideburstdmgpercent, "Riptide Burst DMG", TalentLevel::normal},
    {&S::ragingtidestancechangedmgpercent, "Raging Tide Stance Change DMG", TalentLevel::skill},
    {&S::ragingtidehit1dmgpercent, "Raging Tide 1hitDMG", TalentLevel::skill},
    {&S::ragingtidehit2dmgpercent, "Raging Tide 2hitDMG", TalentLevel::skill},
    {&S::ragingtidehit3dmgpercent, "Raging Tide 3hitDMG", TalentLevel::skill},
    {&S::ragingtidehit4dmgpercent, "Raging Tide 4hitDMG", TalentLevel::skill},
    {&S::ragingtidehit5dmgpercent, "Raging Tide 5hitDMG", TalentLevel::skill},
    {&S::ragingtidehit6dmgpercent, "Raging Tide 6hitDMG", TalentLevel::skill},
    {&S::ragingtidechargedatkdmgpercent, "Raging Tide ChargedAttackDMG", TalentLevel::skill},
    {&S::riptideslashdmgpercent, "Riptide Slash DMG", TalentLevel::skill},
    {&S::havocobliterationmeleedmgpercent, "Havoc:Obliteration Melee DMG", TalentLevel::burst},
    {&S::havocobliterationrangeddmgpercent, "Havoc:Obliteration Ranged DMG", TalentLevel::burst},
    {&S::riptideblastdmgpercent, "Riptide Blast DMG", TalentLevel::burst},
};
// Regeneration comes as a percent field and a flat plus field, each read from its own row, for
// both Kurage and the burst.
constexpr TalentMultiplier kKokomi[] = {
    {&S::hit1dmgpercent, "1hitDMG", TalentLevel::normal},
    {&S::hit2dmgpercent, "2hitDMG", TalentLevel::normal},
    {&S::hit3dmgpercent, "3hitDMG", TalentLevel::normal},
    {&S::chargedattackdmgpercent, "ChargedAttackDMG", TalentLevel::normal},
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
    {&S::kuragedmgpercent, "Kurage DMG", TalentLevel::skill},
    {&S::kurageregenerationpercent, "Kurage Regeneration", TalentLevel::skill},
    {&S::kurageregenerationplus, "Kurage Regeneration Plus", TalentLevel::skill},
    {&S::nereidsascensiondmgpercent, "Nereids Ascension DMG", TalentLevel::burst},
    {&S::nereidsascensionnatkbonusdmgpercent, "Nereids Ascension Normal Attack DMG Bonus",
     TalentLevel::burst},
    {&S::nereidsascensioncatkbonusdmgpercent, "Nereids Ascension Charged Attack DMG Bonus",
     TalentLevel::burst},
    {&S::nereidsascensionkuragebonusdmgpercent, "Nereids Ascension Kurage DMG Bonus",
     TalentLevel::burst},
    {&S::nereidsascensionregenerationpercent, "Nereids Ascension Regeneration", TalentLevel::burst},
    {&S::nereidsascensionregenerationplus, "Nereids Ascension Regeneration Plus",
     TalentLevel::burst},
};
// The Wreath and Clusterbloom arrows follow the normal-attack level; only the mine uses the skill
// level.
constexpr TalentMultiplier kTighnari[] = {
    {&S::hit1dmgpercent, "1hitDMG", TalentLevel::normal},
    {&S::hit2dmgpercent, "2hitDMG", TalentLevel::normal},
    {&S::hit3dmgpercent, "3hitDMG", TalentLevel::normal},
    {&S::hit4dmgpercent, "4hitDMG", TalentLevel::normal},
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
    {&S::aimdmgpercent, "AimShootDMG", TalentLevel::normal},
    {&S::tighnaricaimdmgpercent, "ChargedAimShootDMG", TalentLevel::normal},
    {&S::wreatharrowdmgpercent, "Wreath Arrow DMG", TalentLevel::normal},
    {&S::clusterbloomarrowdmgpercent, "Clusterbloom Arrow DMG", TalentLevel::normal},
    {&S::vijnanaphalaminedmgpercent, "Vijnana-Phala Mine DMG", TalentLevel::skill},
    {&S::tanglevineshaftdmgpercent, "Tanglevine Shaft DMG", TalentLevel::burst},
    {&S::secondarytanglevineshaftdmgpercent, "Secondary Tanglevine Shaft DMG", TalentLevel::burst},
};
// Seven of Nilou's entries follow the skill level and two follow the burst level.
constexpr TalentMultiplier kNilou[] = {
    {&S::hit1dmgpercent, "1hitDMG", TalentLevel::normal},
    {&S::hit2dmgpercent, "2hitDMG", TalentLevel::normal},
    {&S::hit3dmgpercent, "3hitDMG", TalentLevel::normal},
    {&S::chargedattackdmgpercent, "ChargedAttackDMG", TalentLevel::normal},
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
    {&S::danceofhaftkarsvardmgpercent, "Dance of Haftkarsvar DMG", TalentLevel::skill},
    {&S::sworddancehit1dmgpercent, "Sword Dance 1Hit DMG", TalentLevel::skill},
    {&S::sworddancehit2dmgpercent, "Sword Dance 2Hit DMG", TalentLevel::skill},
    {&S::whirlingstepshit1dmgpercent, "Whirling Steps 1Hit DMG", TalentLevel::skill},
    {&S::whirlingstepshit2dmgpercent, "Whirling Steps 2Hit DMG", TalentLevel::skill},
    {&S::luminousillusiondmgpercent, "Luminous Illusion DMG", TalentLevel::skill},
    {&S::waterwheeldmgpercent, "Water Wheel DMG", TalentLevel::skill},
    {&S::danceofabzendegidmgpercent, "Dance of Abzendegi DMG", TalentLevel::burst},
    {&S::lingeringaeondmgpercent, "Lingering Aeon DMG", TalentLevel::burst},
};
// Tri-Karma Purification has an ATK part and an EM part, read into two fields at the skill level;
// the two Illusory Heart bonuses follow the burst level.
constexpr TalentMultiplier kNahida[] = {
    {&S::hit1dmgpercent, "1hitDMG", TalentLevel::normal},
    {&S::hit2dmgpercent, "2hitDMG", TalentLevel::normal},
    {&S::hit3dmgpercent, "3hitDMG", TalentLevel::normal},
    {&S::hit4dmgpercent, "4hitDMG", TalentLevel::normal},
    {&S::chargedattackdmgpercent, "ChargedAttackDMG", TalentLevel::normal},
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
    {&S::allschemestoknowpressdmgpercent, "All Schemes to Know Press DMG", TalentLevel::skill},
    {&S::allschemestoknowholddmgpercent, "All Schemes to Know Hold DMG", TalentLevel::skill},
    {&S::trikarmapurificationatkdmgpercent, "Tri-Karma Purification ATK DMG", TalentLevel::skill},
    {&S::trikarmapurificationemdmgpercent, "Tri-Karma Purification EM DMG", TalentLevel::skill},
    {&S::illusoryheart1pyrobonusdmgpercent, "Illusory Heart 1 Pyro DMG Bonus", TalentLevel::burst},
    {&S::illusoryheart2pyrobonusdmgpercent, "Illusory Heart 2 Pyro DMG Bonus", TalentLevel::burst},
};
// Stellar Restoration and Thunderclap Slash follow the skill level; the three Starward Sword
// entries follow the burst level.
constexpr TalentMultiplier kKeqing[] = {
    {&S::hit1dmgpercent, "1hitDMG", TalentLevel::normal},
    {&S::hit2dmgpercent, "2hitDMG", TalentLevel::normal},
    {&S::hit3dmgpercent, "3hitDMG", TalentLevel::normal},
    {&S::hit4dmgpercent, "4hitDMG", TalentLevel::normal},
    {&S::hit5dmgpercent, "5hitDMG", TalentLevel::normal},
    {&S::chargedattackdmgpercent, "ChargedAttackDMG", TalentLevel::normal},
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
    {&S::lightningstilettodmgpercent, "Lightning Stiletto DMG", TalentLevel::skill},
    {&S::stellarrestorationslashingdmgpercent, "Stellar Restoration Slashing DMG",
     TalentLevel::skill},
    {&S::thunderclapslashdmgpercent, "Thunderclap Slash DMG", TalentLevel::skill},
    {&S::starwardswordfirstattackdmgpercent, "Starward Sword First Attack DMG", TalentLevel::burst},
    {&S::starwardswordconsecutiveslashdmgpercent, "Starward Sword Consecutive Slash DMG",
     TalentLevel::burst},
    {&S::starwardswordlastattackdmgpercent, "Starward Sword Last Attack DMG", TalentLevel::burst},
};
// Oz's attack and summoning damage follow the skill level; Falling Thunder follows the burst
// level.
constexpr TalentMultiplier kFischl[] = {
    {&S::hit1dmgpercent, "1hitDMG", TalentLevel::normal},
    {&S::hit2dmgpercent, "2hitDMG", TalentLevel::normal},
    {&S::hit3dmgpercent, "3hitDMG", TalentLevel::normal},
    {&S::hit4dmgpercent, "4hitDMG", TalentLevel::normal},
    {&S::hit5dmgpercent, "5hitDMG", TalentLevel::normal},
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
    {&S::aimdmgpercent, "AimShootDMG", TalentLevel::normal},
    {&S::fischlcaimdmgpercent, "ChargedAimShootDMG", TalentLevel::normal},
    {&S::ozatkdmgpercent, "Oz’s ATK DMG", TalentLevel::skill},
    {&S::ozsummoningdmgpercent, "Oz’s Summoning DMG", TalentLevel::skill},
    {&S::fallingthunderdmgpercent, "Falling Thunder DMG", TalentLevel::burst},
};
// Hanega and both Kuugo entries follow the skill level; the Kyougen entry follows the burst level.
constexpr TalentMultiplier kWanderer[] = {
    {&S::hit1dmgpercent, "1hitDMG", TalentLevel::normal},
    {&S::hit2dmgpercent, "2hitDMG", TalentLevel::normal},
    {&S::hit3dmgpercent, "3hitDMG", TalentLevel::normal},
    {&S::chargedattackdmgpercent, "ChargedAttackDMG", TalentLevel::normal},
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
    {&S::hanegasongofthewinddmgpercent, "Hanega: Song of the Wind DMG", TalentLevel::skill},
    {&S::kuugofushoudandmgpercent, "Kuugo: Fushoudan DMG", TalentLevel::skill},
    {&S::kuugotoufukaidmgpercent, "Kuugo: Toufukai DMG", TalentLevel::skill},
    {&S::kyougenfiveceremonialplaysdmgpercent, "Kyougen: Five Ceremonial Plays DMG",
     TalentLevel::burst},
};
// Only the plunges are listed for Cyno. His normal hits, charged attack and skill rows are filled
// by storeCynoAttacks, which computeTalentMultipliers calls after this list.
constexpr TalentMultiplier kCyno[] = {
    {&S::plungedmgpercent, "PlungeDMG", TalentLevel::normal},
    {&S::lplungedmgpercent, "LPlungeDMG", TalentLevel::normal},
    {&S::hplungedmgpercent, "HPlungeDMG", TalentLevel::normal},
};

// Pairs a character key with a span over its list. The span stays valid because the lists are
// namespace-scope arrays.
struct CharacterMultipliers {
    std::string_view character;
    std::span<const TalentMultiplier> fields;
};

// In the order the stage compares the characters.
const std::array<CharacterMultipliers, 23> kCharacterMultipliers = {{
    {"yoimiya", kYoimiya}, {"ganyu", kGanyu},       {"ayaka", kAyaka},
    {"raiden", kRaiden},   {"hutao", kHutao},       {"eula", kEula},
    {"itto", kItto},       {"xiao", kXiao},         {"zhongli", kZhongli},
    {"yae", kYae},         {"ayato", kAyato},       {"xiangling", kXiangling},
    {"xingqiu", kXingqiu}, {"yelan", kYelan},       {"tartaglia", kTartaglia},
    {"kokomi", kKokomi},   {"tighnari", kTighnari}, {"nilou", kNilou},
    {"cyno", kCyno},       {"nahida", kNahida},     {"keqing", kKeqing},
    {"fischl", kFischl},   {"wanderer", kWanderer},
}};

// Maps an entry's TalentLevel to the level the state holds for it.
int levelOf(const S& s, TalentLevel level) {
    switch (level) {
        case TalentLevel::normal:
            return s.normalatklv;
        case TalentLevel::skill:
            return s.eskilllv;
        case TalentLevel::burst:
            return s.eburstlv;
    }
    // Reached only for a value outside the three enumerators; 0 is then handed to the row lookup
    // like any other level.
    return 0;
}

// table[key][level] into a double field; the field keeps its value when there is none.
void readInto(const TalentTable& table, std::string_view key, int level, double& out) {
    // Either lookup may fail, for a key the table lacks or a level the row has no entry for. out
    // is then left untouched, so it keeps its previous value rather than becoming 0.
    if (const TalentRow* row = table.find(key))
        if (const double* v = row->at(level)) out = *v;
}

// Dispatches one entry on its shape, checked in this order: a whole-number field, then an empty
// key, then a plain keyed double field.
void store(S& s, const TalentTable& table, const TalentMultiplier& m) {
    // Resolved once, before the branches, so all three shapes read at the entry's own talent
    // level.
    const int level = levelOf(s, m.level);
    // Checked first because whole-number entries carry a null double field; the return keeps the
    // code below from using it.
    if (m.wholeField != nullptr) {
        // Uses the same lookup as readInto, but the double is truncated toward zero into the int
        // field. A missing row or level leaves the field as it was.
        if (const TalentRow* row = table.find(m.key))
            if (const double* v = row->at(level)) s.*m.wholeField = static_cast<int>(*v);
        return;
    }
    // An empty key marks the Sesshou Sakura entry; every other entry in the lists carries a key.
    if (m.key.empty()) {
        // The key is built on each call, so a change to yaesesshousakuralv takes effect on the
        // next computation; level 4 gives "Sesshou Sakura LV4 DMG".
        const std::string key = "Sesshou Sakura LV" + std::to_string(s.yaesesshousakuralv) + " DMG";
        readInto(table, key, level, s.*m.field);
        return;
    }
    readInto(table, m.key, level, s.*m.field);
}

// Cyno's normal hits 1 to 4 and charged attack follow his burst state; hit 5 exists only in
// the burst state and is always read from it.
void storeCynoAttacks(S& s, const TalentTable& table) {
    // The three arrays are parallel: index i names a field, its plain key and its burst-state key.
    // They must keep the same order and length.
    static constexpr std::array<double S::*, 5> kFields = {&S::hit1dmgpercent, &S::hit2dmgpercent,
                                                           &S::hit3dmgpercent, &S::hit4dmgpercent,
                                                           &S::chargedattackdmgpercent};
    static constexpr std::array<std::string_view, 5> kPlain = {"1hitDMG", "2hitDMG", "3hitDMG",
                                                               "4hitDMG", "ChargedAttackDMG"};
    static constexpr std::array<std::string_view, 5> kBurstState = {
        "Wolfs Swiftness 1hitDMG", "Wolfs Swiftness 2hitDMG", "Wolfs Swiftness 3hitDMG",
        "Wolfs Swiftness 4hitDMG", "Wolfs Swiftness ChargedAttackDMG"};
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        // Each field is read either from the burst-state row at the burst level or from the plain
        // row at the normal-attack level. With sacred rite on and eburstlv 8, hit1dmgpercent comes
        // from "Wolfs Swiftness 1hitDMG" at level 8.
        if (s.cynosacredriteOn)
            readInto(table, kBurstState[i], s.eburstlv, s.*kFields[i]);
        else
            readInto(table, kPlain[i], s.normalatklv, s.*kFields[i]);
    }
    // hit5dmgpercent is written from the burst-state row whatever cynosacredriteOn holds.
    readInto(table, "Wolfs Swiftness 5hitDMG", s.eburstlv, s.hit5dmgpercent);
    // The two skill rows follow the skill level in either state.
    readInto(table, "Chasmic Soulfarer DMG", s.eskilllv, s.chasmicsoulfarerdmgpercent);
    readInto(table, "Mortuary Rite DMG", s.eskilllv, s.mortuaryritedmgpercent);
}

}  // namespace

// A linear search in list order, where the first matching key wins. An unknown character gets an
// empty span, so computeTalentMultipliers stores nothing for it.
std::span<const TalentMultiplier> talentMultipliersOf(std::string_view character) {
    for (const CharacterMultipliers& c : kCharacterMultipliers)
        if (c.character == character) return c.fields;
    return {};
}

// Every read uses the character and talent levels already in the state, so those must be set
// before this runs.
void computeTalentMultipliers(MyHomePageState& s) {
    // The three hit6 fields are zeroed on every call, before the table check, so they are 0 even
    // for a character with no talent table.
    s.hit6dmgnc = 0.0;
    s.hit6dmgexp = 0.0;
    s.hit6dmgc = 0.0;

    // A character without a talent table leaves every other field unchanged.
    const TalentTable* table = findTalentTable(s.character);
    if (table == nullptr) return;
    // Entries are stored in list order, so a field named twice would keep the later value.
    for (const TalentMultiplier& m : talentMultipliersOf(s.character)) store(s, *table, m);
    // Runs after the list. Cyno's list holds only plunge fields, so the two steps write different
    // fields.
    if (s.character == "cyno") storeCynoAttacks(s, *table);
}

}  // namespace korvath

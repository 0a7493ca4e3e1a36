// Every multiplier field the talent stage stores, for every character, at three different
// talent levels (normal attack, skill, burst), against the game's talent scaling data written
// out here. A field read from the wrong row or at the wrong talent's level fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field_expect.h"
#include "screen/talent_multipliers.h"

namespace korvath {
namespace {

using testing::expectFields;

// Pairs one stored field name with the number the talent stage should put in it. Every expected
// value for every character is one of these, checked one at a time against the state.
struct Expected {
    // Name of a multiplier field on the state, spelled exactly as stored. A field not named in a
    // character's list is never checked for that character.
    const char* field;
    // Expected number as the scaling data writes it. Most names end in dmgpercent and hold
    // percentages, but not all values are percentages: transcendenceburstbuff is 0.3 and
    // zhonglishieldbaseabsorption is 1356.
    double value;
};

// One character's test case: which character, the three talent levels to compute at, and every
// field value expected at those levels.
struct CharacterRows {
    // Character key copied into MyHomePageState::character. It selects which character's
    // multipliers computeTalentMultipliers fills in.
    const char* character;
    // In every row the three levels differ from one another by five, for example 1/6/11 or 8/13/3.
    // Across the rows every level from 1 to 15 appears, so a field computed from the wrong
    // talent's level gets a value from a different row of the scaling data and fails.
    int normal, skill, burst;  // normalatklv, eskilllv, eburstlv
    // Every field this character's stage is expected to store, with its value at exactly the
    // levels above. The values are only valid for that level combination.
    std::vector<Expected> fields;
};

// Yae's Sesshou Sakura at slider level 3; Cyno inside his burst state (the page's initial one),
// so his hits and charged attack come from the burst rows at the burst level.
const std::vector<CharacterRows>& allCharacters() {
    // A function-local static, built once on the first call and then reused. The test calls
    // allCharacters() twice, once to loop and once to check the size, and both calls see the same
    // vector.
    static const std::vector<CharacterRows> rows = {
        {"yoimiya", 1, 6, 11,
         {{"hit1dmgpercent", 35.64}, {"hit2dmgpercent", 68.38}, {"hit3dmgpercent", 88.89},
          {"hit4dmgpercent", 46.42}, {"hit5dmgpercent", 105.86}, {"plungedmgpercent", 56.83},
          {"lplungedmgpercent", 113.63}, {"hplungedmgpercent", 141.93}, {"aimdmgpercent", 43.86},
          {"yoimiyacaimdmgpercent", 124}, {"kindlingdmgpercent", 16.4},
          {"teikafiredancebonuspercent", 149.94}, {"ryukinsaxifragedmgpercent", 241.68},
          {"aurousblazedmgpercent", 231.8}}},
        {"ganyu", 8, 13, 3,
         {{"hit1dmgpercent", 54.24}, {"hit2dmgpercent", 60.86}, {"hit3dmgpercent", 77.76},
          {"hit4dmgpercent", 77.76}, {"hit5dmgpercent", 82.47}, {"hit6dmgpercent", 98.49},
          {"plungedmgpercent", 97.14}, {"lplungedmgpercent", 194.23},
          {"hplungedmgpercent", 242.61}, {"aimdmgpercent", 74.97}, {"ganyucaimdmgpercent", 198.4},
          {"frostflakedmgpercent", 204.8}, {"frostflakebloomdmgpercent", 348.16},
          {"trailoftheqilindmgpercent", 280.5}, {"trailoftheqilinhppercent", 255},
          {"celestialshowerdmgpercent", 80.81}}},
        {"ayaka", 15, 5, 10,
         {{"hit1dmgpercent", 122.29}, {"hit2dmgpercent", 130.2}, {"hit3dmgpercent", 167.48},
          {"hit4dmgpercent", 60.57}, {"hit5dmgpercent", 209.09},
          {"chargedattackdmgpercent", 147.43}, {"plungedmgpercent", 170.98},
          {"lplungedmgpercent", 341.89}, {"hplungedmgpercent", 427.04},
          {"hyoukadmgpercent", 316.94}, {"soumetsucuttingdmgpercent", 202.14},
          {"soumetsubloomdmgpercent", 303.21}}},
        {"raiden", 7, 12, 2,
         {{"hit1dmgpercent", 62.7}, {"hit2dmgpercent", 62.83}, {"hit3dmgpercent", 78.88},
          {"hit4dmgpercent", 45.83}, {"hit5dmgpercent", 103.5},
          {"chargedattackdmgpercent", 157.49}, {"plungedmgpercent", 101.1},
          {"lplungedmgpercent", 202.16}, {"hplungedmgpercent", 252.51},
          {"transcendencedmgpercent", 234.4}, {"transcendenceburstbuff", 0.3},
          {"transcendencecodmgpercent", 84}, {"musounohitotachidmgpercent", 430.86},
          {"musoushinsetsuhit1dmgpercent", 47.79}, {"musoushinsetsuhit2dmgpercent", 46.95},
          {"musoushinsetsuhit3dmgpercent", 57.49}, {"musoushinsetsuhit4dmgpercent", 32.99},
          {"musoushinsetsuhit5dmgpercent", 78.99}, {"musoushinsetsuchargedatkdmgpercent", 145.23},
          {"musoushinsetsuplungedmgpercent", 69.14}, {"musoushinsetsulplungedmgpercent", 138.24},
          {"musoushinsetsuhplungedmgpercent", 172.67}, {"resolveinitpercent", 4.18},
          {"resolvepercent", 0.78}, {"musouisshinenergyrestoration", 1.7}}},
        {"hutao", 14, 4, 9,
         {{"hit1dmgpercent", 102.83}, {"hit2dmgpercent", 105.83}, {"hit3dmgpercent", 133.89},
          {"hit4dmgpercent", 143.96}, {"hit5dmgpercent", 150.18}, {"hit6dmgpercent", 188.52},
          {"chargedattackdmgpercent", 298.19}, {"plungedmgpercent", 143.48},
          {"lplungedmgpercent", 286.89}, {"hplungedmgpercent", 358.34},
          {"bloodblossomdmgpercent", 80}, {"spiritsootherdmgpercent", 470.34},
          {"spiritsootherlowhpdmgpercent", 587.93}}},
        {"eula", 6, 11, 1,
         {{"hit1dmgpercent", 130.43}, {"hit2dmgpercent", 135.98}, {"hit3dmgpercent", 82.56},
          {"hit4dmgpercent", 163.73}, {"hit5dmgpercent", 104.41}, {"plungedmgpercent", 108.41},
          {"lplungedmgpercent", 216.78}, {"hplungedmgpercent", 270.77},
          {"chargedattackspinningdmgpercent", 100}, {"chargedattackfinaldmgpercent", 180.81},
          {"icetidevortexpressdmgpercent", 278.16}, {"icetidevortexholddmgpercent", 466.64},
          {"icewhirlbranddmgpercent", 182.4}, {"icetideresdecreasepercent", 25},
          {"glacialilluminationdmgpercent", 245.6}, {"lightfallswordbasedmgpercent", 367.05},
          {"lighyfallswordperstackdmgpercent", 74.99}}},
        {"itto", 13, 3, 8,
         {{"hit1dmgpercent", 199.08}, {"hit2dmgpercent", 191.89}, {"hit3dmgpercent", 230.27},
          {"hit4dmgpercent", 294.55}, {"plungedmgpercent", 196.02}, {"lplungedmgpercent", 391.96},
          {"hplungedmgpercent", 489.57}, {"aratakikesagiricomboslashdmgpercent", 229.06},
          {"aratakikesagirifinalslashdmgpercent", 479.72}, {"saichimonjislashdmgpercent", 227.33},
          {"masatsuzetsugiakaushiburstdmgpercent", 353.28}}},
        {"xiao", 5, 10, 15,
         {{"hit1dmgpercent", 35.68}, {"hit2dmgpercent", 73.76}, {"hit3dmgpercent", 88.81},
          {"hit4dmgpercent", 48.79}, {"hit5dmgpercent", 92.68}, {"hit6dmgpercent", 124.15},
          {"chargedattackdmgpercent", 156.86}, {"plungedmgpercent", 111.33},
          {"lplungedmgpercent", 222.62}, {"hplungedmgpercent", 278.06},
          {"lemniscaticwindcyclingdmgpercent", 455.04}}},
        {"zhongli", 12, 2, 7,
         {{"hit1dmgpercent", 71.53}, {"hit2dmgpercent", 72.42}, {"hit3dmgpercent", 89.68},
          {"hit4dmgpercent", 99.82}, {"hit5dmgpercent", 24.99}, {"hit6dmgpercent", 126.69},
          {"chargedattackdmgpercent", 258.1}, {"plungedmgpercent", 144.22},
          {"lplungedmgpercent", 288.38}, {"hplungedmgpercent", 360.2},
          {"stonestelepressdmgpercent", 17.2}, {"stonesteleholddmgpercent", 86},
          {"resonancedmgpercent", 34.4}, {"zhonglishieldbaseabsorption", 1356},
          {"zhongliadditionalshieldabsorptionpercent", 13.76}, {"planetbefalldmgpercent", 704.6}}},
        {"yae", 4, 9, 14,
         {{"hit1dmgpercent", 49.57}, {"hit2dmgpercent", 48.15}, {"hit3dmgpercent", 71.11},
          {"chargedattackdmgpercent", 178.62}, {"plungedmgpercent", 72.69},
          {"lplungedmgpercent", 145.35}, {"hplungedmgpercent", 181.54},
          {"sesshousakuradmgpercent", 161.16}, {"tenkokenshindmgpercent", 585},
          {"tenkothunderboltdmgpercent", 751.09}}},
        {"ayato", 11, 1, 6,
         {{"hit1dmgpercent", 95.15}, {"hit2dmgpercent", 99.8}, {"hit3dmgpercent", 124.04},
          {"hit4dmgpercent", 62.32}, {"hit5dmgpercent", 160}, {"chargedattackdmgpercent", 274.12},
          {"plungedmgpercent", 135.3}, {"lplungedmgpercent", 270.54},
          {"hplungedmgpercent", 337.92}, {"shunsuikenhit1dmgpercent", 52.89},
          {"shunsuikenhit2dmgpercent", 58.91}, {"shunsuikenhit3dmgpercent", 64.93},
          {"waterillusiondmgpercent", 101.48}, {"bloomwaterbladedmgpercent", 93.04}}},
        {"xiangling", 3, 8, 13,
         {{"hit1dmgpercent", 48.9}, {"hit2dmgpercent", 49}, {"hit3dmgpercent", 30.3},
          {"hit4dmgpercent", 16.4}, {"hit5dmgpercent", 82.6}, {"chargedattackdmgpercent", 141.5},
          {"plungedmgpercent", 74.34}, {"lplungedmgpercent", 148.65},
          {"hplungedmgpercent", 185.67}, {"guobaattackdmgpercent", 178.05},
          {"pyronado1hitswingdmgpercent", 153}, {"pyronado2hitswingdmgpercent", 187},
          {"pyronado3hitswingdmgpercent", 232.9}, {"pyronadodmgpercent", 238}}},
        {"xingqiu", 10, 15, 5,
         {{"hit1dmgpercent", 92.14}, {"hit2dmgpercent", 94.18}, {"hit3dmgpercent", 56.44},
          {"hit4dmgpercent", 110.67}, {"hit5dmgpercent", 70.89},
          {"chargedattackdmgpercent", 204.51}, {"plungedmgpercent", 126.38},
          {"lplungedmgpercent", 252.7}, {"hplungedmgpercent", 315.64},
          {"fatalrainscreen1hitdmgpercent", 399}, {"fatalrainscreen2hitdmgpercent", 454.1},
          {"raincutterdmgpercent", 71.91}}},
        {"yelan", 2, 7, 12,
         {{"hit1dmgpercent", 43.99}, {"hit2dmgpercent", 42.22}, {"hit3dmgpercent", 55.8},
          {"hit4dmgpercent", 35.15}, {"plungedmgpercent", 61.45}, {"lplungedmgpercent", 122.88},
          {"hplungedmgpercent", 153.49}, {"aimdmgpercent", 47.43}, {"yelancaimdmgpercent", 133.3},
          {"breakthroughbarbdmgpercent", 12.44}, {"lingeringlifelinedmgpercent", 33.92},
          {"depthclariondicedmgpercent", 14.62}, {"exquisitethrowdmgpercent", 9.74}}},
        {"tartaglia", 9, 14, 4,
         {{"hit1dmgpercent", 75.84}, {"hit2dmgpercent", 85}, {"hit3dmgpercent", 101.75},
          {"hit4dmgpercent", 104.75}, {"hit5dmgpercent", 111.86}, {"hit6dmgpercent", 133.67},
          {"plungedmgpercent", 117.46}, {"lplungedmgpercent", 234.86},
          {"hplungedmgpercent", 293.36}, {"aimdmgpercent", 80.58},
          {"tartagliacaimdmgpercent", 210.8}, {"riptideflashdmgpercent", 21.08},
          {"riptideburstdmgpercent", 105.4}, {"ragingtidestancechangedmgpercent", 162},
          {"ragingtidehit1dmgpercent", 98.54}, {"ragingtidehit2dmgpercent", 105.51},
          {"ragingtidehit3dmgpercent", 142.79}, {"ragingtidehit4dmgpercent", 151.95},
          {"ragingtidehit5dmgpercent", 140.17}, {"ragingtidehit6dmgpercent", 185.3},
          {"ragingtidechargedatkdmgpercent", 335.07}, {"riptideslashdmgpercent", 152.6},
          {"havocobliterationmeleedmgpercent", 580}, {"havocobliterationrangeddmgpercent", 473},
          {"riptideblastdmgpercent", 150}}},
        {"kokomi", 1, 6, 11,
         {{"hit1dmgpercent", 68.38}, {"hit2dmgpercent", 61.54}, {"hit3dmgpercent", 94.31},
          {"chargedattackdmgpercent", 148.32}, {"plungedmgpercent", 56.83},
          {"lplungedmgpercent", 113.63}, {"hplungedmgpercent", 141.93},
          {"kuragedmgpercent", 152.87}, {"kurageregenerationpercent", 6.16},
          {"kurageregenerationplus", 671}, {"nereidsascensiondmgpercent", 19.79},
          {"nereidsascensionnatkbonusdmgpercent", 9.2},
          {"nereidsascensioncatkbonusdmgpercent", 12.87},
          {"nereidsascensionkuragebonusdmgpercent", 13.48},
          {"nereidsascensionregenerationpercent", 1.54}, {"nereidsascensionregenerationplus", 183}}},
        {"tighnari", 8, 13, 3,
         {{"hit1dmgpercent", 76.29}, {"hit2dmgpercent", 71.74}, {"hit3dmgpercent", 45.2},
          {"hit4dmgpercent", 117.31}, {"plungedmgpercent", 97.14}, {"lplungedmgpercent", 194.23},
          {"hplungedmgpercent", 242.61}, {"aimdmgpercent", 74.97},
          {"tighnaricaimdmgpercent", 198.4}, {"wreatharrowdmgpercent", 139.52},
          {"clusterbloomarrowdmgpercent", 61.76}, {"vijnanaphalaminedmgpercent", 317.9},
          {"tanglevineshaftdmgpercent", 63.96}, {"secondarytanglevineshaftdmgpercent", 78.18}}},
        {"nilou", 15, 5, 10,
         {{"hit1dmgpercent", 134.54}, {"hit2dmgpercent", 121.52}, {"hit3dmgpercent", 188.16},
          {"chargedattackdmgpercent", 279.91}, {"plungedmgpercent", 170.98},
          {"lplungedmgpercent", 341.89}, {"hplungedmgpercent", 427.04},
          {"danceofhaftkarsvardmgpercent", 4.42}, {"sworddancehit1dmgpercent", 6.03},
          {"sworddancehit2dmgpercent", 6.82}, {"whirlingstepshit1dmgpercent", 4.32},
          {"whirlingstepshit2dmgpercent", 5.25}, {"luminousillusiondmgpercent", 9.5},
          {"waterwheeldmgpercent", 6.71}, {"danceofabzendegidmgpercent", 33.18},
          {"lingeringaeondmgpercent", 40.55}}},
        {"cyno", 7, 12, 2,
         {{"plungedmgpercent", 101.1}, {"lplungedmgpercent", 202.16},
          {"hplungedmgpercent", 252.51}, {"chasmicsoulfarerdmgpercent", 260.8},
          {"mortuaryritedmgpercent", 313.6}, {"hit1dmgpercent", 84.66}, {"hit2dmgpercent", 89.18},
          {"hit3dmgpercent", 113.15}, {"hit4dmgpercent", 55.9}, {"hit5dmgpercent", 141.49},
          {"chargedattackdmgpercent", 109.28}}},
        {"nahida", 14, 4, 9,
         {{"hit1dmgpercent", 90.69}, {"hit2dmgpercent", 83.19}, {"hit3dmgpercent", 103.22},
          {"hit4dmgpercent", 131.41}, {"chargedattackdmgpercent", 297},
          {"plungedmgpercent", 144.05}, {"lplungedmgpercent", 288.05},
          {"hplungedmgpercent", 359.79}, {"allschemestoknowpressdmgpercent", 123},
          {"allschemestoknowholddmgpercent", 163}, {"trikarmapurificationatkdmgpercent", 129},
          {"trikarmapurificationemdmgpercent", 258}, {"illusoryheart1pyrobonusdmgpercent", 25.3},
          {"illusoryheart2pyrobonusdmgpercent", 37.94}}},
        {"keqing", 6, 11, 1,
         {{"hit1dmgpercent", 59.62}, {"hit2dmgpercent", 59.62}, {"hit3dmgpercent", 79.13},
          {"hit4dmgpercent", 95.75}, {"hit5dmgpercent", 97.38},
          {"chargedattackdmgpercent", 236.63}, {"plungedmgpercent", 92.93},
          {"lplungedmgpercent", 185.81}, {"hplungedmgpercent", 232.09},
          {"lightningstilettodmgpercent", 95.76}, {"stellarrestorationslashingdmgpercent", 319.2},
          {"thunderclapslashdmgpercent", 159.6}, {"starwardswordfirstattackdmgpercent", 88},
          {"starwardswordconsecutiveslashdmgpercent", 24},
          {"starwardswordlastattackdmgpercent", 188.8}}},
        {"fischl", 13, 3, 8,
         {{"hit1dmgpercent", 105.68}, {"hit2dmgpercent", 112.06}, {"hit3dmgpercent", 139.26},
          {"hit4dmgpercent", 138.23}, {"hit5dmgpercent", 172.63}, {"plungedmgpercent", 136.12},
          {"lplungedmgpercent", 272.19}, {"hplungedmgpercent", 339.98}, {"aimdmgpercent", 105.06},
          {"fischlcaimdmgpercent", 263.5}, {"ozatkdmgpercent", 102.12},
          {"ozsummoningdmgpercent", 132.76}, {"fallingthunderdmgpercent", 332.8}}},
        {"wanderer", 5, 10, 15,
         {{"hit1dmgpercent", 93.48}, {"hit2dmgpercent", 88.45}, {"hit3dmgpercent", 64.82},
          {"chargedattackdmgpercent", 175.01}, {"plungedmgpercent", 77.31},
          {"lplungedmgpercent", 154.59}, {"hplungedmgpercent", 193.1},
          {"hanegasongofthewinddmgpercent", 171.36}, {"kuugofushoudandmgpercent", 153.72},
          {"kuugotoufukaidmgpercent", 142.98}, {"kyougenfiveceremonialplaysdmgpercent", 349.6}}},
    };
    // Returned by const reference to the static, so callers never copy the 23 rows.
    return rows;
}

// Runs the talent stage once per character at that row's levels and compares each listed field
// against the written-out value. The test then checks the total row and field counts, so a table
// that quietly loses or gains entries also fails.
TEST(TalentMultiplierValues, EveryStoredFieldOfEveryCharacter) {
    // Counts individual field comparisons across all characters. The final assertion compares it
    // with the expected total.
    int checked = 0;
    // One pass per character row, in table order. Each pass is independent of the others.
    for (const CharacterRows& c : allCharacters()) {
        // A fresh default state for every character, so values computed for an earlier character
        // cannot carry over into a later one's fields.
        MyHomePageState s;
        // Selects which character's multipliers the stage computes and stores.
        s.character = c.character;
        // Normal attack level, which drives the hit, charged, plunge and aim fields in the
        // expected list.
        s.normalatklv = c.normal;
        s.eskilllv = c.skill;
        s.eburstlv = c.burst;
        // Set on every state, not just Yae's. The sesshousakuradmgpercent value in Yae's row
        // (161.16 at skill level 9) is the one expected with this slider at 3.
        s.yaesesshousakuralv = 3;
        // Also set for every character. With it on, Cyno's hit1 to hit5 and charged attack values
        // are expected from his burst level (2 in his row), not his normal attack level (7).
        s.cynosacredriteOn = true;
        // Fills the multiplier fields on s in place from the character and levels set above. All
        // checks below read back from s.
        computeTalentMultipliers(s);
        // Label attached to every comparison so a failure names the character and its levels. For
        // the first row this gives "yoimiya at 1/6/11".
        const std::string context = std::string(c.character) + " at " + std::to_string(c.normal) +
                                    "/" + std::to_string(c.skill) + "/" + std::to_string(c.burst);
        // Checks every expected field of this character. A field missing from the state or
        // computed at the wrong level fails here with the context string.
        for (const Expected& e : c.fields) {
            // Passes a one-entry list per field, so each field is its own comparison and checked
            // counts exactly one per listed field.
            expectFields(s, {{e.field, e.value}}, context);
            ++checked;
        }
    }
    // Guards against a character row being deleted or added. Without this, a missing row would
    // make the loop check less and still pass.
    EXPECT_EQ(allCharacters().size(), 23u);
    // Total number of listed fields across all 23 rows. If a field entry is added or removed in
    // any row, this must change with it.
    EXPECT_EQ(checked, 333);
}

}  // namespace
}  // namespace korvath

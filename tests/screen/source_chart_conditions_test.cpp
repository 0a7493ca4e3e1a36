// Each source chart row's condition at its edges: a stack count below, at and above the count
// that shows the row or changes its formula, every value of a choice (main-stat codes, the
// Widsith's three buffs, Thundering Pulse and Mistsplitter stacks), the character a row is bound
// to and another one, and the weapon refinement 3, where a slip in a row's percentage shows.
// Every expected text is worked by hand from the rows' rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "source_chart_entries.h"

namespace korvath {
namespace {

using testing::barsOf;
using testing::group;
using testing::legendOf;
using testing::reaction;
using testing::Shown;
using S = MyHomePageState;
using Change = std::function<void(S&)>;

// A hand-set state: base ATK 1000, base HP 10000, base DEF 1000, max HP 20000, refinement 3.
S handState(const Change& change) {
    // Drives each source chart's legend through hand-built states and compares the entries it
    // shows with texts worked out by hand. handState fixes the base values, then runs a case's
    // change on top. entries keeps only the legend entries whose label starts with a prefix, and
    // checkRows runs a list of RowCase through both, with one trace per case. The later tests
    // reuse the same state builder in loops of their own: EM shares per reaction, Mistsplitter's
    // first passive in each element group, a sweep of main-stat codes over every chart, and bar
    // heights read through barsOf.
    S s;
    // With base ATK 1000, a percent row's value is ten times its percentage: level%(24.0) shows
    // 240.0.
    s.basicatk = 1000;
    // Base HP 10000 makes HP rows a hundred times their percentage: Reckless Cinnabar1%(30.0)
    // shows 3000.0.
    s.lvlhp = 10000;
    // DEF rows scale like ATK: husk4%(6.0) shows 60.0.
    s.lvldef = 1000;
    s.allHP = 20000;
    // Refinement 3 is the level at which every weapon percentage below is worked, such as
    // Blackcliff's 18.0 per stack.
    s.weaponref = 3;
    // The change runs last, so a case may also overwrite one of the fixed values. Every field it
    // leaves alone keeps the default of S.
    change(s);
    return s;
}

// The legend entries whose label begins with `prefix`.
std::vector<Shown> entries(const SourceChart& chart, const S& s, const std::string& prefix) {
    std::vector<Shown> out;
    // rfind(prefix, 0) searches only from position 0, so this is a starts-with test. An empty
    // prefix keeps every entry, which the catch and reaction cases rely on.
    for (const Shown& e : legendOf(chart, s))
        if (e.label.rfind(prefix, 0) == 0) out.push_back(e);
    // Entries keep their legend order, so the expected lists must follow it. An empty result,
    // meaning nothing with the prefix shows, is what every "no ..." case expects.
    return out;
}

// One legend check: the chart to read, the change applied over handState, the label prefix to
// filter by, and the entries expected.
struct RowCase {
    // Used only as the trace text, so a failure names its case.
    const char* name;
    const SourceChart& chart;
    // Many cases set two fields in one expression with the comma operator, or chain assignments (a
    // = b = true) to switch several flags on at once.
    Change setup;
    // Kept narrow enough to skip sibling rows: "Gladiator%" skips Gladiator2 and the plain
    // Gladiator rows, and "Strong Willed2" skips Strong Willed1.
    const char* prefix;
    std::vector<Shown> shown;  // empty: no such entry
};

void checkRows(const std::vector<RowCase>& cases) {
    for (const RowCase& c : cases) {
        // Each case's failures carry its name, since many cases share a chart and a prefix.
        SCOPED_TRACE(c.name);
        // Each case gets a fresh state, so no flag carries over from one case to the next. Vector
        // equality also checks the count and the order of the entries.
        EXPECT_EQ(entries(c.chart, handState(c.setup), c.prefix), c.shown);
    }
}

// Polar Star steps unevenly, 45.0 at 3 stacks but 72.0 at 4, so both are pinned. Engulfing
// Lightning shows 63.0 at 250 ER and stops at 100.0 at 400 ER.
TEST(SourceChartConditions, AtkRowsAtTheirEdges) {
    // The Widsith shows in ATK only for buff code 1; codes 0, 2 and 3 show no ATK entry, and later
    // tests pin codes 3 and 2 to the EM and all-damage charts.
    const SourceChart& atk = atkSources();
    // Stack rows are tried below, at and above their first step. Blackcliff shows nothing at 0
    // stacks and 18.0 per stack after that (54.0 at 3). Pale Flame adds 90.0 of ATK per stack, and
    // Vermillion 4 starts at 8 and adds 10 per stack (48 at 4). Golden Majesty counts only the
    // worn weapon's own stack field and doubles only under that weapon's own shield: 2 stacks give
    // 12.0, shielded 24.0. Each switch bound to a character is also tried on another one, which
    // must show nothing.
    checkRows({
        {"no level ATK%", atk, [](S& s) { s.levelatkpercent = 0; }, "level%(", {}},
        {"a level ATK%", atk, [](S& s) { s.levelatkpercent = 24; }, "level%(", {{"level%(24.0)", "240.0"}}},
        {"no weapon ATK%", atk, [](S& s) { s.weaponatkpercent = 0; }, "weapon%(", {}},
        {"a weapon ATK%", atk, [](S& s) { s.weaponatkpercent = 41.3, s.weaponatkpercentstat = 413; }, "weapon%(",
         {{"weapon%(41.3)", "413.0"}}},
        {"Vermillion 4 at no stack", atk, [](S& s) { s.vermillion4pc = true, s.vermillionstack = 0; }, "Vermillion4",
         {{"Vermillion4%(8)", "80.0"}}},
        {"Vermillion 4 at four stacks", atk, [](S& s) { s.vermillion4pc = true, s.vermillionstack = 4; },
         "Vermillion4", {{"Vermillion4%(48)", "480.0"}}},
        {"Blackcliff at 0 stacks", atk,
         [](S& s) { s.blackclifflongswordpassive1 = true, s.blackclifflongswordstack = 0; }, "Press", {}},
        {"Blackcliff at 1 stack", atk,
         [](S& s) { s.blackclifflongswordpassive1 = true, s.blackclifflongswordstack = 1; }, "Press",
         {{"Press the Advantage%(18.0)", "180.0"}}},
        {"Blackcliff at 3 stacks", atk,
         [](S& s) { s.blackclifflongswordpassive1 = true, s.blackclifflongswordstack = 3; }, "Press",
         {{"Press the Advantage%(54.0)", "540.0"}}},
        {"Blackcliff stacks without its passive", atk,
         [](S& s) { s.blackclifflongswordpassive1 = false, s.blackclifflongswordstack = 3; }, "Press", {}},
        {"Pale Flame at 0 stacks", atk, [](S& s) { s.pale4pc = true, s.palestack = 0; }, "pale4", {}},
        {"Pale Flame at 1 stack", atk, [](S& s) { s.pale4pc = true, s.palestack = 1; }, "pale4", {{"pale4", "90.0"}}},
        {"Pale Flame at 2 stacks", atk, [](S& s) { s.pale4pc = true, s.palestack = 2; }, "pale4", {{"pale4", "180.0"}}},
        {"Pale Flame stacks without the 4-piece", atk, [](S& s) { s.pale4pc = false, s.palestack = 2; }, "pale4", {}},
        {"unforged at 0 stacks", atk, [](S& s) { s.weapon = "unforged", s.memoryofduststack = 0; }, "Golden",
         {{"Golden Majesty%(0.0)", "0.0"}}},
        {"unforged counts its own stacks, not the vortex's", atk,
         [](S& s) { s.weapon = "unforged", s.memoryofduststack = 2, s.vortexstack = 5, s.memoryofdustshieldOn = false; }, "Golden",
         {{"Golden Majesty%(12.0)", "120.0"}}},
        {"unforged shielded", atk,
         [](S& s) { s.weapon = "unforged", s.memoryofduststack = 2, s.memoryofdustshieldOn = true; }, "Golden",
         {{"Golden Majesty%(24.0)", "240.0"}}},
        {"memory of dust at 0 stacks", atk, [](S& s) { s.weapon = "memoryofdust", s.memoryofduststack = 0; }, "Golden",
         {}},
        {"memory of dust at 1 stack", atk, [](S& s) { s.weapon = "memoryofdust", s.memoryofduststack = 1, s.memoryofdustshieldOn = false; }, "Golden",
         {{"Golden Majesty%(6.0)", "60.0"}}},
        {"vortex at 0 stacks", atk, [](S& s) { s.weapon = "vortex", s.vortexstack = 0, s.memoryofduststack = 3; },
         "Golden", {}},
        {"vortex at 2 stacks", atk, [](S& s) { s.weapon = "vortex", s.vortexstack = 2, s.vortexshieldOn = false; }, "Golden",
         {{"Golden Majesty%(12.0)", "120.0"}}},
        {"vortex doubles with its own shield only", atk,
         [](S& s) { s.weapon = "vortex", s.vortexstack = 2, s.vortexshieldOn = false, s.memoryofdustshieldOn = true; }, "Golden",
         {{"Golden Majesty%(12.0)", "120.0"}}},
        {"vortex shielded", atk, [](S& s) { s.weapon = "vortex", s.vortexstack = 2, s.vortexshieldOn = true; }, "Golden",
         {{"Golden Majesty%(24.0)", "240.0"}}},
        {"Polar Star at 0 stacks", atk, [](S& s) { s.weapon = "polarstar", s.polarstarstack = 0; }, "Polar", {}},
        {"Polar Star at 3 stacks", atk, [](S& s) { s.weapon = "polarstar", s.polarstarstack = 3; }, "Polar",
         {{"Polar Star%(45.0)", "450.0"}}},
        {"Polar Star at 4 stacks", atk, [](S& s) { s.weapon = "polarstar", s.polarstarstack = 4; }, "Polar",
         {{"Polar Star%(72.0)", "720.0"}}},
        {"Homa above half HP", atk, [](S& s) { s.weapon = "homa"; }, "Reckless", {{"Reckless Cinnabar1", "240.0"}}},
        {"Homa below half HP", atk, [](S& s) { s.weapon = "homa", s.hpbelow50On = true; }, "Reckless",
         {{"Reckless Cinnabar1", "240.0"}, {"Reckless Cinnabar2", "280.0"}}},
        {"below half HP without Homa", atk, [](S& s) { s.weapon = "amos", s.hpbelow50On = true; }, "Reckless", {}},
        {"Engulfing Lightning below its cap", atk, [](S& s) { s.engulfinglightningpassive1 = true, s.allER = 250; },
         "Timeless", {{"Timeless Dream%(63.0)", "630.0"}}},
        {"Engulfing Lightning at its cap", atk, [](S& s) { s.engulfinglightningpassive1 = true, s.allER = 400; },
         "Timeless", {{"Timeless Dream%(100.0)", "1000.0"}}},
        {"Xiangling's chili", atk, [](S& s) { s.character = "xiangling", s.xianglingchiliOn = true; }, "Beware",
         {{"Beware,It's Super Hot%(10)", "100.0"}}},
        {"the chili switch on another character", atk, [](S& s) { s.character = "ganyu", s.xianglingchiliOn = true; },
         "Beware", {}},
        {"Keqing's C4", atk, [](S& s) { s.character = "keqing", s.keqingc4On = true; }, "Keqing",
         {{"Keqing(Constellation4)%(25)", "250.0"}}},
        {"Keqing's C4 switch on another character", atk, [](S& s) { s.character = "ganyu", s.keqingc4On = true; },
         "Keqing", {}},
        {"the Wanderer's Pyro", atk, [](S& s) { s.character = "wanderer", s.wandererpyroOn = true; }, "Jade-Claimed",
         {{"Jade-Claimed Flower(Pyro)%(30)", "300.0"}}},
        {"the Wanderer's Pyro switch on another character", atk,
         [](S& s) { s.character = "ganyu", s.wandererpyroOn = true; }, "Jade-Claimed", {}},
        {"Paramita on another character", atk, [](S& s) { s.character = "ganyu", s.hutaoparamitaOn = true; },
         "Paramita", {}},
        {"Royal Descent on another character", atk, [](S& s) { s.character = "ganyu", s.ittoroyaldescentOn = true; },
         "Royal", {}},
        {"Widsith's ATK buff", atk, [](S& s) { s.weapon = "widsith", s.widsithbuff = 1; }, "The Widsith",
         {{"The Widsith", "900.0"}}},
        {"Widsith's DMG buff", atk, [](S& s) { s.weapon = "widsith", s.widsithbuff = 2; }, "The Widsith", {}},
        {"Widsith's EM buff", atk, [](S& s) { s.weapon = "widsith", s.widsithbuff = 3; }, "The Widsith", {}},
        {"Widsith without a buff", atk, [](S& s) { s.weapon = "widsith", s.widsithbuff = 0; }, "The Widsith", {}},
        {"Gilded Dreams at two stacks", atk, [](S& s) { s.glideddream4pc = true, s.glideddreamstack = 2; }, "glided4",
         {{"glided4%(28)", "280.0"}}},
        {"prototype crescent", atk, [](S& s) { s.prototypecrescentpassive1 = true; }, "Unreturning",
         {{"Unreturning%(54.0)", "540.0"}}},
        {"deathmatch, two opponents", atk, [](S& s) { s.deathmatchpassive1 = true; }, "Gladiator%",
         {{"Gladiator%(24.0)", "240.0"}}},
        {"deathmatch, one opponent", atk, [](S& s) { s.deathmatchpassive2 = true; }, "Gladiator%",
         {{"Gladiator%(36.0)", "360.0"}}},
        {"jade spear at two stacks", atk,
         [](S& s) { s.primordialjadewingedspearpassive1 = true, s.primordialjadewingedspearstack = 2; }, "Eagle",
         {{"Eagle Spear of Justice%(4.6)", "92.0"}}},
        {"Thundering Pulse", atk, [](S& s) { s.thunderingpulsepassive1 = true; }, "Rule",
         {{"Rule by Thunder1%(30.0)", "300.0"}}},
        {"jade cutter", atk, [](S& s) { s.jadecutterpassive1 = true; }, "Protector", {{"Protector's Virtue", "360.0"}}},
        {"broken pines", atk, [](S& s) { s.weapon = "brokenpines", s.brokenpinespassive1 = true; }, "Rebel",
         {{"Rebel's Banner-Hymn1%(24.0)", "240.0"}, {"Rebel's Banner-Hymn2%(30.0)", "300.0"}}},
        {"wolf", atk, [](S& s) { s.weapon = "wolf", s.wolfpassive1 = true; }, "Wolfish",
         {{"Wolfish Tracker1%(30.0)", "300.0"}, {"Wolfish Tracker2%(60.0)", "600.0"}}},
        {"whiteblind at two stacks", atk, [](S& s) { s.weapon = "whiteblind", s.whiteblindstack = 2; }, "Whiteblind",
         {{"Whiteblind%(18.0)", "180.0"}}},
        {"scarlet sands at two stacks", atk, [](S& s) { s.weapon = "scarletsand", s.allEM = 100, s.scarletsandstack = 2; },
         "Staff", {{"Staff of the Scarlet Sands", "162.0"}}},
        {"wandering evenstar", atk, [](S& s) { s.weapon = "wanderingevenstar", s.allEM = 100; }, "Wandering",
         {{"Wandering Evenstar", "36.0"}}},
    });
}

// On base HP 10000, Ayato's C2 needs his switch, his character and at least 3 stacks; 2 stacks
// show nothing. Yelan's Turn Control gives 18.0 at three element types and 30 at four, and the
// label at four shows its number without a decimal.
TEST(SourceChartConditions, HpDefAndPercentRowsAtTheirEdges) {
    // The ER, shield and healing rows show their value directly, and many have no percentage in
    // the label: Timeless Dream 40, Resonant Waves 15.
    const SourceChart &hp = hpSources(), &def = defSources(), &er = erSources();
    // On base DEF 1000, husk gives 6.0 per stack from 1 to 4 stacks, and nothing at 0 stacks or
    // without the 4-piece. Grimheart gives 30.0 per stack and still shows with another character
    // set. Zhongli's waves and Keqing's dignity, in contrast, show nothing on anyone else.
    checkRows({
        {"no weapon HP%", hp, [](S& s) { s.weaponHPpercent = 0, s.weaponHPpercentstat = 0; }, "weapon", {}},
        {"a weapon HP%", hp, [](S& s) { s.weaponHPpercent = 41.3, s.weaponHPpercentstat = 4130; }, "weapon",
         {{"weapon%(41.3)", "4130.0"}}},
        {"Ayato's C2 at 3 stacks", hp, [](S& s) { s.character = "ayato", s.ayatoc2On = true, s.ayatonamisenstack = 3; },
         "Ayato", {{"Ayato Constellation2%(50)", "5000.0"}}},
        {"Ayato's C2 at 2 stacks", hp, [](S& s) { s.character = "ayato", s.ayatoc2On = true, s.ayatonamisenstack = 2; },
         "Ayato", {}},
        {"Ayato's C2 switch on another character", hp,
         [](S& s) { s.character = "ganyu", s.ayatoc2On = true, s.ayatonamisenstack = 5; }, "Ayato", {}},
        {"Ayato's stacks without his C2", hp,
         [](S& s) { s.character = "ayato", s.ayatoc2On = false, s.ayatonamisenstack = 5; }, "Ayato", {}},
        {"Yelan with three types", hp, [](S& s) { s.character = "yelan", s.yelanpartynum = 3; }, "Turn",
         {{"Turn Control%(18.0)", "1800.0"}}},
        {"Yelan with four types", hp, [](S& s) { s.character = "yelan", s.yelanpartynum = 4; }, "Turn",
         {{"Turn Control%(30)", "3000.0"}}},
        {"party types on another character", hp, [](S& s) { s.character = "ganyu", s.yelanpartynum = 4; }, "Turn", {}},
        {"Yelan's C4 at 3 stacks", hp, [](S& s) { s.character = "yelan", s.yelanc4On = true, s.yelanc4stack = 3; },
         "Yelan", {{"Yelan Constellation4%(30.0)", "3000.0"}}},
        {"Homa's HP", hp, [](S& s) { s.weapon = "homa"; }, "Reckless", {{"Reckless Cinnabar1%(30.0)", "3000.0"}}},
        {"aqua", hp, [](S& s) { s.weapon = "aqua"; }, "Aqua", {{"Aqua Simulacra%(24.0)", "2400.0"}}},
        {"Khaj-Nisut's HP", hp, [](S& s) { s.weapon = "khaj"; }, "Key", {{"Key of Khaj-Nisut%(30.0)", "3000.0"}}},
        {"jade cutter's HP", hp, [](S& s) { s.jadecutterpassive1 = true; }, "Protector",
         {{"Protector's Virtue%(30.0)", "3000.0"}}},
        {"no weapon DEF%", def, [](S& s) { s.weapondefpercentstat = 0; }, "weapon", {}},
        {"husk at 0 stacks", def, [](S& s) { s.husk4pc = true, s.huskstack = 0; }, "husk4", {}},
        {"husk at 1 stack", def, [](S& s) { s.husk4pc = true, s.huskstack = 1; }, "husk4", {{"husk4%(6.0)", "60.0"}}},
        {"husk at 4 stacks", def, [](S& s) { s.husk4pc = true, s.huskstack = 4; }, "husk4", {{"husk4%(24.0)", "240.0"}}},
        {"husk stacks without the 4-piece", def, [](S& s) { s.husk4pc = false, s.huskstack = 4; }, "husk4", {}},
        {"Grimheart at 0 stacks", def, [](S& s) { s.eulagrimheart2On = true, s.eulagrimheartstack = 0; }, "Grimheart",
         {}},
        {"Grimheart at 2 stacks, whatever the character", def,
         [](S& s) { s.character = "ganyu", s.eulagrimheart2On = true, s.eulagrimheartstack = 2; }, "Grimheart",
         {{"Grimheart%(60.0)", "600.0"}}},
        {"red horn", def, [](S& s) { s.weapon = "redhorn"; }, "Gokadaiou", {{"Gokadaiou Otogibanashi%(42.0)", "420.0"}}},
        {"whiteblind's DEF", def, [](S& s) { s.weapon = "whiteblind", s.whiteblindstack = 2; }, "Whiteblind",
         {{"Whiteblind%(18.0)", "180.0"}}},
        {"deathmatch's DEF", def, [](S& s) { s.deathmatchpassive1 = true; }, "Gladiator",
         {{"Gladiator%(24.0)", "240.0"}}},
        {"no weapon ER", er, [](S& s) { s.weaponERpercent = 0; }, "weapon", {}},
        {"Engulfing Lightning's ER", er, [](S& s) { s.engulfinglightningpassive2 = true; }, "Timeless",
         {{"Timeless Dream", "40"}}},
        {"Keqing's dignity", er, [](S& s) { s.character = "keqing", s.keqingaristocraticOn = true; }, "Aristocratic",
         {{"Aristocratic Dignity", "15"}}},
        {"dignity on another character", er, [](S& s) { s.character = "ganyu", s.keqingaristocraticOn = true; },
         "Aristocratic", {}},
        {"vortex's shield", shieldSources(), [](S& s) { s.weapon = "vortex"; }, "Golden", {{"Golden Majesty", "30"}}},
        {"Zhongli's waves", shieldSources(),
         [](S& s) { s.character = "zhongli", s.zhonglieOn = true, s.zhongliresonantwavesstack = 3; }, "Resonant",
         {{"Resonant Waves", "15"}}},
        {"the Jade Shield from another character", shieldSources(),
         [](S& s) { s.character = "ganyu", s.zhonglieOn = true, s.zhongliresonantwavesstack = 3; }, "Resonant", {}},
        {"moonglow", healingSources(), [](S& s) { s.weapon = "moonglow"; }, "moonglow", {{"moonglow", "15.0"}}},
        {"another character than Kokomi", healingSources(), [](S& s) { s.character = "ganyu"; }, "kokomi", {}},
    });
}

TEST(SourceChartConditions, CritRowsAtTheirEdges) {
    const SourceChart &cr = critRateSources(), &cd = critDamageSources();
    // Hu Tao's C6 still shows 100 with another character set, while Ganyu's heart, Keqing's
    // dignity and the Wanderer's Cryo need their own character. Gorou's C6 follows the Geo member
    // switch that is on: one member gives 10, three give 30. The catch chart is read with an empty
    // prefix, so the whole one-row legend is compared and only the weapon decides whether it
    // shows.
    checkRows({
        {"no weapon crit rate", cr, [](S& s) { s.weaponCR = 0; }, "weapon", {}},
        {"harbinger", cr, [](S& s) { s.weapon = "harbinger"; }, "Harbinger", {{"Harbinger of Dawn", "21.0"}}},
        {"skyward blade", cr, [](S& s) { s.skywardbladepassive1 = true; }, "Sky", {{"Sky-piercing Fang", "6"}}},
        {"skyward spine", cr, [](S& s) { s.skywardspinepassive1 = true; }, "Black", {{"Black Wing", "12"}}},
        {"Ganyu's heart", cr, [](S& s) { s.character = "ganyu", s.ganyuundividedheartOn = true; }, "Undevided",
         {{"Undevided Heart", "20"}}},
        {"Ganyu's heart on another character", cr,
         [](S& s) { s.character = "yoimiya", s.ganyuundividedheartOn = true; }, "Undevided", {}},
        {"Hu Tao's C6 on another character", cr, [](S& s) { s.character = "ganyu", s.hutaoc6On = true; }, "hutao",
         {{"hutao C6", "100"}}},
        {"Keqing's dignity", cr, [](S& s) { s.character = "keqing", s.keqingaristocraticOn = true; }, "Aristocratic",
         {{"Aristocratic Dignity", "15"}}},
        {"the Wanderer's Cryo", cr, [](S& s) { s.character = "wanderer", s.wanderercryoOn = true; }, "Jade",
         {{"Jade-Claimed Flower(Cryo)", "20"}}},
        {"the Wanderer's Cryo switch on another character", cr,
         [](S& s) { s.character = "keqing", s.wanderercryoOn = true; }, "Jade", {}},
        {"skyward harp", cd, [](S& s) { s.skywardharppassive1 = true; }, "Echoing", {{"Echoing Ballad1", "30"}}},
        {"Gorou's C6 with one Geo member", cd, [](S& s) { s.gorouc6On = s.goroue1On = true; }, "Gorou",
         {{"Gorou(C6)", "10"}}},
        {"Gorou's C6 with three Geo members only", cd, [](S& s) { s.gorouc6On = s.goroue3On = true; }, "Gorou",
         {{"Gorou(C6)", "30"}}},
        {"Kujo's C6", cd, [](S& s) { s.kujouc6On = true; }, "Kujo", {{"Kujo(C6)", "60"}}},
        {"Faruzan's C6", cd, [](S& s) { s.faruzanc6On = true; }, "Faruzan", {{"Faruzan(C6)", "40"}}},
        {"Nilou's C6 on another character", cd, [](S& s) { s.character = "ganyu", s.nilouc6On = true; }, "Nilou", {}},
        {"the catch", catchSources(), [](S& s) { s.weapon = "catch"; }, "", {{"The Catch", "9.0"}}},
        {"no catch", catchSources(), [](S& s) { s.weapon = "amos"; }, "", {}},
    });
}

TEST(SourceChartConditions, MasteryAndReactionRowsAtTheirEdges) {
    // With all three 4-piece sets on, each reaction chart must show only the sets that apply to
    // it. Crimson Witch gives 15 on Vaporize and Melt but 40 on Overloaded and Burgeon, Thundering
    // Fury gives 20 on Aggravate and 40 elsewhere, and Flower gives 60 at two stacks; Spread,
    // Shattered and Swirl show none. The empty prefix also proves the EM row stays hidden in this
    // state.
    const SourceChart& em = emSources();
    // Ascension EM depends on the character and the level: Xiangling at 80 shows 72, Nahida at 60
    // shows 58, and Ganyu shows none. The Dendro resonance adds its steps of 20 and 30 to 50,
    // giving 70, 80 or 100, and the steps alone show nothing. Gilded Dreams runs the other way,
    // 150 at no stack and 0 at three. Khaj-Nisut splits into two entries labelled with 1 and 2.
    checkRows({
        {"Xiangling's ascension EM", em, [](S& s) { s.character = "xiangling", s.level = 80; }, "baseEM",
         {{"baseEM", "72"}}},
        {"Nahida's ascension EM", em, [](S& s) { s.character = "nahida", s.level = 60; }, "baseEM", {{"baseEM", "58"}}},
        {"no ascension EM", em, [](S& s) { s.character = "ganyu"; }, "baseEM", {}},
        {"Widsith's EM buff", em, [](S& s) { s.weapon = "widsith", s.widsithbuff = 3; }, "The Widsith",
         {{"The Widsith", "360"}}},
        {"Widsith's ATK buff", em, [](S& s) { s.weapon = "widsith", s.widsithbuff = 1; }, "The Widsith", {}},
        {"Elegy at refinement 3", em, [](S& s) { s.elegyfortheendbuffOn = true, s.elegyfortheendref = 3; }, "Elegy",
         {{"Elegy for the End", "150"}}},
        {"Dendro resonance", em, [](S& s) { s.dendro2On = true; }, "2 Dendro", {{"2 Dendro", "50"}}},
        {"Dendro resonance + 20", em, [](S& s) { s.dendro2On = s.dendro2p1On = true; }, "2 Dendro", {{"2 Dendro", "70"}}},
        {"Dendro resonance + 30", em, [](S& s) { s.dendro2On = s.dendro2p2On = true; }, "2 Dendro", {{"2 Dendro", "80"}}},
        {"Dendro resonance + 20 + 30", em, [](S& s) { s.dendro2On = s.dendro2p1On = s.dendro2p2On = true; }, "2 Dendro",
         {{"2 Dendro", "100"}}},
        {"the steps without the resonance", em, [](S& s) { s.dendro2p1On = s.dendro2p2On = true; }, "2 Dendro", {}},
        {"Gilded Dreams at no stack", em, [](S& s) { s.glideddream4pc = true, s.glideddreamstack = 0; }, "glided4",
         {{"glided4", "150"}}},
        {"Gilded Dreams at three stacks", em, [](S& s) { s.glideddream4pc = true, s.glideddreamstack = 3; }, "glided4",
         {{"glided4", "0"}}},
        {"Khaj-Nisut", em, [](S& s) { s.weapon = "khaj", s.khajstack = 2, s.khajpassive1 = true; }, "Key",
         {{"Key of Khaj-Nisut1", "72"}, {"Key of Khaj-Nisut2", "60"}}},
        {"A Thousand Floating Dreams at 3 stacks", em, [](S& s) { s.weapon = "atfd", s.atfdstack = 3; }, "atfd",
         {{"atfd", "96"}}},
        {"Nahida's C4", em, [](S& s) { s.character = "nahida", s.nahidac4On = true, s.nahidaseedscount = 3; }, "Nahida",
         {{"Nahida(Constellation4)", "140"}}},
        {"Nahida's C4 on another character", em,
         [](S& s) { s.character = "ganyu", s.nahidac4On = true, s.nahidaseedscount = 3; }, "Nahida", {}},
        {"Tighnari's sight on another character", em, [](S& s) { s.character = "nilou", s.tighnarikeensightOn = true; },
         "Keen", {}},
        {"Tighnari's C4 on another character", em,
         [](S& s) { s.character = "nilou", s.tighnaric4On1 = s.tighnaric4On2 = true; }, "Tighnari", {}},
        {"Nilou's court", em, [](S& s) { s.character = "nilou", s.niloucourtOn = true; }, "Court",
         {{"Court of Dancing Petals", "100"}}},
        {"Nilou's court on another character", em, [](S& s) { s.character = "cyno", s.niloucourtOn = true; }, "Court",
         {}},
        {"Cyno's rite", em, [](S& s) { s.character = "cyno", s.cynosacredriteOn = true; }, "Wolf",
         {{"Wolf’s Swiftness", "100"}}},
        // The sets of each reaction.
        {"Vaporize", reaction("Vaporize Damage Plus").chart,
         [](S& s) { s.witch4pc = s.thunderbird4pc = s.flower4pc = true; }, "", {{"Crimson Witch of Flames 4 Set", "15"}}},
        {"Melt", reaction("Melt Damage Plus").chart, [](S& s) { s.witch4pc = s.thunderbird4pc = s.flower4pc = true; }, "",
         {{"Crimson Witch of Flames 4 Set", "15"}}},
        {"Aggravate", reaction("Aggravate Damage Plus").chart,
         [](S& s) { s.witch4pc = s.thunderbird4pc = s.flower4pc = true; }, "", {{"Thundering Fury 4 Set", "20"}}},
        {"Spread", reaction("Spread Damage Plus").chart, [](S& s) { s.witch4pc = s.thunderbird4pc = s.flower4pc = true; },
         "", {}},
        {"Superconduct", reaction("Superconduct Damage Plus").chart,
         [](S& s) { s.witch4pc = s.thunderbird4pc = s.flower4pc = true; }, "", {{"Thundering Fury 4 Set", "40"}}},
        {"Overloaded", reaction("Overloaded Damage Plus").chart,
         [](S& s) { s.witch4pc = s.thunderbird4pc = s.flower4pc = true; }, "",
         {{"Thundering Fury 4 Set", "40"}, {"Crimson Witch of Flames 4 Set", "40"}}},
        {"Bloom", reaction("Bloom Damage Plus").chart,
         [](S& s) { s.witch4pc = s.thunderbird4pc = s.flower4pc = true, s.flowerstack = 2; }, "", {{"Flower4", "60"}}},
        {"Hyperbloom", reaction("Hyperbloom Damage Plus").chart,
         [](S& s) { s.witch4pc = s.thunderbird4pc = s.flower4pc = true, s.flowerstack = 2; }, "",
         {{"Thundering Fury 4 Set", "40"}, {"Flower4", "60"}}},
        {"Burgeon", reaction("Burgeon Damage Plus").chart,
         [](S& s) { s.witch4pc = s.thunderbird4pc = s.flower4pc = true, s.flowerstack = 2; }, "",
         {{"Crimson Witch of Flames 4 Set", "40"}, {"Flower4", "60"}}},
        {"Electro-Charged", reaction("Electro-Charge Damage Plus").chart,
         [](S& s) { s.witch4pc = s.thunderbird4pc = s.flower4pc = true; }, "", {{"Thundering Fury 4 Set", "40"}}},
        {"Shattered", reaction("Shattered Damage Plus").chart,
         [](S& s) { s.witch4pc = s.thunderbird4pc = s.flower4pc = true; }, "", {}},
        {"Swirl", reaction("Swirl Damage Plus").chart, [](S& s) { s.witch4pc = s.thunderbird4pc = s.flower4pc = true; },
         "", {}},
        {"no EM entry without EM", reaction("Vaporize Damage Plus").chart,
         [](S& s) { s.allEM = 0, s.basicmeltpercent = 0.2; }, "EM", {}},
    });

    // Each reaction takes its share of EM from its own fraction.
    S s = handState([](S& st) {
        // A nonzero EM, since with allEM 0 the EM entry is absent, as the last case above checks.
        st.allEM = 100;
        // Three different fractions, so a reaction that reads the wrong one shows a different
        // number.
        st.basicmeltpercent = 0.185;
        st.basicquikenpercent = 0.4;
        st.basicsuperconductpercent = 0.6;
    });
    // Each reaction's EM entry is allEM times one fraction: 100 × 0.185 gives 18.5 for Vaporize
    // and Melt, 100 × 0.4 gives 40.0 for Aggravate and Spread, and 100 × 0.6 gives 60.0 for the
    // other eight.
    const std::pair<const char*, const char*> shares[] = {
        {"Vaporize Damage Plus", "18.5"},     {"Melt Damage Plus", "18.5"},       {"Aggravate Damage Plus", "40.0"},
        {"Spread Damage Plus", "40.0"},       {"Superconduct Damage Plus", "60.0"}, {"Overloaded Damage Plus", "60.0"},
        {"Bloom Damage Plus", "60.0"},        {"Hyperbloom Damage Plus", "60.0"},  {"Burgeon Damage Plus", "60.0"},
        {"Electro-Charge Damage Plus", "60.0"}, {"Shattered Damage Plus", "60.0"}, {"Swirl Damage Plus", "60.0"},
    };
    // The header is streamed into the message, so a failure names the reaction whose share is
    // wrong.
    for (const auto& [header, share] : shares)
        EXPECT_EQ(entries(reaction(header).chart, s, "EM"), (std::vector<Shown>{{"EM", share}})) << header;
}

TEST(SourceChartConditions, DamageBonusRowsAtTheirEdges) {
    // Freedom-Sworn shows 24 in the normal attack group from a team buff at refinement 3, but 15.0
    // in all damage when worn.
    const SourceChart &normal = group("Normal Attack Damage").chart, &charged = group("Charged Attack Damage").chart;
    // Pale Flame's 2-piece gives 25 alone and at 1 stack, and rises to 50 only at 2 stacks with
    // the 4-piece on.
    const SourceChart &physical = group("Physical Damage").chart, &pyro = group("Pyro Damage").chart;
    const SourceChart &cryo = group("Cryo Damage").chart, &electro = group("Electro Damage").chart;
    // Kagura's Verity follows different rules in two groups: 2 stacks give 36 in skill but nothing
    // in all damage, which needs 3 stacks for 18. Severed Fate gives 50 at 200% ER and 75 at 400%
    // ER, and Raiden's own skill switch shows nothing in her burst group.
    const SourceChart &skill = group("Elemental Skill Damage").chart, &burst = group("Elemental Burst Damage").chart;
    // A Thousand Floating Dreams falls from 54 at 1 stack to 0 at 4, and Wavesplitter gives 24 at
    // 3 stacks and nothing at 0.
    const SourceChart& all = group("Damage Bonus").chart;
    // Builds one Change per stack count. The inner lambda copies stack, so each case keeps its own
    // count after pulse returns.
    const auto pulse = [](int stack) { return [stack](S& s) { s.thunderingpulsepassive2 = true, s.thunderingpulsestack = stack; }; };
    // With the character set to ayaka, the cryo group shows the emblem's second passive and the
    // pyro group does not.
    const auto edge = [](int stack) {
        return [stack](S& s) { s.character = "ayaka", s.mistsplitterreforgedpassive2 = true, s.mistsplitterreforgedstack = stack; };
    };
    // Stack steps are uneven at the top, and zero gives the top value. Thundering Pulse gives 18,
    // 36, then 60 at 3 stacks, and 0 stacks show the same 60. Mistsplitter's emblem gives 12, 24
    // and 42, with 0 again at 42. Gladiator shows 35 for polearm, sword and claymore users and
    // nothing for bow or catalyst users. Hamayumi doubles at full energy, from 24 to 48 on normal
    // attacks and from 18 to 36 on charged ones.
    checkRows({
        {"Thundering Pulse at 1 stack", normal, pulse(1), "Rule", {{"Rule by Thunder2", "18"}}},
        {"Thundering Pulse at 2 stacks", normal, pulse(2), "Rule", {{"Rule by Thunder2", "36"}}},
        {"Thundering Pulse at 3 stacks", normal, pulse(3), "Rule", {{"Rule by Thunder2", "60"}}},
        {"Thundering Pulse at 0 stacks", normal, pulse(0), "Rule", {{"Rule by Thunder2", "60"}}},
        {"Gladiator on a bow", normal, [](S& s) { s.character = "ganyu", s.gladiator4pc = true; }, "Gladiator", {}},
        {"Gladiator on a catalyst", normal, [](S& s) { s.character = "yae", s.gladiator4pc = true; }, "Gladiator", {}},
        {"Gladiator on a polearm", normal, [](S& s) { s.character = "hutao", s.gladiator4pc = true; }, "Gladiator",
         {{"Gladiator", "35"}}},
        {"Gladiator on a sword", normal, [](S& s) { s.character = "ayaka", s.gladiator4pc = true; }, "Gladiator",
         {{"Gladiator", "35"}}},
        {"Gladiator on a claymore", normal, [](S& s) { s.character = "eula", s.gladiator4pc = true; }, "Gladiator",
         {{"Gladiator", "35"}}},
        {"Amos' second passive", normal, [](S& s) { s.amospassive2 = true, s.amosstack = 3; }, "Strong Willed2",
         {{"Strong Willed2", "36"}}},
        {"Hamayumi", normal, [](S& s) { s.weapon = "hamayumi", s.hamayumienergyOn = false; }, "Hamayumi", {{"Hamayumi", "24"}}},
        {"Hamayumi at full energy", normal, [](S& s) { s.weapon = "hamayumi", s.hamayumienergyOn = true; }, "Hamayumi",
         {{"Hamayumi", "48"}}},
        {"Hamayumi's charged attack", charged, [](S& s) { s.weapon = "hamayumi", s.hamayumienergyOn = false; }, "Hamayumi", {{"Hamayumi", "18"}}},
        {"Hamayumi's charged attack at full energy", charged,
         [](S& s) { s.weapon = "hamayumi", s.hamayumienergyOn = true; }, "Hamayumi", {{"Hamayumi", "36"}}},
        {"Haran at 2 stacks", normal, [](S& s) { s.weapon = "haran", s.haranstack = 2; }, "Haran",
         {{"Haran Geppaku Futsu", "60"}}},
        {"Tulaytullah at 4 stacks", normal, [](S& s) { s.weapon = "tulaytullah", s.tulaytullahstack = 4; }, "Tulay",
         {{"Tulaytullah’s Remembrance", "28.8"}}},
        {"a team's Freedom-Sworn", normal, [](S& s) { s.freedomswornbuffOn = true, s.freedomswornref = 3; }, "Freedom",
         {{"Freedom-Sworn", "24"}}},
        {"the black sword", normal, [](S& s) { s.theblackswordpassive1 = true; }, "Justice", {{"Justice", "30"}}},
        {"white tassel", normal, [](S& s) { s.weapon = "whitetassel"; }, "White", {{"White Tassel", "36"}}},
        {"slingshot", normal, [](S& s) { s.weapon = "slingshot"; }, "Sling", {{"Slingshot", "48"}}},
        {"Ayaka's C6 on another character", charged, [](S& s) { s.character = "ganyu", s.ayakac6On = true; }, "ayaka",
         {}},
        {"Pale Flame's 2-piece", physical, [](S& s) { s.pale2pc = true; }, "pale2", {{"pale2", "25"}}},
        {"Pale Flame at 1 stack", physical, [](S& s) { s.pale2pc = s.pale4pc = true, s.palestack = 1; }, "pale2",
         {{"pale2", "25"}}},
        {"Pale Flame at 2 stacks", physical, [](S& s) { s.pale2pc = s.pale4pc = true, s.palestack = 2; }, "pale2",
         {{"pale2", "50"}}},
        {"Eula's C1", physical, [](S& s) { s.character = "eula", s.eulac1On = true; }, "Constellation1",
         {{"Constellation1", "30"}}},
        {"Eula's C1 on another character", physical, [](S& s) { s.character = "ganyu", s.eulac1On = true; },
         "Constellation1", {}},
        {"Mistsplitter's emblem at 1", cryo, edge(1), "mistsplitteredge2", {{"mistsplitteredge2", "12"}}},
        {"Mistsplitter's emblem at 2", cryo, edge(2), "mistsplitteredge2", {{"mistsplitteredge2", "24"}}},
        {"Mistsplitter's emblem at 3", cryo, edge(3), "mistsplitteredge2", {{"mistsplitteredge2", "42"}}},
        {"Mistsplitter's emblem at 0", cryo, edge(0), "mistsplitteredge2", {{"mistsplitteredge2", "42"}}},
        {"Mistsplitter's emblem in another element", pyro, edge(3), "mistsplitteredge2", {}},
        {"Yoimiya at 0 stacks", pyro, [](S& s) { s.character = "yoimiya", s.yoimiyatricksstack = 0; }, "Tricks", {}},
        {"Yoimiya at 3 stacks", pyro, [](S& s) { s.character = "yoimiya", s.yoimiyatricksstack = 3; }, "Tricks",
         {{"Tricks of the Trouble-Maker", "6"}}},
        {"Crimson Witch at 2 stacks", pyro, [](S& s) { s.witch2pc = s.witch4pc = true, s.witchstack = 2; }, "witch2",
         {{"witch2", "30.0"}}},
        {"Hu Tao below half HP", pyro, [](S& s) { s.character = "hutao", s.hpbelow50On = true; }, "Sanguine",
         {{"Sanguine Rouge", "33"}}},
        {"below half HP on another character", pyro, [](S& s) { s.character = "ganyu", s.hpbelow50On = true; },
         "Sanguine", {}},
        {"Raiden's ER", electro, [](S& s) { s.character = "raiden", s.allER = 250; }, "Enlightened",
         {{"Enlightened One", "60.0"}}},
        {"Cyno's C2", electro, [](S& s) { s.character = "cyno", s.cynoc2On = true, s.cynoc2stack = 3; }, "Cyno",
         {{"Cyno(Constellation2)", "30"}}},
        {"Keqing's C6", electro, [](S& s) { s.character = "keqing", s.keqingc6On = true, s.keqingc6stack = 2; }, "Keqing",
         {{"Keqing(Constellation6)", "12"}}},
        {"Keqing's C6 on another character", electro,
         [](S& s) { s.character = "cyno", s.keqingc6On = true, s.keqingc6stack = 2; }, "Keqing", {}},
        {"husk at 0 stacks", group("Geo Damage").chart, [](S& s) { s.husk4pc = true, s.huskstack = 0; }, "husk4", {}},
        {"husk at 2 stacks", group("Geo Damage").chart, [](S& s) { s.husk4pc = true, s.huskstack = 2; }, "husk4",
         {{"husk4", "12"}}},
        {"Xiao without Dissolution", skill, [](S& s) { s.character = "xiao", s.xiaodissolutionpercent = 0; },
         "Dissolution", {}},
        {"Xiao's Dissolution", skill, [](S& s) { s.character = "xiao", s.xiaodissolutionpercent = 15; }, "Dissolution",
         {{"Dissolution Eon", "15"}}},
        {"Yae without EM", skill, [](S& s) { s.character = "yae", s.allEM = 0; }, "Enlightened", {}},
        {"Kagura's Verity at 2 stacks", skill, [](S& s) { s.weapon = "kagura", s.kagurastack = 2; }, "Kagura",
         {{"Kagura's Verity", "36"}}},
        {"Polar Star's skill bonus", skill, [](S& s) { s.weapon = "polarstar"; }, "Polar", {{"Polar Star", "18"}}},
        {"the stringless", skill, [](S& s) { s.weapon = "thestringless"; }, "The Stringless", {{"The Stringless", "36"}}},
        {"Raiden's skill on Raiden herself", burst, [](S& s) { s.character = "raiden", s.raideneOn = true; },
         "Raiden", {}},
        {"the catch's burst bonus", burst, [](S& s) { s.weapon = "catch"; }, "The Catch", {{"The Catch", "24"}}},
        {"sea lord", burst, [](S& s) { s.weapon = "sealord"; }, "Oceanic", {{"Oceanic Victory", "18"}}},
        {"Severed Fate at 200% ER", burst, [](S& s) { s.tsuba4pc = true, s.allER = 200; }, "Emblem",
         {{"Emblem of Severed Fate", "50"}}},
        {"Severed Fate at 400% ER", burst, [](S& s) { s.tsuba4pc = true, s.allER = 400; }, "Emblem",
         {{"Emblem of Severed Fate", "75"}}},
        {"Wavesplitter at 0 stacks", all, [](S& s) { s.weapon = "serpent", s.serpentstack = 0; }, "Wave", {}},
        {"Wavesplitter at 3 stacks", all, [](S& s) { s.weapon = "serpent", s.serpentstack = 3; }, "Wave",
         {{"Wavesplitter", "24"}}},
        {"Kagura at 2 stacks", all, [](S& s) { s.weapon = "kagura", s.kagurastack = 2; }, "Kagura", {}},
        {"Kagura at 3 stacks", all, [](S& s) { s.weapon = "kagura", s.kagurastack = 3; }, "Kagura",
         {{"Kagura's Verity", "18"}}},
        {"Widsith's DMG buff", all, [](S& s) { s.weapon = "widsith", s.widsithbuff = 2; }, "The Widsith",
         {{"The Widsith", "72"}}},
        {"Widsith's EM buff", all, [](S& s) { s.weapon = "widsith", s.widsithbuff = 3; }, "The Widsith", {}},
        {"A Thousand Floating Dreams at 1 stack", all, [](S& s) { s.weapon = "atfd", s.atfdstack = 1; }, "atfd",
         {{"atfd", "54"}}},
        {"A Thousand Floating Dreams at 4 stacks", all, [](S& s) { s.weapon = "atfd", s.atfdstack = 4; }, "atfd",
         {{"atfd", "0"}}},
        {"Freedom-Sworn worn", all, [](S& s) { s.weapon = "freedomsworn"; }, "Freedom", {{"Freedom-Sworn", "15.0"}}},
        {"Iron Sting at 2 stacks", all, [](S& s) { s.weapon = "ironsting", s.ironstingstack = 2; }, "Iron",
         {{"Iron Sting", "18.0"}}},
        {"Lost Prayer at 2 stacks", all, [](S& s) { s.weapon = "lostprayer", s.lostprayerstack = 2; }, "Lost",
         {{"Lost Prayer to the Sacred Winds", "24"}}},
        {"lion's roar", all, [](S& s) { s.weapon = "lionroar"; }, "Lion", {{"Lion's Roar", "28"}}},
        {"dragon's bane", all, [](S& s) { s.dragonsbanepassive1 = true; }, "Bane", {{"Bane of Flame and Water", "28"}}},
        {"skyward pride", all, [](S& s) { s.weapon = "skywardpride"; }, "Sky", {{"Sky-ripping Dragon Spine1", "12"}}},
        {"skyward atlas", all, [](S& s) { s.weapon = "skywardatlas"; }, "Skyward", {{"Skyward Atlas", "18"}}},
        {"aqua's DMG", all, [](S& s) { s.weapon = "aqua"; }, "Aqua", {{"Aqua Simulacra", "30"}}},
        {"jade spear at full stacks", all, [](S& s) { s.primordialjadewingedspearpassive2 = true; }, "Eagle",
         {{"Eagle Spear of Justice", "18"}}},
        {"magic guide", all, [](S& s) { s.magicguidepassive1 = true; }, "Magic", {{"Magic Guide", "18"}}},
        {"Xiao's conqueror", all, [](S& s) { s.character = "xiao", s.xiaobaneofallevilOn = true; }, "Conqueror",
         {{"Conqueror of Evil", "25"}}},
        {"Xiao's conqueror without Bane of All Evil", all,
         [](S& s) { s.character = "xiao", s.xiaobaneofallevilOn = false; }, "Conqueror", {}},
    });

    // Mistsplitter's first passive stands in every element group.
    const S s = handState([](S& st) { st.mistsplitterreforgedpassive1 = true; });
    // The state sets no character, yet each of the seven groups must show 18, whereas the second
    // passive above shows in one element group only.
    for (const char* element : {"Pyro Damage", "Hydro Damage", "Cryo Damage", "Electro Damage", "Anemo Damage",
                                "Geo Damage", "Dendro Damage"})
        EXPECT_EQ(entries(group(element).chart, s, "mistsplitteredge1"),
                  (std::vector<Shown>{{"mistsplitteredge1", "18"}}))
            << element;
}

// A main-stat code shows the piece's entry in exactly the chart of its stat, whichever value of
// the choice it is; a code no chart reads shows nothing.
TEST(SourceChartConditions, EachMainStatCodeShowsInTheChartOfItsStat) {
    // A chart paired with the name that the expected lists use.
    struct Named {
        const char* name;
        const SourceChart& chart;
    };
    // These names must match the byCode texts below exactly, since the sweep collects them and
    // compares them as strings.
    std::vector<Named> charts = {{"ATK", atkSources()},          {"HP", hpSources()},
                                 {"DEF", defSources()},          {"ER", erSources()},
                                 {"EM", emSources()},            {"crit rate", critRateSources()},
                                 {"crit damage", critDamageSources()}, {"healing", healingSources()}};
    // Each damage bonus group joins under its header, so the a4 codes can name "Physical Damage"
    // to "Dendro Damage".
    for (const DamageBonusGroup& g : damageBonusGroups()) charts.push_back({g.header.data(), g.chart});

    struct Slot {
        const char* piece;
        // Points to the state member that holds this piece's main-stat code, written through
        // s.*slot.code.
        int S::*code;
        std::vector<const char*> byCode;  // the chart of code 1, 2, ...
    };
    // a3 has five codes, a4 twelve and a5 seven, each list in code order starting at code 1.
    const Slot slots[] = {
        {"a3", &S::artifact3mainstatcat, {"HP", "ATK", "DEF", "EM", "ER"}},
        {"a4", &S::artifact4mainstatcat,
         {"HP", "ATK", "DEF", "EM", "Physical Damage", "Pyro Damage", "Hydro Damage", "Cryo Damage", "Electro Damage",
          "Anemo Damage", "Geo Damage", "Dendro Damage"}},
        {"a5", &S::artifact5mainstatcat, {"HP", "ATK", "DEF", "EM", "crit rate", "crit damage", "healing"}},
    };
    for (const Slot& slot : slots) {
        // Codes run from 0 to one past the last, so for a3 the codes 0 to 6 are tried, and both 0
        // and 6 must show nothing.
        for (int code = 0; code <= static_cast<int>(slot.byCode.size()) + 1; ++code) {
            // Each slot starts at code 0; only the slot under test is then set.
            S s = handState([](S& st) {
                st.artifact3mainstatcat = st.artifact4mainstatcat = st.artifact5mainstatcat = 0;
            });
            s.*slot.code = code;
            std::vector<std::string> showing;
            // One name is pushed per matching entry, so a chart showing two entries for the piece,
            // such as two of the ATK chart's three a3 rows, makes the lists differ.
            for (const Named& c : charts)
                for (const Shown& e : legendOf(c.chart, s))
                    if (e.label.rfind(slot.piece, 0) == 0) showing.push_back(c.name);
            std::vector<std::string> expected;
            // Codes start at 1, so code 2 of a4 expects the ATK chart, and out-of-range codes
            // expect an empty list.
            if (code >= 1 && code <= static_cast<int>(slot.byCode.size())) expected.push_back(slot.byCode[code - 1]);
            // The piece and code in the message identify which step of the sweep failed.
            EXPECT_EQ(showing, expected) << slot.piece << " code " << code;
        }
    }
}

// Bars with a condition of their own: the weapon's HP% bar follows the weapon's HP%, its legend
// entry the stat it gives; the character's crit damage bar is left out while the weapon's crit
// damage equals it.
TEST(SourceChartConditions, BarsUnderTheirOwnConditions) {
    // HP bars with a1hp at 4780, so the weapon bar, when present, sits between the base HP bar of
    // 10000 and the a1 bar.
    const auto hp = [](double percent, double stat) {
        return barsOf(hpSources(), handState([=](S& s) {
                          s.weaponHPpercent = percent, s.weaponHPpercentstat = stat, s.a1hp = 4780;
                      }));
    };
    // No weapon HP%: no weapon bar at all, only the other two.
    EXPECT_EQ(hp(0, 0), (std::vector<double>{10000, 4780}));
    // A weapon HP% with a zero stat keeps the bar at height 0: whether the bar exists follows the
    // percentage, and its height follows the stat.
    EXPECT_EQ(hp(20, 0), (std::vector<double>{10000, 0, 4780}));
    EXPECT_EQ(hp(20, 2000), (std::vector<double>{10000, 2000, 4780}));

    const auto cd = [](double base, double weapon) {
        // artifact5mainstatcat 0 keeps a5's crit damage row hidden, so only the character and
        // weapon rows can show.
        const S s = handState([=](S& st) { st.baseCD = base, st.weaponCD = weapon, st.artifact5mainstatcat = 0; });
        // Legend and bars come from the same state, so both checks see one setup.
        return std::make_pair(legendOf(critDamageSources(), s), barsOf(critDamageSources(), s));
    };
    // Different values: a weapon crit damage of 0 shows no weapon entry, and the character's bar
    // is 50.
    const auto [differ, differBars] = cd(50, 0);
    EXPECT_EQ(differ, (std::vector<Shown>{{"character", "50.0"}}));
    EXPECT_EQ(differBars, (std::vector<double>{50}));
    const auto [same, sameBars] = cd(44.1, 44.1);
    // Equal at 44.1: both legend entries stay.
    EXPECT_EQ(same, (std::vector<Shown>{{"character", "44.1"}, {"weapon", "44.1"}}));
    // Only one bar of 44.1 is left.
    EXPECT_EQ(sameBars, (std::vector<double>{44.1}));
}

}  // namespace
}  // namespace korvath

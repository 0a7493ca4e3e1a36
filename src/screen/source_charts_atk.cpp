// The ATK chart of the basic panel: base ATK by source, then every ATK bonus.
#include "calculator/translation_key.h"
#include "data/material_colours.h"
#include "data/talent_tables.h"
#include "screen/source_charts.h"
#include "screen/stat_terms.h"

namespace korvath {

namespace {

using namespace sources;
using F = ValueForm;

double teamBuffLevel(const DoubleTable& table, int level, bool& found) {
    const auto it = table.find(level);
    // found has to be written on both paths, because the callers read it even when the level is
    // absent.
    found = it != table.end();
    return found ? it->second : 0.0;
}

// Elegy for the End and Freedom-Sworn share one buff: the refinement of the one switched on,
// the higher of the two while both are.
double millennialRefinement(const S& s) {
    // With both buffs on, the larger refinement wins. Elegy at 2 and Freedom-Sworn at 4 give 4.
    // Equal refinements return Freedom-Sworn's, which is the same number.
    if (s.elegyfortheendbuffOn && s.freedomswornbuffOn)
        return s.elegyfortheendref > s.freedomswornref ? s.elegyfortheendref : s.freedomswornref;
    // With one buff on, that buff's refinement is used. With neither on, the result is
    // freedomswornref. In this file the function is called only from the Millennial Movement row,
    // whose shown test needs both buffs on.
    return s.elegyfortheendbuffOn ? s.elegyfortheendref : s.freedomswornref;
}

// Value function of the Paramita Papilio row. The second argument, the row's percent, is ignored:
// the row has no percent label, and the percent comes from the talent table instead.
double paramita(const S& s, double) {
    // Function-local static, so the row lookup runs once, on the first call. Every later call
    // reuses its pointer, which is null if the table has no such row.
    static const TalentRow* const row = findTalentRow("hutao", "paramita atk increase");
    // Reads the entry for the current skill level. A missing row and a missing level both leave p
    // null.
    const double* p = row == nullptr ? nullptr : row->at(s.eskilllv);
    // A missing row or level makes the row add nothing instead of failing.
    if (p == nullptr) return 0.0;
    // HP times the table percent, with four times basic ATK passed as the cap to terms::cappedAt.
    // Example: allHP 30000 and an entry of 6 give 1800, which is below the cap of 4000 from basic
    // ATK 1000.
    return terms::cappedAt(s.allHP * *p / 100.0, 4.0 * s.basicatk);
}

// One SourceRow per legend entry, in display order; the numbered comments count rows from 1. shown
// decides whether a row appears. label gives the translation key and, optionally, a percent with
// its own format. value turns the state and that percent into ATK, and colour picks the bar
// colour. Rows that give a percent and use ofBasicATK scale basic ATK by it; the others compute
// their own amount. Some keys repeat, such as Noblesse4 for two set flags and Golden Majesty for
// two weapons.
constexpr SourceRow kRows[] = {
    // 1-2: base ATK of the level and the weapon
    {.label = {.key = txkey("level")}, .value = field<&S::levelatk>, .form = F::whole, .colour = mc::red},
    {.label = {.key = txkey("weapon")}, .value = field<&S::weaponatk>, .form = F::whole, .colour = mc::blue},
    // 3
    {.shown = [](const S& s) { return s.levelatkpercent != 0; },
     .label = {.key = txkey("level"), .percent = [](const S& s) { return s.levelatkpercent; }, .percentForm = F::shortest},
     .value = ofBasicATK, .colour = mc::red},
    // 4
    {.shown = is<&S::manualbasicatkOn>, .label = {.key = txkey("Basic ATK")}, .value = field<&S::manualbasicatk>,
     .form = F::whole, .colour = mc::pink900},
    // 5: the bar is drawn even without an ATK% on the weapon (then 0 wide)
    {.shown = [](const S& s) { return s.weaponatkpercent != 0; },
     .label = {.key = txkey("weapon"), .percent = [](const S& s) { return s.weaponatkpercent; }, .percentForm = F::shortest},
     .value = field<&S::weaponatkpercentstat>, .bar = BarRule::own, .colour = mc::green},
    // 6-18: the artifacts
    {.shown = is<&S::stat1atkOn>, .label = {.key = txkey("a1")}, .value = field<&S::stat1atk>, .colour = mc::yellow},
    {.shown = is<&S::stat1atkpercentOn>,
     .label = {.key = txkey("a1"), .percent = [](const S& s) { return s.stat1atkpercent; }, .percentForm = F::shortest},
     .value = field<&S::a1percentatk>, .colour = mc::yellow700},
    {.label = {.key = txkey("a2")}, .value = field<&S::a2atk>, .form = F::whole, .colour = mc::pink},
    {.shown = is<&S::stat2atkpercentOn>,
     .label = {.key = txkey("a2"), .percent = [](const S& s) { return s.stat2atkpercent; }, .percentForm = F::shortest},
     .value = field<&S::a2percentatk>, .colour = mc::pink700},
    {.shown = [](const S& s) { return s.artifact3mainstatcat == 2; },
     .label = {.key = txkey("a3"), .percent = [](const S& s) { return s.a3atkpercentMain; }, .percentForm = F::shortest},
     .value = field<&S::a3percentatkMain>, .colour = mc::blueGrey},
    {.shown = is<&S::stat3atkpercentOn>,
     .label = {.key = txkey("a3"), .percent = [](const S& s) { return s.stat3atkpercent; }, .percentForm = F::shortest},
     .value = field<&S::a3percentatk>, .colour = mc::blueGrey},
    {.shown = is<&S::stat3atkOn>, .label = {.key = txkey("a3")}, .value = field<&S::stat3atk>, .colour = mc::blueGrey700},
    {.shown = [](const S& s) { return s.artifact4mainstatcat == 2; },
     .label = {.key = txkey("a4"), .percent = [](const S& s) { return s.a4atkpercentMain; }, .percentForm = F::shortest},
     .value = field<&S::a4percentatkMain>, .colour = mc::purple},
    {.shown = is<&S::stat4atkpercentOn>,
     .label = {.key = txkey("a4"), .percent = [](const S& s) { return s.stat4atkpercent; }, .percentForm = F::shortest},
     .value = field<&S::a4percentatk>, .colour = mc::purple},
    {.shown = is<&S::stat4atkOn>, .label = {.key = txkey("a4")}, .value = field<&S::stat4atk>, .colour = mc::purple700},
    {.shown = [](const S& s) { return s.artifact5mainstatcat == 2; },
     .label = {.key = txkey("a5"), .percent = [](const S& s) { return s.a5atkpercentMain; }, .percentForm = F::shortest},
     .value = field<&S::a5percentatkMain>, .colour = mc::teal},
    {.shown = is<&S::stat5atkpercentOn>,
     .label = {.key = txkey("a5"), .percent = [](const S& s) { return s.stat5atkpercent; }, .percentForm = F::shortest},
     .value = field<&S::a5percentatk>, .colour = mc::teal},
    {.shown = is<&S::stat5atkOn>, .label = {.key = txkey("a5")}, .value = field<&S::stat5atk>, .colour = mc::teal700},
    // 19-27: resonance and sets (from here on every value in one decimal)
    {.shown = is<&S::pyro2On>, .label = {.key = txkey("2 Pyro"), .percent = percentOf<25>, .percentForm = F::whole},
     .value = ofBasicATK, .colour = mc::red},
    {.shown = is<&S::tena4pOn>, .label = {.key = txkey("Tenacity4"), .percent = percentOf<20>, .percentForm = F::whole},
     .value = ofBasicATK, .colour = mc::yellow400},
    {.shown = is<&S::nob4pOn>, .label = {.key = txkey("Noblesse4"), .percent = percentOf<20>, .percentForm = F::whole},
     .value = ofBasicATK, .colour = mc::blue400},
    {.shown = is<&S::gladiator2pc>, .label = {.key = txkey("Gladiator2"), .percent = percentOf<18>, .percentForm = F::whole},
     .value = ofBasicATK, .colour = mc::red},
    {.shown = is<&S::echo2pc>, .label = {.key = txkey("Echoes2"), .percent = percentOf<18>, .percentForm = F::whole},
     .value = ofBasicATK, .colour = mc::lightGreen400},
    {.shown = is<&S::vermillion2pc>, .label = {.key = txkey("Vermillion2"), .percent = percentOf<18>, .percentForm = F::whole},
     .value = ofBasicATK, .colour = mc::purple400},
    {.shown = is<&S::vermillion4pc>,
     .label = {.key = txkey("Vermillion4"), .percent = [](const S& s) { return 10.0 * s.vermillionstack + 8; },
               .percentForm = F::whole},
     .value = ofBasicATK, .colour = mc::deepPurple400},
    {.shown = is<&S::reminiscenceofshime2pc>,
     .label = {.key = txkey("Reminiscence2"), .percent = percentOf<18>, .percentForm = F::whole}, .value = ofBasicATK,
     .colour = mc::red},
    {.shown = is<&S::royal4pc>, .label = {.key = txkey("Noblesse4"), .percent = percentOf<20>, .percentForm = F::whole},
     .value = ofBasicATK, .colour = mc::blue},
    // 28-32: weapon passives
    {.shown = is<&S::prototypecrescentpassive1>, .label = {.key = txkey("Unreturning"), .percent = byRef<9, 27>},
     .value = ofBasicATK, .colour = mc::tealAccent},
    {.shown = is<&S::deathmatchpassive1>, .label = {.key = txkey("Gladiator"), .percent = byRef<4, 12>}, .value = ofBasicATK,
     .colour = mc::tealAccent},
    {.shown = is<&S::deathmatchpassive2>, .label = {.key = txkey("Gladiator"), .percent = byRef<6, 18>}, .value = ofBasicATK,
     .colour = mc::tealAccent},
    {.shown = is<&S::primordialjadewingedspearpassive1>,
     .label = {.key = txkey("Eagle Spear of Justice"), .percent = [](const S& s) { return 2.5 + 0.7 * s.weaponref; }},
     .value = [](const S& s, double p) { return s.basicatk * p / 100.0 * s.primordialjadewingedspearstack; },
     .colour = mc::tealAccent},
    {.shown = is<&S::dragonslayerOn>, .label = {.key = txkey("Dragon Slayers"), .percent = percentOf<48>, .percentForm = F::whole},
     .value = ofBasicATK, .colour = mc::grey},
    // 33-36: party members' buffs and manual adjustments; a buff level its table lacks adds nothing
    {.shown = is<&S::bennetqOn>, .label = {.key = txkey("Bennet(burst)")},
     .value =
         [](const S& s, double) {
             // Starts false and is then overwritten by teamBuffLevel, so it always reflects this
             // lookup.
             bool found = false;
             // Bennett's buff percent for his burst level, read from his own table.
             const double v = teamBuffLevel(s.bennetqbylevel, s.bennetqlv, found);
             // A percent of Bennett's basic ATK, not the wearer's, and his C1 adds 20 percentage
             // points. Example: a table value of 100 with C1 on and bennetbasicatk 800 gives 800 ×
             // 120 / 100 = 960. A level missing from the table gives 0, even with C1 on.
             return found ? s.bennetbasicatk * (v + (s.bennetc1On ? 20 : 0)) / 100.0 : 0.0;
         },
     .colour = mc::red},
    {.shown = is<&S::kujoeOn>, .label = {.key = txkey("Kujo(skill)")},
     .value =
         [](const S& s, double) {
             // Same found-flag pattern as the Bennett row.
             bool found = false;
             // Looks the buff up in Kujo's skill table by her skill level.
             const double v = teamBuffLevel(s.kujoebylevel, s.kujoelv, found);
             // A percent of Kujo's own basic ATK: a table value of 86 with kujobasicatk 700 gives
             // 602. A level missing from the table gives 0.
             return found ? s.kujobasicatk * v / 100.0 : 0.0;
         },
     .colour = mc::purple},
    {.shown = is<&S::manualatkOn>, .label = {.key = txkey("Manual"), .key2 = txkey("ATK")}, .value = field<&S::manualatk>,
     .colour = mc::red300},
    {.shown = is<&S::manualatkpercentOn>,
     .label = {.key = txkey("Manual"), .key2 = txkey("ATK"), .percent = [](const S& s) { return double(s.manualatkpercent); },
               .percentForm = F::whole},
     .value = ofBasicATK, .colour = mc::red300},
    // 37-52: more weapons and sets
    {.shown = is<&S::thunderingpulsepassive1>, .label = {.key = txkey("Rule by Thunder1"), .percent = byRef<5, 15>},
     .value = ofBasicATK, .colour = mc::purple},
    {.shown = [](const S& s) { return s.blackclifflongswordpassive1 && s.blackclifflongswordstack > 0; },
     .label = {.key = txkey("Press the Advantage"),
               .percent = [](const S& s) { return (3.0 * s.weaponref + 9) * s.blackclifflongswordstack; }},
     .value = ofBasicATK, .colour = mc::black},
    {.shown = is<&S::jadecutterpassive1>, .label = {.key = txkey("Protector's Virtue")},
     .value = [](const S& s, double) { return s.allHP * (0.9 + 0.3 * s.weaponref) / 100.0; }, .colour = mc::green},
    {.shown = is<&S::engulfinglightningpassive1>,
     .label = {.key = txkey("Timeless Dream%("),
               .percent =
                   [](const S& s) {
                       // The refinement is held as a double so the arithmetic below is done in
                       // floating point.
                       const double r = s.weaponref;
                       // Energy recharge above 100, times 7r+21 percent, with 10r+70 passed as the
                       // cap. Example at refinement 1: allER 200 gives 100 × 28 / 100 = 28, under
                       // the cap of 80. allER 500 gives 112, which meets the cap of 80.
                       return terms::cappedAt((s.allER - 100) * (7 * r + 21) / 100.0, 10 * r + 70);
                   },
               .percentOpen = ""},
     .value = [](const S& s, double p) { return s.basicatk / 100.0 * p; }, .colour = mc::purple300},
    {.shown = [](const S& s) { return s.weapon == "homa"; }, .label = {.key = txkey("Reckless Cinnabar1")},
     .value = [](const S& s, double) { return s.allHP * (0.6 + 0.2 * s.weaponref) / 100.0; }, .colour = mc::red},
    {.shown = [](const S& s) { return s.weapon == "homa" && s.hpbelow50On; }, .label = {.key = txkey("Reckless Cinnabar2")},
     .value = [](const S& s, double) { return s.allHP * (0.8 + 0.2 * s.weaponref) / 100.0; }, .colour = mc::amber},
    {.shown = [](const S& s) { return s.character == "hutao" && s.hutaoparamitaOn; },
     .label = {.key = txkey("Paramita Papilio")}, .value = paramita, .colour = mc::red},
    {.shown = [](const S& s) { return s.weapon == "brokenpines"; },
     .label = {.key = txkey("Rebel's Banner-Hymn1"), .percent = byRef<4, 12>}, .value = ofBasicATK,
     .colour = mc::lightBlueAccent},
    {.shown = is<&S::brokenpinespassive1>, .label = {.key = txkey("Rebel's Banner-Hymn2"), .percent = byRef<5, 15>},
     .value = ofBasicATK, .colour = mc::tealAccent},
    {.shown = [](const S& s) { return s.pale4pc && s.palestack > 0; }, .label = {.key = txkey("pale4")},
     .value = [](const S& s, double) { return s.basicatk * 9.0 * s.palestack / 100.0; }, .colour = mc::blueGrey300},
    {.shown = [](const S& s) { return s.weapon == "wolf"; }, .label = {.key = txkey("Wolfish Tracker1"), .percent = byRef<5, 15>},
     .value = ofBasicATK, .colour = mc::red300},
    {.shown = [](const S& s) { return s.weapon == "wolf" && s.wolfpassive1; },
     .label = {.key = txkey("Wolfish Tracker2"), .percent = byRef<10, 30>}, .value = ofBasicATK, .colour = mc::red400},
    {.shown = [](const S& s) { return s.weapon == "whiteblind"; },
     .label = {.key = txkey("Whiteblind"),
               .percent = [](const S& s) { return (4.5 + 1.5 * s.weaponref) * s.whiteblindstack; }},
     .value = ofBasicATK, .colour = mc::blue300},
    {.shown = [](const S& s) { return s.weapon == "unforged" || (s.weapon == "memoryofdust" && s.memoryofduststack != 0); },
     .label = {.key = txkey("Golden Majesty"),
               .percent =
                   [](const S& s) {
                       // Each stack gives r+3 percent, doubled while the shield flag is on.
                       // Example: refinement 1, 5 stacks and the shield on give 4 × 5 × 2 = 40.
                       // The count is memoryofduststack for both weapons named in the shown test.
                       return (s.weaponref + 3.0) * s.memoryofduststack * (s.memoryofdustshieldOn ? 2 : 1);
                   }},
     .value = ofBasicATK, .colour = mc::yellow},
    {.shown = [](const S& s) { return s.weapon == "vortex" && s.vortexstack != 0; },
     .label = {.key = txkey("Golden Majesty"),
               .percent = [](const S& s) { return (s.weaponref + 3.0) * s.vortexstack * (s.vortexshieldOn ? 2 : 1); }},
     .value = ofBasicATK, .colour = mc::yellow},
    {.shown = [](const S& s) { return s.weapon == "polarstar" && s.polarstarstack != 0; },
     .label = {.key = txkey("Polar Star"),
               .percent =
                   [](const S& s) {
                       // The refinement is held as a double so both branches return a double.
                       const double r = s.weaponref;
                       // Four stacks have their own value, 12r+36, instead of the per-stack rate
                       // 7.5+2.5r. At refinement 1: 1 stack gives 10, 2 give 20, 3 give 30 and 4
                       // give 48.
                       return s.polarstarstack == 4 ? 12 * r + 36 : (7.5 + 2.5 * r) * s.polarstarstack;
                   }},
     .value = ofBasicATK, .colour = mc::blue300},
    // 53-63: characters, the last weapons and the party's shared weapon buffs
    {.shown = [](const S& s) { return s.character == "itto" && s.ittoroyaldescentOn; },
     .label = {.key = txkey("Royal Descent:Behold, Itto the Evil"), .valueInParens = true},
     .value = [](const S& s, double) { return s.alldef * s.royaldescentbeholdittotheevildef2atkpercent / 100.0; },
     .colour = mc::yellow},
    {.shown = [](const S& s) { return s.weapon == "widsith" && s.widsithbuff == 1; }, .label = {.key = txkey("The Widsith")},
     .value = [](const S& s, double) { return s.basicatk * (15.0 * s.weaponref + 45) / 100.0; }, .colour = mc::grey},
    {.shown = [](const S& s) { return s.character == "xiangling" && s.xianglingchiliOn; },
     .label = {.key = txkey("Beware,It's Super Hot"), .percent = percentOf<10>, .percentForm = F::whole},
     .value = [](const S& s, double) { return s.basicatk * 0.1; }, .colour = mc::red},
    {.shown = [](const S& s) { return s.elegyfortheendbuffOn && !s.freedomswornbuffOn; },
     .label = {.key = txkey("Elegy for the End"), .percent = [](const S& s) { return 5.0 * s.elegyfortheendref + 15; },
               .percentForm = F::whole},
     .value = [](const S& s, double) { return s.basicatk * (0.05 * s.elegyfortheendref + 0.15); },
     .colour = mc::blue600},
    {.shown = [](const S& s) { return s.freedomswornbuffOn && !s.elegyfortheendbuffOn; },
     .label = {.key = txkey("Freedom-Sworn"), .percent = [](const S& s) { return 5.0 * s.freedomswornref + 15; },
               .percentForm = F::whole},
     .value = [](const S& s, double) { return s.basicatk * (0.05 * s.freedomswornref + 0.15); },
     .colour = mc::blue600},
    {.shown = [](const S& s) { return s.elegyfortheendbuffOn && s.freedomswornbuffOn; },
     .label = {.key = txkey("Millennial Movement"), .percent = [](const S& s) { return 5 * millennialRefinement(s) + 15; },
               .percentForm = F::whole},
     .value = [](const S& s, double) { return s.basicatk * (0.05 * millennialRefinement(s) + 0.15); },
     .colour = mc::blue600},
    {.shown = is<&S::glideddream4pc>,
     .label = {.key = txkey("glided4"), .percent = [](const S& s) { return 14.0 * s.glideddreamstack; },
               .percentForm = F::whole},
     .value = [](const S& s, double) { return double(s.basicatk) * s.glideddreamstack * 14 / 100.0; }, .colour = mc::blueGrey},
    {.shown = [](const S& s) { return s.weapon == "scarletsand"; }, .label = {.key = txkey("Staff of the Scarlet Sands")},
     .value =
         [](const S& s, double) {
             // The refinement and EM are held as doubles so the sum is done in floating point.
             const double r = s.weaponref;
             const double em = s.allEM;
             // A flat 13r+39 percent of EM, plus 7r+21 percent of EM per stack, summed before
             // dividing by 100. Example: EM 200, refinement 1 and 2 stacks give (200 × 52 + 200 ×
             // 28 × 2) / 100 = 216 ATK.
             return (em * (13 * r + 39) + em * (7 * r + 21) * s.scarletsandstack) / 100.0;
         },
     .colour = mc::yellow400},
    {.shown = [](const S& s) { return s.weapon == "wanderingevenstar"; }, .label = {.key = txkey("Wandering Evenstar")},
     .value = [](const S& s, double) { return (6.0 * s.weaponref + 18) * s.allEM / 100.0; }, .colour = mc::teal},
    {.shown = [](const S& s) { return s.character == "keqing" && s.keqingc4On; },
     .label = {.key = txkey("Keqing(Constellation4)"), .percent = percentOf<25>, .percentForm = F::whole},
     .value = [](const S& s, double) { return s.basicatk * 0.25; }, .colour = mc::purple300},
    {.shown = [](const S& s) { return s.character == "wanderer" && s.wandererpyroOn; },
     .label = {.key = txkey("Jade-Claimed Flower(Pyro)"), .percent = percentOf<30>, .percentForm = F::whole},
     .value = [](const S& s, double) { return s.basicatk * 0.3; }, .colour = mc::red300},
};

// Pairs the rows with BarScale::stat, while every crit and damage bonus chart uses
// BarScale::percent. Unlike the crit-rate chart, it takes no bar order.
constexpr SourceChart kChart{kRows, BarScale::stat};

}  // namespace

// Returns a reference to a constexpr object with static storage, so the reference stays valid for
// the whole run and every caller gets the same chart.
const SourceChart& atkSources() { return kChart; }

}  // namespace korvath

// The charts of the reaction panel: elemental mastery by source (stat bars), then the twelve
// reaction sections, each the reaction's bonus from elemental mastery and from sets (percent
// bars at a fifth of the percentage).
#include <cmath>

#include "calculator/translation_key.h"
#include "data/character_level_tables.h"
#include "data/material_colours.h"
#include "screen/source_charts.h"
#include "screen/stat_terms.h"

namespace korvath {

namespace {

using namespace sources;
using F = ValueForm;

// ---- elemental mastery ---------------------------------------------------------------------

constexpr SourceRow kEMRows[] = {
    /* 1: only characters with an ascension EM row */
    {.shown = [](const S& s) { return lvlEMtable.find(s.character) != nullptr; }, .label = {.key = txkey("baseEM")},
     .value =
         [](const S& s, double) {
             // The value does not rely on the shown test: a character with no row, or a level the
             // row has no entry for, both fall through to 0.0 instead of dereferencing null.
             const CharacterLevelRow<int>* row = lvlEMtable.find(s.character);
             const int* v = row != nullptr ? row->at(s.level) : nullptr;
             // The table holds whole numbers; they are widened to the double that every other
             // value function here returns.
             return v != nullptr ? static_cast<double>(*v) : 0.0;
         },
     .form = F::whole, .colour = mc::red},
    /* 2 */
    {.shown = [](const S& s) { return s.weaponEM != 0; }, .label = {.key = txkey("weapon")}, .value = field<&S::weaponEM>,
     .form = F::whole, .colour = mc::blue},
    /* 3-10: the artifacts */
    {.shown = is<&S::stat1EMOn>, .label = {.key = txkey("a1")}, .value = field<&S::stat1EM>, .form = F::whole,
     .colour = mc::yellow},
    {.shown = is<&S::stat2EMOn>, .label = {.key = txkey("a2")}, .value = field<&S::stat2EM>, .form = F::whole,
     .colour = mc::pink},
    {.shown = [](const S& s) { return s.artifact3mainstatcat == 4; }, .label = {.key = txkey("a3")},
     .value = field<&S::a3EM>, .form = F::whole, .colour = mc::blueGrey},
    {.shown = is<&S::stat3EMOn>, .label = {.key = txkey("a3")}, .value = field<&S::stat3EM>, .form = F::whole,
     .colour = mc::blueGrey},
    {.shown = [](const S& s) { return s.artifact4mainstatcat == 4; }, .label = {.key = txkey("a4")},
     .value = field<&S::a4EM>, .form = F::whole, .colour = mc::purple},
    {.shown = is<&S::stat4EMOn>, .label = {.key = txkey("a4")}, .value = field<&S::stat4EM>, .form = F::whole,
     .colour = mc::purple},
    {.shown = [](const S& s) { return s.artifact5mainstatcat == 4; }, .label = {.key = txkey("a5")},
     .value = field<&S::a5EM>, .form = F::whole, .colour = mc::teal},
    {.shown = is<&S::stat5EMOn>, .label = {.key = txkey("a5")}, .value = field<&S::stat5EM>, .form = F::whole,
     .colour = mc::teal},
    /* 11-28: sets, weapons, characters and party members */
    {.shown = is<&S::troupe2pc>, .label = {.key = txkey("Troupe's Dawnlight 2 set")}, .value = fixed<80>,
     .quoted = "80", .colour = mc::green400},
    {.shown = [](const S& s) { return s.weapon == "widsith" && s.widsithbuff == 3; },
     .label = {.key = txkey("The Widsith")}, .value = byRefAmount<60, 180>, .form = F::whole, .colour = mc::grey},
    {.shown = is<&S::manualEMOn>, .label = {.key = txkey("Manual")}, .value = field<&S::manualEM>,
     .colour = mc::red300},
    {.shown = is<&S::elegyfortheendbuffOn>, .label = {.key = txkey("Elegy for the End")},
     .value = [](const S& s, double) { return 25.0 * s.elegyfortheendref + 75; }, .form = F::whole,
     .colour = mc::blue600},
    {.shown = [](const S& s) { return s.character == "tighnari" && s.tighnarikeensightOn; },
     .label = {.key = txkey("Keen Sight")}, .value = fixed<50>, .quoted = "50", .colour = mc::green300},
    {.shown = [](const S& s) { return s.character == "tighnari" && s.tighnaric4On1; },
     .label = {.key = txkey("Tighnari(Constellation4-1)")}, .value = fixed<60>, .quoted = "60",
     .colour = mc::lightGreen700},
    {.shown = [](const S& s) { return s.character == "tighnari" && s.tighnaric4On2; },
     .label = {.key = txkey("Tighnari(Constellation4-2)")}, .value = fixed<60>, .quoted = "60",
     .colour = mc::lightGreen900},
    {.shown = [](const S& s) { return s.character == "nilou" && s.niloucourtOn; },
     .label = {.key = txkey("Court of Dancing Petals")}, .value = fixed<100>, .quoted = "100", .colour = mc::blueAccent},
    {.shown = is<&S::dendro2On>, .label = {.key = txkey("2 Dendro")},
     .value = [](const S& s, double) { return 50.0 + (s.dendro2p1On ? 20 : 0) + (s.dendro2p2On ? 30 : 0); },
     .form = F::whole, .colour = mc::lightGreen},
    {.shown = is<&S::glideddream2pc>, .label = {.key = txkey("glided2")}, .value = fixed<80>, .quoted = "80",
     .colour = mc::brown400},
    {.shown = is<&S::flower2pc>, .label = {.key = txkey("Flower2")}, .value = fixed<80>, .quoted = "80",
     .colour = mc::deepPurple400},
    {.shown = is<&S::glideddream4pc>, .label = {.key = txkey("glided4")},
     .value = [](const S& s, double) { return (3.0 - s.glideddreamstack) * 50; }, .form = F::whole,
     .colour = mc::blueGrey},
    // The Key of Khaj-Nisut's entries show whole numbers; their bars keep the exact values.
    {.shown = [](const S& s) { return s.weapon == "khaj"; }, .label = {.key = txkey("Key of Khaj-Nisut"), .suffix = "1"},
     .value = [](const S& s, double) { return s.allHP * (0.09 + 0.03 * s.weaponref) * s.khajstack / 100.0; },
     .form = F::noDecimals, .colour = mc::yellow400},
    {.shown = is<&S::khajpassive1>, .label = {.key = txkey("Key of Khaj-Nisut"), .suffix = "2"},
     .value = [](const S& s, double) { return s.allHP * (0.15 + 0.05 * s.weaponref) / 100.0; },
     .form = F::noDecimals, .colour = mc::brown200},
    {.shown = [](const S& s) { return s.character == "cyno" && s.cynosacredriteOn; },
     .label = {.key = txkey("Wolf’s Swiftness")}, .value = fixed<100>, .quoted = "100", .colour = mc::purple300},
    {.shown = [](const S& s) { return s.weapon == "atfd"; }, .label = {.key = txkey("atfd")},
     .value = [](const S& s, double) { return (8.0 * s.weaponref + 24) * (s.atfdstack - 1.0); }, .form = F::whole,
     .colour = mc::green300},
    {.shown = [](const S& s) { return s.character == "nahida" && s.nahidaillusoryheartOn && s.nahidacompassionOn; },
     .label = {.key = txkey("Compassion Illuminated")},
     .value =
         [](const S& s, double) {
             // The amount is rounded before it is capped. A team maximum of 900 gives 225; 1002
             // gives 250.5, which is rounded half away from zero to 251 and then held at 250.
             // Because the test is quarter < 250, a NaN maximum also yields 250.
             const double quarter = std::round(s.teamMaxEM * 0.25);
             return quarter < 250 ? quarter : 250.0;
         },
     .form = F::noDecimals, .colour = mc::green600},
    {.shown = [](const S& s) { return s.character == "nahida" && s.nahidac4On; },
     .label = {.key = txkey("Nahida(Constellation4)")},
     .value = [](const S& s, double) { return 20.0 * s.nahidaseedscount + 80; }, .form = F::noDecimals,
     .colour = mc::green900},
};

// Only the EM chart is on the stat scale, and its rows set no barValue; every reaction section
// below uses BarScale::percent and supplies its own barValue.
constexpr SourceChart kEMChart{kEMRows, BarScale::stat};

// ---- reaction sections ---------------------------------------------------------------------

// A set's percentage; its bar is a fifth of it.
template <int N>
double fifthOf(const S&, double) {
    // Has the value-function signature so it can stand as a barValue. N = 15 gives a bar of 3.0
    // and N = 40 a bar of 8.0, beside the fixed<N> that is shown as the number.
    return N / 5.0;
}

// The bonus from elemental mastery, a fraction shown in percent; the bar is a fifth of it.
template <double S::*Fraction>
constexpr SourceRow emRow() {
    // The state field is a template argument, so both lambdas capture nothing. A fraction of 0.35
    // is shown as 35 and drawn as a bar of 7. The row is hidden when allEM is exactly zero,
    // whatever the fraction holds.
    return {.shown = [](const S& s) { return s.allEM != 0; }, .label = {.key = txkey("EM")},
            .value = [](const S& s, double) { return s.*Fraction * 100; },
            .barValue = [](const S& s, double) { return s.*Fraction * 100 / 5; }, .colour = mc::amber400};
}
// Shared by the Vaporize and Melt sections, so both show the bonus read from basicmeltpercent.
constexpr SourceRow kMeltEM = emRow<&S::basicmeltpercent>();
// Shared by the Aggravate and Spread sections.
constexpr SourceRow kQuickenEM = emRow<&S::basicquikenpercent>();
// One row, read from basicsuperconductpercent, serves all eight transformative sections from
// Superconduct to Swirl, so they all show the same EM bonus.
constexpr SourceRow kTransformativeEM = emRow<&S::basicsuperconductpercent>();

// The same 4-piece switch yields two rows: 15 in Vaporize and Melt, 40 in Overloaded and Burgeon.
// Label and colour match, so only the number tells them apart.
constexpr SourceRow kWitch15{.shown = is<&S::witch4pc>, .label = {.key = txkey("Crimson Witch of Flames 4 Set")},
                             .value = fixed<15>, .quoted = "15", .barValue = fifthOf<15>, .colour = mc::red600};
constexpr SourceRow kWitch40{.shown = is<&S::witch4pc>, .label = {.key = txkey("Crimson Witch of Flames 4 Set")},
                             .value = fixed<40>, .quoted = "40", .barValue = fifthOf<40>, .colour = mc::red600};
// Works like the Crimson Witch rows: the 20 row appears only in Aggravate, and the 40 row in
// Superconduct, Overloaded, Hyperbloom and Electro-Charge.
constexpr SourceRow kThunder20{.shown = is<&S::thunderbird4pc>, .label = {.key = txkey("Thundering Fury 4 Set")},
                               .value = fixed<20>, .quoted = "20", .barValue = fifthOf<20>, .colour = mc::purple400};
constexpr SourceRow kThunder40{.shown = is<&S::thunderbird4pc>, .label = {.key = txkey("Thundering Fury 4 Set")},
                               .value = fixed<40>, .quoted = "40", .barValue = fifthOf<40>, .colour = mc::purple400};
// Grows by 10 per stack from 40, so two stacks show 60 with a bar of 12. Used in Bloom, Hyperbloom
// and Burgeon.
constexpr SourceRow kFlower4{.shown = is<&S::flower4pc>, .label = {.key = txkey("Flower4")},
                             .value = [](const S& s, double) { return 10.0 * s.flowerstack + 40; },
                             .form = F::whole,
                             .barValue = [](const S& s, double) { return (10.0 * s.flowerstack + 40) / 5; },
                             .colour = mc::deepPurple400};

// Each list puts the EM row first and any set rows after it. Vaporize and Melt hold identical
// lists but stay separate arrays, one per section.
constexpr SourceRow kVaporizeRows[] = {kMeltEM, kWitch15};
constexpr SourceRow kMeltRows[] = {kMeltEM, kWitch15};
constexpr SourceRow kAggravateRows[] = {kQuickenEM, kThunder20};
// Spread, Shattered and Swirl have no set row, so their charts show only the EM bonus.
constexpr SourceRow kSpreadRows[] = {kQuickenEM};
constexpr SourceRow kSuperconductRows[] = {kTransformativeEM, kThunder40};
constexpr SourceRow kOverloadedRows[] = {kTransformativeEM, kThunder40, kWitch40};
constexpr SourceRow kBloomRows[] = {kTransformativeEM, kFlower4};
constexpr SourceRow kHyperbloomRows[] = {kTransformativeEM, kThunder40, kFlower4};
constexpr SourceRow kBurgeonRows[] = {kTransformativeEM, kWitch40, kFlower4};
constexpr SourceRow kElectroChargedRows[] = {kTransformativeEM, kThunder40};
constexpr SourceRow kShatteredRows[] = {kTransformativeEM};
constexpr SourceRow kSwirlRows[] = {kTransformativeEM};

// Twelve sections, each tying a title key and the state field holding that reaction's total bonus
// to its chart of sources on the percent scale.
const ReactionSection kSections[] = {
    {txkey("Vaporize Damage Plus"), &S::vaporizeDMGpercent, {kVaporizeRows, BarScale::percent}},
    {txkey("Melt Damage Plus"), &S::meltDMGpercent, {kMeltRows, BarScale::percent}},
    {txkey("Aggravate Damage Plus"), &S::aggravateDMGpercent, {kAggravateRows, BarScale::percent}},
    {txkey("Spread Damage Plus"), &S::spreadDMGpercent, {kSpreadRows, BarScale::percent}},
    {txkey("Superconduct Damage Plus"), &S::superconductDMGpercent, {kSuperconductRows, BarScale::percent}},
    {txkey("Overloaded Damage Plus"), &S::overloadDMGpercent, {kOverloadedRows, BarScale::percent}},
    {txkey("Bloom Damage Plus"), &S::bloomDMGpercent, {kBloomRows, BarScale::percent}},
    {txkey("Hyperbloom Damage Plus"), &S::hyperbloomDMGpercent, {kHyperbloomRows, BarScale::percent}},
    {txkey("Burgeon Damage Plus"), &S::burgeonDMGpercent, {kBurgeonRows, BarScale::percent}},
    {txkey("Electro-Charge Damage Plus"), &S::electrochargedDMGpercent, {kElectroChargedRows, BarScale::percent}},
    {txkey("Shattered Damage Plus"), &S::shatteredDMGpercent, {kShatteredRows, BarScale::percent}},
    {txkey("Swirl Damage Plus"), &S::swirlDMGpercent, {kSwirlRows, BarScale::percent}},
};

}  // namespace

// Returns a reference to the file's static chart, which stays valid for the life of the program.
const SourceChart& emSources() { return kEMChart; }
// The span views the namespace-scope section array, so it stays valid after the call, as do the
// row arrays each section refers to.
std::span<const ReactionSection> reactionSections() { return kSections; }

}  // namespace korvath

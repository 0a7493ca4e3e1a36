// The charts of the crit panel: crit rate, crit damage and the weapon "catch"'s burst crit rate
// (percent bars).
#include "calculator/translation_key.h"
#include "data/material_colours.h"
#include "screen/source_charts.h"
#include "screen/stat_terms.h"

namespace korvath {

namespace {

using namespace sources;
using F = ValueForm;

// Shared by the crit-rate and crit-damage charts, so both Nilou C6 rows appear under the same
// condition.
bool isNilouC6(const S& s) { return s.character == "nilou" && s.nilouc6On; }

// The numbers in the comments are 1-based positions; kCRBarOrder refers to the same rows by
// 0-based index. Rows using fixed<N> also set quoted to the same number as text. The Nilou row is
// allHP × 0.0006 with 30 as the cap: 40000 HP gives 24, and 60000 HP gives 36, cut to 30.
constexpr SourceRow kCRRows[] = {
    /* 1 */ {.label = {.key = txkey("character")}, .value = field<&S::baseCR>, .form = F::shortest, .colour = mc::red},
    /* 2 */
    {.shown = [](const S& s) { return s.weaponCR != 0; }, .label = {.key = txkey("weapon")},
     .value = field<&S::weaponCR>, .form = F::shortest, .colour = mc::blue700},
    /* 3 */
    {.shown = is<&S::stat1CRpercentOn>, .label = {.key = txkey("a1")}, .value = field<&S::stat1CRpercent>,
     .form = F::shortest, .colour = mc::yellow700},
    /* 4 */
    {.shown = is<&S::stat2CRpercentOn>, .label = {.key = txkey("a2")}, .value = field<&S::stat2CRpercent>,
     .form = F::shortest, .colour = mc::pink700},
    /* 5 */
    {.shown = is<&S::stat3CRpercentOn>, .label = {.key = txkey("a3")}, .value = field<&S::stat3CRpercent>,
     .form = F::shortest, .colour = mc::blueGrey},
    /* 6 */
    {.shown = is<&S::stat4CRpercentOn>, .label = {.key = txkey("a4")}, .value = field<&S::stat4CRpercent>,
     .form = F::shortest, .colour = mc::purple},
    /* 7 */
    {.shown = [](const S& s) { return s.artifact5mainstatcat == 5; }, .label = {.key = txkey("a5")},
     .value = field<&S::a5CR>, .form = F::shortest, .colour = mc::teal},
    /* 8 */
    {.shown = is<&S::stat5CRpercentOn>, .label = {.key = txkey("a5")}, .value = field<&S::stat5CRpercent>,
     .form = F::shortest, .colour = mc::teal},
    /* 9 */
    {.shown = [](const S& s) { return s.character == "ganyu" && s.ganyuundividedheartOn; },
     .label = {.key = txkey("Undevided Heart")}, .value = fixed<20>, .quoted = "20", .colour = mc::amber},
    /* 10 */
    {.shown = is<&S::skywardbladepassive1>, .label = {.key = txkey("Sky-piercing Fang")}, .value = byRefAmount<1, 3>,
     .form = F::whole, .colour = mc::amber},
    /* 11 */
    {.shown = is<&S::skywardspinepassive1>, .label = {.key = txkey("Black Wing")}, .value = byRefAmount<2, 6>,
     .form = F::whole, .colour = mc::amber},
    /* 12 */
    {.shown = is<&S::blizzard4pc>, .label = {.key = txkey("Blizzard Strayer 4 set(cryo)")}, .value = fixed<20>,
     .quoted = "20", .colour = mc::blue300},
    /* 13 */
    {.shown = is<&S::blizzard4pcextra>, .label = {.key = txkey("Blizzard Strayer 4 set(frozen)")}, .value = fixed<20>,
     .quoted = "20", .colour = mc::blue400},
    /* 14 */
    {.shown = is<&S::cryo2On>, .label = {.key = txkey("2 Cryo")}, .value = fixed<15>, .quoted = "15",
     .colour = mc::blue200},
    /* 15: whatever the current character */
    {.shown = is<&S::hutaoc6On>, .label = {.key = txkey("hutao C6")}, .value = fixed<100>, .quoted = "100",
     .colour = mc::grey},
    /* 16 */
    {.shown = [](const S& s) { return s.weapon == "harbinger"; }, .label = {.key = txkey("Harbinger of Dawn")},
     .value = [](const S& s, double) { return 10.5 + 3.5 * s.weaponref; }, .form = F::shortest, .colour = mc::grey300},
    /* 17: drawn by the panel as a half-white box instead of a bar */
    {.shown = [](const S& s) { return s.character == "kokomi"; }, .label = {.key = txkey("kokomi")},
     .value = fixed<-100>, .quoted = "-100", .bar = BarRule::none, .colour = mc::blue300},
    /* 18 */
    {.shown = isNilouC6, .label = {.key = txkey("Nilou(Constellation6)")},
     .value = [](const S& s, double) { return terms::cappedAt(s.allHP * 0.0006, 30.0); }, .colour = mc::blueAccent},
    /* 19 */
    {.shown = [](const S& s) { return s.character == "keqing" && s.keqingaristocraticOn; },
     .label = {.key = txkey("Aristocratic Dignity")}, .value = fixed<15>, .quoted = "15", .colour = mc::purple300},
    /* 20 */
    {.shown = [](const S& s) { return s.character == "wanderer" && s.wanderercryoOn; },
     .label = {.key = txkey("Jade-Claimed Flower(Cryo)")}, .value = fixed<20>, .quoted = "20", .colour = mc::blue300},
    /* 21 */
    {.shown = is<&S::manualCRpercentOn>, .label = {.key = txkey("Manual")}, .value = field<&S::manualCRpercent>,
     .colour = mc::red300},
};

// The crit-rate bars: rows 1 to 14, then 18, 21, 15, 19, 20, 16 (row numbers from 1).
constexpr int kCRBarOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 20, 14, 18, 19, 15};

// Drawn in array order, because this chart gets no bar order. The first row keeps its legend
// entry, but its bar is hidden while baseCD equals weaponCD. Gorou C6 adds 10 with goroue1On and
// 30 with goroue3On: 40 with both, 0 with neither. Nilou's entry doubles the crit-rate one, allHP
// × 0.0012 with a cap of 60, so 40000 HP gives 48.
constexpr SourceRow kCDRows[] = {
    // The base bar is left out while the weapon's crit damage equals it.
    {.label = {.key = txkey("character")}, .value = field<&S::baseCD>, .form = F::shortest, .bar = BarRule::own,
     .barShown = [](const S& s) { return s.baseCD != s.weaponCD; }, .colour = mc::red},
    {.shown = [](const S& s) { return s.weaponCD != 0; }, .label = {.key = txkey("weapon")},
     .value = field<&S::weaponCD>, .form = F::shortest, .colour = mc::blue},
    {.shown = is<&S::stat1CDpercentOn>, .label = {.key = txkey("a1")}, .value = field<&S::stat1CDpercent>,
     .form = F::shortest, .colour = mc::yellow700},
    {.shown = is<&S::stat2CDpercentOn>, .label = {.key = txkey("a2")}, .value = field<&S::stat2CDpercent>,
     .form = F::shortest, .colour = mc::pink700},
    {.shown = is<&S::stat3CDpercentOn>, .label = {.key = txkey("a3")}, .value = field<&S::stat3CDpercent>,
     .form = F::shortest, .colour = mc::blueGrey},
    {.shown = is<&S::stat4CDpercentOn>, .label = {.key = txkey("a4")}, .value = field<&S::stat4CDpercent>,
     .form = F::shortest, .colour = mc::purple},
    {.shown = [](const S& s) { return s.artifact5mainstatcat == 6; }, .label = {.key = txkey("a5")},
     .value = field<&S::a5CD>, .form = F::shortest, .colour = mc::teal},
    {.shown = is<&S::stat5CDpercentOn>, .label = {.key = txkey("a5")}, .value = field<&S::stat5CDpercent>,
     .form = F::shortest, .colour = mc::teal},
    {.shown = is<&S::skywardharppassive1>, .label = {.key = txkey("Echoing Ballad1")}, .value = byRefAmount<5, 15>,
     .form = F::whole, .colour = mc::tealAccent},
    {.shown = is<&S::kujouc6On>, .label = {.key = txkey("Kujo(C6)")}, .value = fixed<60>, .quoted = "60",
     .colour = mc::purple},
    {.shown = is<&S::gorouc6On>, .label = {.key = txkey("Gorou(C6)")},
     .value = [](const S& s, double) { return (s.goroue1On ? 10.0 : 0.0) + (s.goroue3On ? 30.0 : 0.0); },
     .form = F::whole, .colour = mc::yellow},
    {.shown = is<&S::faruzanc6On>, .label = {.key = txkey("Faruzan(C6)")}, .value = fixed<40>, .quoted = "40",
     .colour = mc::teal},
    {.shown = isNilouC6, .label = {.key = txkey("Nilou(Constellation6)")},
     .value = [](const S& s, double) { return terms::cappedAt(s.allHP * 0.0012, 60.0); }, .colour = mc::blueAccent},
    {.shown = is<&S::manualCDpercentOn>, .label = {.key = txkey("Manual")}, .value = field<&S::manualCDpercent>,
     .colour = mc::red300},
};

// One row, shown only with the Catch equipped: 4.5 + 1.5r percent, which is 6 at refinement 1 and
// 12 at refinement 5.
constexpr SourceRow kCatchRows[] = {
    {.shown = [](const S& s) { return s.weapon == "catch"; }, .label = {.key = txkey("The Catch")},
     .value = [](const S& s, double) { return 4.5 + 1.5 * s.weaponref; }, .form = F::shortest, .colour = mc::lightBlue},
};

// Only the crit-rate chart gets a bar order. Its 20 indices cover every row except index 16, the
// Kokomi row, which BarRule::none already keeps out of the bars. The order moves the Nilou and
// Manual rows (positions 18 and 21) ahead of positions 15, 19, 20 and 16.
constexpr SourceChart kCRChart{kCRRows, BarScale::percent, kCRBarOrder};
// No bar order is given, so the bars follow the row order.
constexpr SourceChart kCDChart{kCDRows, BarScale::percent};
constexpr SourceChart kCatchChart{kCatchRows, BarScale::percent};

}  // namespace

// Each accessor returns a reference to a constexpr chart with static storage, valid for the whole
// run.
const SourceChart& critRateSources() { return kCRChart; }
const SourceChart& critDamageSources() { return kCDChart; }
const SourceChart& catchSources() { return kCatchChart; }

}  // namespace korvath

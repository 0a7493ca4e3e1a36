// The energy recharge, shield strength and healing charts of the basic panel (percent bars).
#include "calculator/translation_key.h"
#include "data/material_colours.h"
#include "screen/source_charts.h"

namespace korvath {

namespace {

using namespace sources;
using F = ValueForm;

// Rows for the energy recharge chart. A row with no shown test, like the base row, is always
// drawn; the others appear only while their test holds. The a3 label can appear twice, once for
// the main stat when artifact3mainstatcat is 5 and once for the substat flag, since the two tests
// are independent. Each fixed row's quoted text repeats its template number (fixed<20> with "20"),
// so changing one means changing the other. The Keqing row needs both the character name and its
// own flag.
constexpr SourceRow kERRows[] = {
    {.label = {.key = txkey("baseER"), .suffix = "%"}, .value = field<&S::baseER>, .form = F::shortest,
     .colour = mc::red},
    {.shown = [](const S& s) { return s.weaponERpercent != 0; }, .label = {.key = txkey("weapon"), .suffix = "%"},
     .value = field<&S::weaponERpercent>, .form = F::shortest, .colour = mc::blue},
    {.shown = is<&S::stat1ERpercentOn>, .label = {.key = txkey("a1"), .suffix = "%"},
     .value = field<&S::stat1ERpercent>, .form = F::shortest, .colour = mc::yellow700},
    {.shown = is<&S::stat2ERpercentOn>, .label = {.key = txkey("a2"), .suffix = "%"},
     .value = field<&S::stat2ERpercent>, .form = F::shortest, .colour = mc::pink700},
    {.shown = [](const S& s) { return s.artifact3mainstatcat == 5; }, .label = {.key = txkey("a3"), .suffix = "%"},
     .value = field<&S::a3ERpercentMain>, .form = F::shortest, .colour = mc::blueGrey},
    {.shown = is<&S::stat3ERpercentOn>, .label = {.key = txkey("a3"), .suffix = "%"},
     .value = field<&S::stat3ERpercent>, .form = F::shortest, .colour = mc::blueGrey},
    {.shown = is<&S::stat4ERpercentOn>, .label = {.key = txkey("a4"), .suffix = "%"},
     .value = field<&S::stat4ERpercent>, .form = F::shortest, .colour = mc::purple},
    {.shown = is<&S::stat5ERpercentOn>, .label = {.key = txkey("a5"), .suffix = "%"},
     .value = field<&S::stat5ERpercent>, .form = F::shortest, .colour = mc::teal},
    {.shown = is<&S::tsuba2pc>, .label = {.key = txkey("Emblem of Severed Fate"), .suffix = "%"}, .value = fixed<20>,
     .quoted = "20", .colour = mc::deepPurple},
    {.shown = is<&S::engulfinglightningpassive2>, .label = {.key = txkey("Timeless Dream")},
     .value = byRefAmount<5, 25>, .form = F::whole, .colour = mc::amber},
    {.shown = [](const S& s) { return s.character == "keqing" && s.keqingaristocraticOn; },
     .label = {.key = txkey("Aristocratic Dignity")}, .value = fixed<15>, .quoted = "15", .colour = mc::purple300},
    {.shown = is<&S::manualERpercentOn>, .label = {.key = txkey("Manual")}, .value = field<&S::manualERpercent>,
     .colour = mc::red300},
};

// Rows for the shield strength chart. Every row has a shown test, so with none met the chart has
// no rows. Resonant Waves multiplies the stack count by 5, so 4 stacks give 20; its value lambda
// ignores the double it is passed.
constexpr SourceRow kShieldRows[] = {
    {.shown = is<&S::tenacity4pc>, .label = {.key = txkey("Tenacity4")}, .value = fixed<30>, .quoted = "30",
     .colour = mc::yellow300},
    {.shown = is<&S::bolide2pc>, .label = {.key = txkey("Bolide2")}, .value = fixed<35>, .quoted = "35",
     .colour = mc::orange300},
    {.shown = [](const S& s) { return s.weapon == "vortex"; }, .label = {.key = txkey("Golden Majesty")},
     .value = byRefAmount<5, 15>, .form = F::whole, .colour = mc::yellow},
    {.shown = is<&S::geo2On>, .label = {.key = txkey("2 Geo")}, .value = fixed<15>, .quoted = "15",
     .colour = mc::yellow300},
    {.shown = [](const S& s) { return s.character == "zhongli" && s.zhonglieOn; },
     .label = {.key = txkey("Resonant Waves")},
     .value = [](const S& s, double) { return 5.0 * s.zhongliresonantwavesstack; }, .form = F::whole,
     .colour = mc::amber},
};

// Rows for the healing chart. The moonglow value is 7.5 plus 2.5 per weaponref, so ref 1 gives 10
// and ref 5 gives 20. The a5 row reads the main-stat field only when artifact5mainstatcat is 7.
constexpr SourceRow kHealingRows[] = {
    {.shown = [](const S& s) { return s.character == "kokomi"; }, .label = {.key = txkey("kokomi")},
     .value = fixed<25>, .quoted = "25", .colour = mc::blue300},
    {.shown = is<&S::maiden2pc>, .label = {.key = txkey("Maiden2")}, .value = fixed<15>, .quoted = "15",
     .colour = mc::pink300},
    {.shown = is<&S::oceanhued2pc>, .label = {.key = txkey("Ocean2")}, .value = fixed<15>, .quoted = "15",
     .colour = mc::blue700},
    {.shown = [](const S& s) { return s.weapon == "moonglow"; }, .label = {.key = txkey("moonglow")},
     .value = [](const S& s, double) { return 7.5 + 2.5 * s.weaponref; }, .form = F::shortest, .colour = mc::purple300},
    {.shown = [](const S& s) { return s.artifact5mainstatcat == 7; }, .label = {.key = txkey("a5"), .suffix = "%"},
     .value = field<&S::a5HBmain>, .form = F::shortest, .colour = mc::teal},
    {.shown = is<&S::maiden4pc>, .label = {.key = txkey("Maiden4")}, .value = fixed<20>, .quoted = "20",
     .colour = mc::pink400},
};

// All three charts here pair their rows with the percent bar scale.
constexpr SourceChart kERChart{kERRows, BarScale::percent};
constexpr SourceChart kShieldChart{kShieldRows, BarScale::percent};
constexpr SourceChart kHealingChart{kHealingRows, BarScale::percent};

}  // namespace

// Accessors hand out references to these namespace-scope constants, which live for the whole
// program, so callers may keep them.
const SourceChart& erSources() { return kERChart; }
const SourceChart& shieldSources() { return kShieldChart; }
const SourceChart& healingSources() { return kHealingChart; }

}  // namespace korvath

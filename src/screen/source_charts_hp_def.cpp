// The HP and DEF charts of the basic panel.
#include "calculator/translation_key.h"
#include "data/material_colours.h"
#include "screen/level_lookup.h"
#include "screen/source_charts.h"

namespace korvath {

namespace {

using namespace sources;
using F = ValueForm;

// ---- HP: bars scaled as HP; legend values in one decimal from row 18 on ------------------------

constexpr SourceRow kHPRows[] = {
    // 1-3: the level and the weapon
    {.label = {.key = txkey("level")}, .value = field<&S::lvlhp>, .form = F::whole, .colour = mc::red},
    {.shown = [](const S& s) { return s.weaponHPpercentstat > 0; },
     .label = {.key = txkey("weapon"), .percent = [](const S& s) { return s.weaponHPpercent; },
               .percentForm = F::shortest},
     .value = field<&S::weaponHPpercentstat>, .bar = BarRule::own,
     .barShown = [](const S& s) { return s.weaponHPpercent != 0; }, .colour = mc::blue},
    {.shown = [](const S& s) { return s.levelhppercent != 0; },
     .label = {.key = txkey("level"), .percent = [](const S& s) { return s.levelhppercent; }, .percentForm = F::shortest},
     .value = [](const S& s, double p) { return p * s.lvlhp / 100.0; }, .colour = mc::red},
    // 4-17: the artifacts; the flower's main stat always counts
    {.shown = is<&S::stat1hpOn>, .label = {.key = txkey("a1")}, .value = field<&S::stat1hp>, .colour = mc::yellow},
    {.shown = is<&S::stat1hppercentOn>,
     .label = {.key = txkey("a1"), .percent = [](const S& s) { return s.stat1hppercent; }, .percentForm = F::shortest},
     .value = field<&S::a1percenthp>, .colour = mc::yellow700},
    {.label = {.key = txkey("a1")}, .value = field<&S::a1hp>, .form = F::whole, .colour = mc::yellow},
    {.shown = is<&S::stat2hpOn>, .label = {.key = txkey("a2")}, .value = field<&S::stat2hp>, .colour = mc::pink},
    {.shown = is<&S::stat2hppercentOn>,
     .label = {.key = txkey("a2"), .percent = [](const S& s) { return s.stat2hppercent; }, .percentForm = F::shortest},
     .value = field<&S::a2percenthp>, .colour = mc::pink700},
    {.shown = [](const S& s) { return s.artifact3mainstatcat == 1; },
     .label = {.key = txkey("a3"), .percent = [](const S& s) { return s.a3HPpercentMain; }, .percentForm = F::shortest},
     .value = field<&S::a3percentHPMain>, .colour = mc::blueGrey},
    {.shown = is<&S::stat3hppercentOn>,
     .label = {.key = txkey("a3"), .percent = [](const S& s) { return s.stat3hppercent; }, .percentForm = F::shortest},
     .value = field<&S::a3percentHP>, .colour = mc::blueGrey},
    {.shown = is<&S::stat3hpOn>, .label = {.key = txkey("a3")}, .value = field<&S::stat3hp>, .colour = mc::blueGrey700},
    {.shown = [](const S& s) { return s.artifact4mainstatcat == 1; },
     .label = {.key = txkey("a4"), .percent = [](const S& s) { return s.a4HPpercentMain; }, .percentForm = F::shortest},
     .value = field<&S::a4percentHPMain>, .colour = mc::purple},
    {.shown = is<&S::stat4hppercentOn>,
     .label = {.key = txkey("a4"), .percent = [](const S& s) { return s.stat4hppercent; }, .percentForm = F::shortest},
     .value = field<&S::a4percentHP>, .colour = mc::purple},
    {.shown = is<&S::stat4hpOn>, .label = {.key = txkey("a4")}, .value = field<&S::stat4hp>, .colour = mc::purple700},
    {.shown = [](const S& s) { return s.artifact5mainstatcat == 1; },
     .label = {.key = txkey("a5"), .percent = [](const S& s) { return s.a5HPpercentMain; }, .percentForm = F::shortest},
     .value = field<&S::a5percentHPMain>, .colour = mc::teal},
    {.shown = is<&S::stat5hppercentOn>,
     .label = {.key = txkey("a5"), .percent = [](const S& s) { return s.stat5hppercent; }, .percentForm = F::shortest},
     .value = field<&S::a5percentHP>, .colour = mc::teal},
    {.shown = is<&S::stat5hpOn>, .label = {.key = txkey("a5")}, .value = field<&S::stat5hp>, .colour = mc::teal700},
    // 18-28: weapons, sets, characters, resonance and the manual adjustment
    {.shown = is<&S::jadecutterpassive1>, .label = {.key = txkey("Protector's Virtue"), .percent = byRef<5, 15>},
     .value = ofBaseHP, .colour = mc::green},
    {.shown = [](const S& s) { return s.weapon == "homa"; },
     .label = {.key = txkey("Reckless Cinnabar1"), .percent = byRef<5, 15>}, .value = ofBaseHP, .colour = mc::red},
    {.shown = is<&S::tenacity2pc>, .label = {.key = txkey("Tenacity2"), .percent = percentOf<20>, .percentForm = F::whole},
     .value = ofBaseHP, .colour = mc::yellow300},
    {.shown = [](const S& s) { return s.character == "ayato" && s.ayatoc2On && s.ayatonamisenstack >= 3; },
     .label = {.key = txkey("Ayato Constellation2"), .percent = percentOf<50>, .percentForm = F::whole},
     .value = ofBaseHP, .colour = mc::blue300},
    {.shown = [](const S& s) { return s.weapon == "aqua"; },
     .label = {.key = txkey("Aqua Simulacra"), .percent = byRef<4, 12>}, .value = ofBaseHP, .colour = mc::indigo200},
    {.shown = [](const S& s) { return s.character == "yelan" && s.yelanpartynum < 4; },
     .label = {.key = txkey("Turn Control"), .percent = [](const S& s) { return 6.0 * s.yelanpartynum; }},
     .value = ofBaseHP, .colour = mc::blue300},
    {.shown = [](const S& s) { return s.character == "yelan" && s.yelanpartynum == 4; },
     .label = {.key = txkey("Turn Control"), .percent = percentOf<30>, .percentForm = F::whole}, .value = ofBaseHP,
     .colour = mc::blue300},
    {.shown = [](const S& s) { return s.character == "yelan" && s.yelanc4On; },
     .label = {.key = txkey("Yelan Constellation4"), .percent = [](const S& s) { return 10.0 * s.yelanc4stack; }},
     .value = ofBaseHP, .colour = mc::blue600},
    {.shown = is<&S::hydro2On>, .label = {.key = txkey("2 Hydro"), .percent = percentOf<25>, .percentForm = F::whole},
     .value = ofBaseHP, .colour = mc::blue},
    {.shown = [](const S& s) { return s.weapon == "khaj"; },
     .label = {.key = txkey("Key of Khaj-Nisut"), .percent = byRef<5, 15>}, .value = ofBaseHP, .colour = mc::yellow400},
    {.shown = is<&S::manualhppercentOn>,
     .label = {.key = txkey("Manual"), .key2 = txkey("HP"),
               .percent = [](const S& s) { return double(s.manualhppercent); }, .percentForm = F::whole},
     .value = ofBaseHP, .colour = mc::red300},
};

// ---- DEF: bars scaled as stats; legend values in one decimal from row 16 on --------------------

constexpr SourceRow kDEFRows[] = {
    // 1-2
    {.label = {.key = txkey("level")}, .value = field<&S::lvldef>, .form = F::whole, .colour = mc::red},
    {.shown = [](const S& s) { return s.weapondefpercentstat != 0; },
     .label = {.key = txkey("weapon"), .percent = [](const S& s) { return s.weapondefpercent; },
               .percentForm = F::shortest},
     .value = field<&S::weapondefpercentstat>, .colour = mc::blue},
    // 3-15: the artifacts
    {.shown = is<&S::stat1defOn>, .label = {.key = txkey("a1")}, .value = field<&S::stat1def>, .colour = mc::yellow},
    {.shown = is<&S::stat1defpercentOn>,
     .label = {.key = txkey("a1"), .percent = [](const S& s) { return s.stat1defpercent; }, .percentForm = F::shortest},
     .value = field<&S::a1percentdef>, .colour = mc::yellow700},
    {.shown = is<&S::stat2defOn>, .label = {.key = txkey("a2")}, .value = field<&S::stat2def>, .colour = mc::pink},
    {.shown = is<&S::stat2defpercentOn>,
     .label = {.key = txkey("a2"), .percent = [](const S& s) { return s.stat2defpercent; }, .percentForm = F::shortest},
     .value = field<&S::a2percentdef>, .colour = mc::pink700},
    {.shown = [](const S& s) { return s.artifact3mainstatcat == 3; },
     .label = {.key = txkey("a3"), .percent = [](const S& s) { return s.a3defpercentMain; }, .percentForm = F::shortest},
     .value = field<&S::a3percentdefMain>, .colour = mc::blueGrey},
    {.shown = is<&S::stat3defpercentOn>,
     .label = {.key = txkey("a3"), .percent = [](const S& s) { return s.stat3defpercent; }, .percentForm = F::shortest},
     .value = field<&S::a3percentdef>, .colour = mc::blueGrey},
    {.shown = is<&S::stat3defOn>, .label = {.key = txkey("a3")}, .value = field<&S::stat3def>, .colour = mc::blueGrey700},
    {.shown = [](const S& s) { return s.artifact4mainstatcat == 3; },
     .label = {.key = txkey("a4"), .percent = [](const S& s) { return s.a4defpercentMain; }, .percentForm = F::shortest},
     .value = field<&S::a4percentdefMain>, .colour = mc::purple},
    {.shown = is<&S::stat4defpercentOn>,
     .label = {.key = txkey("a4"), .percent = [](const S& s) { return s.stat4defpercent; }, .percentForm = F::shortest},
     .value = field<&S::a4percentdef>, .colour = mc::purple},
    {.shown = is<&S::stat4defOn>, .label = {.key = txkey("a4")}, .value = field<&S::stat4def>, .colour = mc::purple700},
    {.shown = [](const S& s) { return s.artifact5mainstatcat == 3; },
     .label = {.key = txkey("a5"), .percent = [](const S& s) { return s.a5defpercentMain; }, .percentForm = F::shortest},
     .value = field<&S::a5percentdefMain>, .colour = mc::teal},
    {.shown = is<&S::stat5defpercentOn>,
     .label = {.key = txkey("a5"), .percent = [](const S& s) { return s.stat5defpercent; }, .percentForm = F::shortest},
     .value = field<&S::a5percentdef>, .colour = mc::teal},
    {.shown = is<&S::stat5defOn>, .label = {.key = txkey("a5")}, .value = field<&S::stat5def>, .colour = mc::teal700},
    // 16-24: weapons, sets, characters, party members and the manual adjustment
    {.shown = is<&S::deathmatchpassive1>, .label = {.key = txkey("Gladiator"), .percent = byRef<4, 12>},
     .value = ofBaseDEF, .colour = mc::tealAccent},
    {.shown = [](const S& s) { return s.weapon == "redhorn"; },
     .label = {.key = txkey("Gokadaiou Otogibanashi"), .percent = byRef<7, 21>}, .value = ofBaseDEF,
     .colour = mc::brown200},
    {.shown = [](const S& s) { return s.weapon == "whiteblind"; },
     .label = {.key = txkey("Whiteblind"),
               .percent = [](const S& s) { return (4.5 + 1.5 * s.weaponref) * s.whiteblindstack; }},
     .value = ofBaseDEF, .colour = mc::blue300},
    {.shown = is<&S::husk2pc>, .label = {.key = txkey("husk2"), .percent = percentOf<30>, .percentForm = F::whole},
     .value = ofBaseDEF, .colour = mc::yellow800},
    {.shown = [](const S& s) { return s.husk4pc && s.huskstack > 0; },
     .label = {.key = txkey("husk4"), .percent = [](const S& s) { return 6.0 * s.huskstack; }},
     .value = [](const S& s, double) { return double(s.lvldef) * s.huskstack * 6 / 100.0; }, .colour = mc::yellow900},
    {.shown = [](const S& s) { return s.eulagrimheart2On && s.eulagrimheartstack > 0; },
     .label = {.key = txkey("Grimheart"), .percent = [](const S& s) { return 30.0 * s.eulagrimheartstack; }},
     .value = [](const S& s, double) { return double(s.lvldef) * s.eulagrimheartstack * 30 / 100.0; }, .colour = mc::yellow900},
    // Gorou's flat DEF; a level his table lacks adds nothing.
    {.shown = is<&S::goroue1On>, .label = {.key = txkey("Gorou(skill:1 geo)")},
     .value = [](const S& s, double) { return valueOrZero(s.gorouebylevel, s.gorouelv); }, .colour = mc::yellow800},
    {.shown = is<&S::goroutalentOn>,
     .label = {.key = txkey("Gorou(talent)"), .percent = percentOf<25>, .percentForm = F::whole}, .value = ofBaseDEF,
     .colour = mc::yellow700},
    {.shown = is<&S::manualdefpercentOn>,
     .label = {.key = txkey("Manual"), .key2 = txkey("DEF"),
               .percent = [](const S& s) { return double(s.manualdefpercent); }, .percentForm = F::whole},
     .value = ofBaseDEF, .colour = mc::red300},
};

// The HP rows go with the hp bar scale. The level row and the flower's a1hp row have no shown
// test, so both are always present. The weapon row is listed once weaponHPpercentstat is above
// zero, but its own bar is drawn only while weaponHPpercent is nonzero. The level-percent row
// scales lvlhp by the double it is handed, read as a percent: 20 with lvlhp 10000 gives 2000. The
// two Turn Control rows split on yelanpartynum: below 4 they give 6 per member, so 3 gives 18;
// exactly 4 gives 30, and above 4 neither row shows.
constexpr SourceChart kHPChart{kHPRows, BarScale::hp};
// The DEF rows go with the stat bar scale. The weapon row here is shown when its stat is nonzero,
// where HP requires it to be above zero, and artifact main-stat rows test for category 3, where HP
// tests for 1. Husk4 and Grimheart work out their own amounts from lvldef rather than going
// through ofBaseDEF: lvldef 800 with 4 husk stacks gives 6 × 4 = 24 percent, or 192, and 2
// Grimheart stacks give 60 percent, or 480. Whiteblind's percent is (4.5 + 1.5 × ref) × stacks, so
// ref 1 with 4 stacks gives 24.
constexpr SourceChart kDEFChart{kDEFRows, BarScale::stat};

}  // namespace

// Returns the HP chart, whose rows and scale are fixed at compile time.
const SourceChart& hpSources() { return kHPChart; }
// Returns the DEF chart, which, like the others, stays valid for the program's lifetime.
const SourceChart& defSources() { return kDEFChart; }

}  // namespace korvath

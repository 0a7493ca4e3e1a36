// Every source of each stat total, through the build pass. For each total one build switches
// on every source that can be on together; the sources that exclude each other (a term tied to
// one weapon or to one character) are small builds of their own. Each slot's sub stat, each
// stack count and each slot's main-stat star and level differ, and the refinement is 2, so
// that a term read from the wrong slot, stack or refinement part fails as well as a missing
// one; on a failure the message lists the terms, and the amount the total misses points at the
// term. The expected totals are the terms worked out by hand from the formulas and the game's
// base and main stats.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "equipment/weapon_stat_control.h"
#include "field_expect.h"
#include "screen/build_pass.h"

namespace korvath {
namespace {

using testing::expectFields;

// Theme indices handed to runBuildPass. The base stat constants below belong to the characters
// these themes set up.
constexpr int kGanyu = 0, kXingqiu = 11, kXiangling = 12, kTighnari = 16, kNilou = 18,
              kCyno = 19, kNahida = 20, kKeqing = 21, kFischl = 22, kWanderer = 23;

// Kept as a double so that formulas such as 9 × r + 27 stay in floating point. bareBuild casts it
// to int for weaponref.
constexpr double r = 2;  // the weapon's refinement in every build

// Base stats at level 90.
constexpr double kGanyuHP = 9797, kGanyuATK = 335;
// These base stats hold only at level 90, which bareBuild forces.
constexpr double kNilouHP = 15185, kNilouDEF = 729;
constexpr double kKeqingHP = 13103;
// The 5-star level-20 flower and plume that every build keeps unless it says otherwise.
constexpr double kFlowerHP = 4780, kPlumeATK = 311;

// One expected part of a total: its label for the failure message and its hand-worked value.
struct Term {
    const char* what;
    double value;
};

using Inputs = std::function<void(MyHomePageState&)>;

// A small build: the theme, the inputs for its second pass, the total field to check and the terms
// that must add up to it.
struct Build {
    std::string name;
    int theme;
    Inputs setup;
    const char* total;  // the field that sums the terms
    std::vector<Term> terms;
};

// A build after its first pass on `theme` (which equips the character's default weapon), with
// that weapon swapped for the stat-less custom sword so that none of its passives is on, the
// character and the weapon at level 90, refinement 2 and no artifact set. The artifacts are
// those of a new page: 5-star level 20, sands ATK%, goblet Cryo, circlet CRIT DMG, no sub stats.
MyHomePageState bareBuild(int theme) {
    // The first pass equips the theme's default weapon, which weaponstatcontrol then replaces.
    MyHomePageState s;
    runBuildPass(s, theme);
    weaponstatcontrol(s, "sword");
    // Character and weapon levels are forced to 90 so that base stats match the constants above.
    // The weapon stat tables that builds set are keyed at 90 for the same reason.
    s.level = 90;
    s.weaponlv = 90;
    s.weaponref = static_cast<int>(r);
    // A default state has these Blizzard Strayer switches on, and left on they would add their
    // crit rate to every build.
    s.blizzard2pc = s.blizzard4pc = s.blizzard4pcextra = false;
    // No second pass runs here. built() runs it after the build's own inputs.
    return s;
}

// An empty list sums to 0, which is how a build states that its switch adds nothing.
double sumOf(const std::vector<Term>& terms) {
    double sum = 0;
    for (const Term& t : terms) sum += t.value;
    return sum;
}

// The terms as a failure message: the amount a total misses names the term it lacks.
std::string listed(const std::string& name, const std::vector<Term>& terms) {
    std::string text = name + ", expected terms:";
    // std::to_string writes six decimals, enough to match a total's shortfall against one term.
    for (const Term& t : terms) text += "\n  " + std::string(t.what) + " = " + std::to_string(t.value);
    return text;
}

// The bare build with `inputs` applied, after a second pass.
MyHomePageState built(int theme, const Inputs& inputs) {
    // Inputs are applied between the bare build and the second pass, so the totals are recomputed
    // with them.
    MyHomePageState s = bareBuild(theme);
    inputs(s);
    runBuildPass(s, theme);
    return s;
}

void expectBuilds(const std::vector<Build>& builds) {
    // Only the named total is checked for these small builds.
    for (const Build& b : builds)
        expectFields(built(b.theme, b.setup), {{b.total, sumOf(b.terms)}}, listed(b.name, b.terms));
}

// ---- ATK -------------------------------------------------------------------------------------

// Keqing with base ATK 323 + 600 (weapon) + 77 (manual) = 1000, total HP 13103 + 3275.75 (Jade
// Cutter's HP part) + 4780 = 21158.75, energy recharge 100 + 60 = 160, EM 175 + 100.
TEST(StatTotalSources, ATKWithEverySwitchedSourceOn) {
    const double b = 1000;
    // Jade Cutter's HP part at refinement 2 is 25 % of 13103 = 3275.75, and the flower adds 4780.
    const double hp = kKeqingHP + 0.25 * kKeqingHP + kFlowerHP;
    // Worked at r = 2. Engulfing Lightning: 60 × 35 / 100 = 21 %, giving 210. Blackcliff: 15 % × 3
    // stacks = 450. Primordial Jade: (2.5 + 1.4) × 5 = 19.5 %, giving 195. Jade Cutter: 1.5 % of
    // 21158.75 = 317.38125. Bennett: 700 × 120.8 % = 845.6. Vermillion 4-piece: 38 %, giving 380.
    const std::vector<Term> terms = {
        {"weapon ATK% 12.5", b * 12.5 / 100},
        {"flower ATK% 1.1", b * 1.1 / 100},
        {"flower flat ATK", 1},
        {"plume main, 4-star level 12", 185},
        {"plume ATK% 2.2 (its flat ATK never counts)", b * 2.2 / 100},
        {"sands main, 5-star level 20", b * 46.6 / 100},
        {"sands ATK% 3.3", b * 3.3 / 100},
        {"sands flat ATK", 3},
        {"goblet main, 4-star level 8", b * 20.6 / 100},
        {"goblet ATK% 4.4", b * 4.4 / 100},
        {"goblet flat ATK", 4},
        {"circlet main, 5-star level 4", b * 14.9 / 100},
        {"circlet ATK% 5.5", b * 5.5 / 100},
        {"circlet flat ATK", 5},
        {"prototype crescent", b * (9 * r + 27) / 100},
        {"deathmatch", b * (4 * r + 12) / 100},
        {"deathmatch alone", b * (6 * r + 18) / 100},
        {"pyro resonance", b * 25 / 100},
        {"tenacity 4-piece buff", b * 20 / 100},
        {"noblesse 4-piece buff", b * 20 / 100},
        {"gladiator 2-piece", b * 18 / 100},
        {"shimenawa 2-piece", b * 18 / 100},
        {"echoes 2-piece", b * 18 / 100},
        {"vermillion 2-piece", b * 18 / 100},
        {"vermillion 4-piece, 3 stacks", b * (10 * 3 + 8) / 100},
        {"royal 4-piece", b * 20 / 100},
        {"dragonslayer", b * 48 / 100},
        {"bennett 700 at burst 10 with C1", 700 * (100.8 + 20) / 100},
        {"kujou 600 at skill 9", 600 * 73.03 / 100},
        {"manual ATK", 91},
        {"manual ATK% 7", b * 7 / 100},
        {"blackcliff, 3 stacks", b * (3 * r + 9) / 100 * 3},
        {"primordial jade winged-spear, 5 stacks", b * (2.5 + 0.7 * r) / 100 * 5},
        {"thundering pulse", b * (5 * r + 15) / 100},
        {"jade cutter", hp * (0.9 + 0.3 * r) / 100},
        {"engulfing lightning at 160 % ER", b / 100 * (60 * (7 * r + 21) / 100)},
        {"broken pines passive", b * (5 * r + 15) / 100},
        {"pale flame 4-piece, 2 stacks", b * 9 * 2 / 100},
        {"elegy refinement 4", b * (5 * 4 + 15) / 100},
        {"gilded dreams 4-piece, 1 stack", b * 14 * 1 / 100},
        {"keqing C4", b * 25 / 100},
    };
    MyHomePageState s = built(kKeqing, [](MyHomePageState& st) {
        // Each weapon table gets one level-90 entry, matching the weapon level bareBuild sets, so
        // the weapon adds 600 base ATK and 12.5 %.
        st.weaponatkbylevel = {{90, 600}};
        st.weaponatkpercentbylevel = {{90, 12.5}};
        st.manualbasicatkOn = true, st.manualbasicatk = 77;
        st.stat1atkpercentOn = st.stat2atkpercentOn = st.stat3atkpercentOn = true;
        st.stat4atkpercentOn = st.stat5atkpercentOn = true;
        st.stat1atkpercent = 1.1, st.stat2atkpercent = 2.2, st.stat3atkpercent = 3.3;
        st.stat4atkpercent = 4.4, st.stat5atkpercent = 5.5;
        st.stat1atkOn = st.stat2atkOn = st.stat3atkOn = st.stat4atkOn = st.stat5atkOn = true;
        // The plume's flat 2000 dwarfs every term. If it were counted, the total would miss by
        // about that amount.
        st.stat1atk = 1, st.stat2atk = 2000, st.stat3atk = 3, st.stat4atk = 4, st.stat5atk = 5;
        // A 4-star level-12 plume, whose flat main stat is 185.
        st.pstar = 4, st.plv = 12;
        // Category 2 on sands, goblet and circlet gives ATK% main stats: 46.6, 20.6 and 14.9 at
        // the stars and levels set below.
        st.artifact3mainstatcat = st.artifact4mainstatcat = st.artifact5mainstatcat = 2;
        st.sstar = 5, st.slv = 20;
        st.gstar = 4, st.glv = 8;
        st.cstar = 5, st.clv = 4;
        st.prototypecrescentpassive1 = true;
        st.deathmatchpassive1 = st.deathmatchpassive2 = true;
        st.pyro2On = st.tena4pOn = st.nob4pOn = true;
        st.gladiator2pc = st.reminiscenceofshime2pc = st.echo2pc = true;
        st.vermillion2pc = st.vermillion4pc = true, st.vermillionstack = 3;
        st.royal4pc = st.dragonslayerOn = true;
        st.bennetqOn = st.bennetc1On = true, st.bennetbasicatk = 700, st.bennetqlv = 10;
        st.kujoeOn = true, st.kujobasicatk = 600, st.kujoelv = 9;
        st.manualatkOn = true, st.manualatk = 91;
        st.manualatkpercentOn = true, st.manualatkpercent = 7;
        st.blackclifflongswordpassive1 = true, st.blackclifflongswordstack = 3;
        st.primordialjadewingedspearpassive1 = true, st.primordialjadewingedspearstack = 5;
        st.thunderingpulsepassive1 = true;
        st.jadecutterpassive1 = true;
        st.engulfinglightningpassive1 = true;
        // Switched off here. The expected allER of 160 counts only base 100 and the manual 60, the
        // ER the Engulfing Lightning term is worked at.
        st.keqingaristocraticOn = false;
        st.manualERpercentOn = true, st.manualERpercent = 60;
        st.brokenpinespassive1 = true;
        st.pale4pc = true, st.palestack = 2;
        st.elegyfortheendbuffOn = true, st.elegyfortheendref = 4;
        // With Freedom-Sworn off, the shared buff is Elegy's refinement 4 alone: 5 × 4 + 15 = 35
        // %.
        st.freedomswornbuffOn = false, st.freedomswornref = 1;
        st.glideddream4pc = true, st.glideddreamstack = 1;
        st.keqingc4On = true;
    });
    // basicatk, allHP, allER and allEM are the inputs the terms were worked from. A miss there
    // points at the base rather than at a term.
    expectFields(s, {{"basicatk", b},
                     {"allHP", hp},
                     {"allER", 160},
                     {"allEM", 175 + 100},
                     {"bonusatk", sumOf(terms)},
                     {"allatk", b + sumOf(terms)}},
                 listed("every switched ATK source", terms));
}

// Ganyu with base ATK 335 + 600 + 65 = 1000 and a weapon named by an ATK term; the plume's
// 311 and the sands' 46.6 % count in each. (Homa, whiteblind, wolf, memory of dust, the
// unforged and polar star are worked out at refinements 1 and 5 in term_rules_test.cpp.)
TEST(StatTotalSources, ATKTermsOfNamedWeapons) {
    // 335 base + 600 weapon + 65 manual. Wandering Evenstar at r = 2 gives 30 % of 200 EM, which
    // is 60 flat ATK.
    const double b = 1000;
    const Term plume{"plume main", kPlumeATK}, sands{"sands main", b * 46.6 / 100};
    // Builds the setup for one weapon key. `more` is an optional extra step; it is empty by
    // default and skipped when unset.
    const auto weapon = [](const char* key, const Inputs& more = {}) {
        return [key, more](MyHomePageState& s) {
            s.weaponatkbylevel = {{90, 600}};
            s.manualbasicatkOn = true, s.manualbasicatk = 65;
            s.weapon = key;
            if (more) more(s);
        };
    };
    // Worked at r = 2: Widsith's ATK song is 75 %, giving 750. Its EM song (buff 3) adds no ATK.
    // Broken pines' own weapon term is 20 %, giving 200.
    expectBuilds({
        {"widsith ATK song", kGanyu,
         weapon("widsith", [](MyHomePageState& s) { s.widsithbuff = 1; }), "bonusatk",
         {plume, sands, {"widsith", b * (15 * r + 45) / 100}}},
        {"widsith EM song", kGanyu,
         weapon("widsith", [](MyHomePageState& s) { s.widsithbuff = 3; }), "bonusatk",
         {plume, sands}},
        {"broken pines", kGanyu, weapon("brokenpines"), "bonusatk",
         {plume, sands, {"broken pines", b * (4 * r + 12) / 100}}},
        {"vortex, 3 stacks, shielded", kGanyu,
         weapon("vortex",
                [](MyHomePageState& s) {
                    // Worked: (2 + 3) × 3 stacks × 2 for the shield = 30 %, which is 300.
                    s.vortexstack = 3;
                    s.vortexshieldOn = true;
                }),
         "bonusatk", {plume, sands, {"vortex", b * (r + 3) * 3 * 2 / 100}}},
        {"scarlet sands, 2 stacks, 200 EM", kGanyu,
         weapon("scarletsand",
                [](MyHomePageState& s) {
                    // Worked: 200 × 65 / 100 + 200 × 35 / 100 × 2 = 130 + 140 = 270.
                    s.scarletsandstack = 2;
                    s.manualEMOn = true, s.manualEM = 200;
                }),
         "bonusatk",
         {plume, sands, {"scarlet sands", (200 * (13 * r + 39) + 200 * (7 * r + 21) * 2) / 100}}},
        {"wandering evenstar, 200 EM", kGanyu,
         weapon("wanderingevenstar",
                [](MyHomePageState& s) { s.manualEMOn = true, s.manualEM = 200; }),
         "bonusatk", {plume, sands, {"wandering evenstar", (6 * r + 18) * 200 / 100}}},
    });
}

// Characters' own ATK terms on bare builds: base ATK is the character's own.
TEST(StatTotalSources, ATKTermsOfCharacters) {
    // The plume's 311 and the sands' 46.6 % of the character's own base ATK appear in every bare
    // build.
    const auto plumeAndSands = [](double b) {
        return std::vector<Term>{{"plume main", kPlumeATK}, {"sands main", b * 46.6 / 100}};
    };
    // The vector is taken by value, so each call appends to its own copy and the base list stays
    // unchanged.
    const auto with = [](std::vector<Term> terms, Term t) {
        terms.push_back(t);
        return terms;
    };
    // Worked: Xingqiu 202 × 24 % = 48.48, Fischl at level 70 189 × 12 % = 22.68, Xiangling 225 ×
    // 10 % = 22.5, Wanderer 328 × 30 % = 98.4.
    expectBuilds({
        {"xingqiu's ascension ATK% at 90", kXingqiu, [](MyHomePageState&) {}, "bonusatk",
         with(plumeAndSands(202), {"level ATK% 24", 202 * 24.0 / 100})},
        {"fischl's ascension ATK% at 70", kFischl, [](MyHomePageState& s) { s.level = 70; },
         "bonusatk", with(plumeAndSands(189), {"level ATK% 12", 189 * 12.0 / 100})},
        {"xiangling's chili", kXiangling, [](MyHomePageState& s) { s.xianglingchiliOn = true; },
         "bonusatk", with(plumeAndSands(225), {"chili", 225 * 10.0 / 100})},
        {"xiangling without chili", kXiangling,
         [](MyHomePageState& s) { s.xianglingchiliOn = false; }, "bonusatk", plumeAndSands(225)},
        {"wanderer's pyro option", kWanderer, [](MyHomePageState& s) { s.wandererpyroOn = true; },
         "bonusatk", with(plumeAndSands(328), {"pyro option", 328 * 30.0 / 100})},
        {"the same switches on ganyu", kGanyu,
         [](MyHomePageState& s) {
             // On Ganyu these switches must add nothing, leaving only the plume and sands terms.
             s.xianglingchiliOn = s.wandererpyroOn = s.keqingc4On = true;
         },
         "bonusatk", plumeAndSands(kGanyuATK)},
    });
}

// ---- HP ----------------------------------------------------------------------------------------

// Nilou at 90: base HP 15185 and her ascension HP% 28.8.
TEST(StatTotalSources, HPWithEverySwitchedSourceOn) {
    const double h = kNilouHP;
    // The flower main stat is 2108 flat. Jade Cutter at r = 2 is 25 % of 15185 = 3796.25.
    const std::vector<Term> terms = {
        {"weapon HP% 10", h * 10 / 100},
        {"ascension HP% 28.8", 28.8 * h / 100},
        {"flower HP% 1.1", h * 1.1 / 100},
        {"flower flat HP", 11},
        {"flower main, 4-star level 8", 2108},
        {"plume HP% 2.2", h * 2.2 / 100},
        {"plume flat HP", 22},
        {"sands main, 5-star level 16", h * 38.7 / 100},
        {"sands HP% 3.3", h * 3.3 / 100},
        {"sands flat HP", 33},
        {"goblet main, 4-star level 20", h * 34.8 / 100},
        {"goblet HP% 4.4", h * 4.4 / 100},
        {"goblet flat HP", 44},
        {"circlet main, 5-star level 8", h * 22.8 / 100},
        {"circlet HP% 5.5", h * 5.5 / 100},
        {"circlet flat HP", 55},
        {"jade cutter", (5 * r + 15) / 100 * h},
        {"tenacity 2-piece", 0.2 * h},
        {"hydro resonance", 0.25 * h},
        {"manual HP% 13", h * 13 / 100},
    };
    MyHomePageState s = built(kNilou, [](MyHomePageState& st) {
        st.weaponHPpercentbylevel = {{90, 10.0}};
        st.stat1hppercentOn = st.stat2hppercentOn = st.stat3hppercentOn = true;
        st.stat4hppercentOn = st.stat5hppercentOn = true;
        st.stat1hppercent = 1.1, st.stat2hppercent = 2.2, st.stat3hppercent = 3.3;
        st.stat4hppercent = 4.4, st.stat5hppercent = 5.5;
        st.stat1hpOn = st.stat2hpOn = st.stat3hpOn = st.stat4hpOn = st.stat5hpOn = true;
        st.stat1hp = 11, st.stat2hp = 22, st.stat3hp = 33, st.stat4hp = 44, st.stat5hp = 55;
        st.fstar = 4, st.flv = 8;
        // Category 1 on the three slots gives HP% main stats: 38.7, 34.8 and 22.8.
        st.artifact3mainstatcat = st.artifact4mainstatcat = st.artifact5mainstatcat = 1;
        st.sstar = 5, st.slv = 16;
        st.gstar = 4, st.glv = 20;
        st.cstar = 5, st.clv = 8;
        st.jadecutterpassive1 = st.tenacity2pc = st.hydro2On = true;
        st.manualhppercentOn = true, st.manualhppercent = 13;
    });
    // The base and the weapon's own HP% (1518.5) are checked apart from the sum.
    expectFields(s, {{"lvlhp", h},
                     {"weaponHPpercentstat", h * 10 / 100},
                     {"bonusHP", sumOf(terms)},
                     {"allHP", h + sumOf(terms)}},
                 listed("every switched HP source", terms));
}

// The Key of Khaj-Nisut's HP part on Ganyu (Homa, Aqua Simulacra, Yelan and Ayato are in
// term_rules_test.cpp).
TEST(StatTotalSources, HPTermOfKhajNisut) {
    // 25 % of Ganyu's 9797 = 2449.25, plus the flower's 4780. Her ATK% sands adds nothing to HP.
    expectBuilds({{"khaj", kGanyu, [](MyHomePageState& s) { s.weapon = "khaj"; }, "bonusHP",
                   {{"flower main", kFlowerHP}, {"khaj", (5 * r + 15) / 100 * kGanyuHP}}}});
}

// ---- DEF ---------------------------------------------------------------------------------------

// Nilou at 90: base DEF 729.
TEST(StatTotalSources, DEFWithEverySwitchedSourceOn) {
    const double d = kNilouDEF;
    // Worked at r = 2: Deathmatch is 20 %, husk 4-piece 6 % × 3 = 18 %, Eula's grimheart 30 % × 2
    // = 60 %. Gorou's skill at level 7 adds a flat 309.
    const std::vector<Term> terms = {
        {"weapon DEF% 17", d * 17 / 100},
        {"flower DEF% 1.1", d * 1.1 / 100},
        {"flower flat DEF", 11},
        {"plume DEF% 2.2", d * 2.2 / 100},
        {"plume flat DEF", 22},
        {"sands main, 5-star level 16", d * 48.4 / 100},
        {"sands DEF% 3.3", d * 3.3 / 100},
        {"sands flat DEF", 33},
        {"goblet main, 4-star level 20", d * 43.5 / 100},
        {"goblet DEF% 4.4", d * 4.4 / 100},
        {"goblet flat DEF", 44},
        {"circlet main, 5-star level 8", d * 28.6 / 100},
        {"circlet DEF% 5.5", d * 5.5 / 100},
        {"circlet flat DEF", 55},
        {"deathmatch", d * (4 * r + 12) / 100},
        {"husk 2-piece", d * 30 / 100},
        {"husk 4-piece, 3 stacks", d * 6 * 3 / 100},
        {"eula's grimheart, 2 stacks", d * 30 * 2 / 100},
        {"gorou's skill at level 7", 309},
        {"gorou's talent", d * 25 / 100},
        {"manual DEF% 9", d * 9 / 100},
    };
    MyHomePageState s = built(kNilou, [](MyHomePageState& st) {
        st.weapondefpercentbylevel = {{90, 17.0}};
        st.stat1defpercentOn = st.stat2defpercentOn = st.stat3defpercentOn = true;
        st.stat4defpercentOn = st.stat5defpercentOn = true;
        st.stat1defpercent = 1.1, st.stat2defpercent = 2.2, st.stat3defpercent = 3.3;
        st.stat4defpercent = 4.4, st.stat5defpercent = 5.5;
        st.stat1defOn = st.stat2defOn = st.stat3defOn = st.stat4defOn = st.stat5defOn = true;
        st.stat1def = 11, st.stat2def = 22, st.stat3def = 33, st.stat4def = 44, st.stat5def = 55;
        // Category 3 on the three slots gives DEF% main stats: 48.4, 43.5 and 28.6.
        st.artifact3mainstatcat = st.artifact4mainstatcat = st.artifact5mainstatcat = 3;
        st.sstar = 5, st.slv = 16;
        st.gstar = 4, st.glv = 20;
        st.cstar = 5, st.clv = 8;
        st.deathmatchpassive1 = true;
        st.husk2pc = st.husk4pc = true, st.huskstack = 3;
        st.eulagrimheart2On = true, st.eulagrimheartstack = 2;
        st.goroue1On = true, st.gorouelv = 7;
        st.goroutalentOn = true;
        st.manualdefpercentOn = true, st.manualdefpercent = 9;
    });
    expectFields(s, {{"lvldef", d},
                     {"weapondefpercentstat", d * 17 / 100},
                     {"bonusdef", sumOf(terms)},
                     {"alldef", d + sumOf(terms)}},
                 listed("every switched DEF source", terms));
}

// ---- elemental mastery -------------------------------------------------------------------------

// Nilou at 90 with a weapon of 100 EM; total HP 15185 + 28.8 % + 4780 = 24338.28 for the
// Key of Khaj-Nisut's passive, which rounds 60.85 to 61.
TEST(StatTotalSources, EMWithEverySwitchedSourceOn) {
    // 15185 + 4373.28 + 4780 = 24338.28.
    const double hp = kNilouHP + 28.8 * kNilouHP / 100 + kFlowerHP;
    // Worked: Elegy refinement 3 is 25 × 3 + 75 = 150. Gilded dreams 4-piece at 1 stack is (3 − 1)
    // × 50 = 100.
    const std::vector<Term> terms = {
        {"sands main, 5-star level 20", 187},
        {"goblet main, 4-star level 12", 111},
        {"circlet main, 5-star level 4", 60},
        {"flower EM", 11},
        {"plume EM", 22},
        {"sands EM", 33},
        {"goblet EM", 44},
        {"circlet EM", 55},
        {"troupe 2-piece", 80},
        {"dendro resonance with both parts", 50 + 20 + 30},
        {"manual EM", 7},
        {"elegy refinement 3", 25 * 3 + 75},
        {"gilded dreams 2-piece", 80},
        {"flower of paradise 2-piece", 80},
        {"gilded dreams 4-piece, 1 stack", (3 - 1) * 50},
        {"tighnari C4, first part", 60},
        {"tighnari C4, second part", 60},
        {"nilou's court", 100},
        {"khaj passive", 61},
    };
    MyHomePageState s = built(kNilou, [](MyHomePageState& st) {
        st.weaponEMbylevel = {{90, 100}};
        // Category 4 on the three slots gives EM main stats: 187, 111 and 60.
        st.artifact3mainstatcat = st.artifact4mainstatcat = st.artifact5mainstatcat = 4;
        st.sstar = 5, st.slv = 20;
        st.gstar = 4, st.glv = 12;
        st.cstar = 5, st.clv = 4;
        st.stat1EMOn = st.stat2EMOn = st.stat3EMOn = st.stat4EMOn = st.stat5EMOn = true;
        st.stat1EM = 11, st.stat2EM = 22, st.stat3EM = 33, st.stat4EM = 44, st.stat5EM = 55;
        st.troupe2pc = true;
        st.dendro2On = st.dendro2p1On = st.dendro2p2On = true;
        st.manualEMOn = true, st.manualEM = 7;
        st.elegyfortheendbuffOn = true, st.elegyfortheendref = 3;
        st.glideddream2pc = st.flower2pc = true;
        st.glideddream4pc = true, st.glideddreamstack = 1;
        st.tighnaric4On1 = st.tighnaric4On2 = true;
        st.niloucourtOn = true;
        st.khajpassive1 = true;
    });
    // lvlEM is expected to equal the weapon's 100. inconvertiblebonusEM must stay 0, as no term
    // here counts there.
    expectFields(s, {{"allHP", hp},
                     {"weaponEM", 100},
                     {"lvlEM", 100},
                     {"bonusEM", sumOf(terms)},
                     {"inconvertiblebonusEM", 0},
                     {"allEM", 100 + sumOf(terms)}},
                 listed("every switched EM source", terms));
}

// Characters' own EM terms (the weapons named by an EM term are in term_rules_test.cpp).
TEST(StatTotalSources, EMTermsOfCharacters) {
    // Worked for Nahida: 115 + 140 = 255. A quarter of that is 63.75, counted as 64, so allEM is
    // 319.
    expectBuilds({
        {"tighnari's keen sight", kTighnari,
         [](MyHomePageState& s) { s.tighnarikeensightOn = true; }, "bonusEM",
         {{"keen sight", 50}}},
        {"cyno's sacred rite", kCyno, [](MyHomePageState& s) { s.cynosacredriteOn = true; },
         "bonusEM", {{"sacred rite", 100}}},
        {"nilou without her court", kNilou, [](MyHomePageState& s) { s.niloucourtOn = false; },
         "bonusEM", {}},
        // Nahida at 90: her own 115 EM, C4 with 3 seeds, and a quarter of her own 255 EM.
        {"nahida C4 with 3 seeds", kNahida,
         [](MyHomePageState& s) {
             s.nahidac4On = true;
             s.nahidaseedscount = 3;
         },
         "allEM", {{"ascension EM", 115}, {"C4", 20 * 3 + 80}, {"inconvertible", 64}}},
        {"their switches on ganyu", kGanyu,
         [](MyHomePageState& s) {
             // On Ganyu these switches add nothing, and her bare build has no EM, so allEM must be
             // 0.
             s.tighnarikeensightOn = s.cynosacredriteOn = s.niloucourtOn = s.nahidac4On = true;
         },
         "allEM", {}},
    });
}

// ---- energy recharge ----------------------------------------------------------------------------

TEST(StatTotalSources, EnergyRechargeWithEverySource) {
    // Worked at r = 2: the Engulfing Lightning passive is 35. The sum is 11.1 + 30.8 + 16.5 + 20 +
    // 9 + 35 = 122.4, so allER is 222.4.
    const std::vector<Term> terms = {
        {"weapon ER% 11.1", 11.1},
        {"sands main, 4-star level 12", 30.8},
        {"flower ER%", 1.1},
        {"plume ER%", 2.2},
        {"sands ER%", 3.3},
        {"goblet ER%", 4.4},
        {"circlet ER%", 5.5},
        {"emblem 2-piece", 20},
        {"manual ER%", 9},
        {"engulfing lightning", 5 * r + 25},
    };
    MyHomePageState s = built(kNilou, [](MyHomePageState& st) {
        st.weaponERpercentbylevel = {{90, 11.1}};
        // Category 5 on the sands gives its ER main stat, 30.8 at 4 stars and level 12.
        st.artifact3mainstatcat = 5;
        st.sstar = 4, st.slv = 12;
        st.stat1ERpercentOn = st.stat2ERpercentOn = st.stat3ERpercentOn = true;
        st.stat4ERpercentOn = st.stat5ERpercentOn = true;
        st.stat1ERpercent = 1.1, st.stat2ERpercent = 2.2, st.stat3ERpercent = 3.3;
        st.stat4ERpercent = 4.4, st.stat5ERpercent = 5.5;
        st.tsuba2pc = true;
        st.manualERpercentOn = true, st.manualERpercent = 9;
        st.engulfinglightningpassive2 = true;
        st.keqingaristocraticOn = true;  // Keqing's own
    });
    expectFields(s, {{"baseER", 100}, {"bonusER", sumOf(terms)}, {"allER", 100 + sumOf(terms)}},
                 listed("every ER source", terms));
}

// ---- crit rate and crit damage --------------------------------------------------------------------

// Nilou at 90 with a crit-rate circlet; total HP 15185 + 28.8 % + 4780 = 24338.28, below the
// caps of her constellation 6.
TEST(StatTotalSources, CritWithEverySwitchedSourceOn) {
    const double hp = kNilouHP + 28.8 * kNilouHP / 100 + kFlowerHP;
    // Worked at r = 2: Skyward Blade 5, Spine 10, Harp 25. Nilou's C6 gives 24338.28 × 0.0006 ≈
    // 14.60 crit rate and × 0.0012 ≈ 29.21 crit damage, both under their caps.
    const std::vector<Term> rate = {
        {"weapon crit rate", 7.7},
        {"circlet main, 4-star level 16", 23.2},
        {"flower crit rate", 1.1},
        {"plume crit rate", 2.2},
        {"sands crit rate", 3.3},
        {"goblet crit rate", 4.4},
        {"circlet crit rate", 5.5},
        {"skyward blade", r + 3},
        {"skyward spine", 2 * r + 6},
        {"blizzard 4-piece", 20},
        {"blizzard 4-piece, frozen", 20},
        {"cryo resonance", 15},
        {"manual crit rate", 3},
        {"hu tao C6", 100},
        {"nilou C6", hp * 0.0006},
    };
    const std::vector<Term> damage = {
        {"weapon crit damage", 8.8},
        {"flower crit damage", 1.2},
        {"plume crit damage", 2.3},
        {"sands crit damage", 3.4},
        {"goblet crit damage", 4.5},
        {"circlet crit damage", 5.6},
        {"skyward harp", 5 * r + 15},
        {"kujou C6", 60},
        {"gorou C6 with the first effect", 10},
        {"gorou C6 with the third effect", 30},
        {"faruzan C6", 40},
        {"nilou C6", hp * 0.0012},
        {"manual crit damage", 4},
    };
    MyHomePageState s = built(kNilou, [](MyHomePageState& st) {
        st.weaponCRbylevel = {{90, 7.7}};
        st.weaponCDbylevel = {{90, 8.8}};
        // Category 5 on the circlet gives crit rate 23.2. a5CD = 0 below confirms the circlet adds
        // no crit damage.
        st.artifact5mainstatcat = 5;
        st.cstar = 4, st.clv = 16;
        st.stat1CRpercentOn = st.stat2CRpercentOn = st.stat3CRpercentOn = true;
        st.stat4CRpercentOn = st.stat5CRpercentOn = true;
        st.stat1CRpercent = 1.1, st.stat2CRpercent = 2.2, st.stat3CRpercent = 3.3;
        st.stat4CRpercent = 4.4, st.stat5CRpercent = 5.5;
        st.stat1CDpercentOn = st.stat2CDpercentOn = st.stat3CDpercentOn = true;
        st.stat4CDpercentOn = st.stat5CDpercentOn = true;
        st.stat1CDpercent = 1.2, st.stat2CDpercent = 2.3, st.stat3CDpercent = 3.4;
        st.stat4CDpercent = 4.5, st.stat5CDpercent = 5.6;
        st.skywardbladepassive1 = st.skywardspinepassive1 = st.skywardharppassive1 = true;
        st.blizzard4pc = st.blizzard4pcextra = true;
        st.cryo2On = true;
        st.manualCRpercentOn = true, st.manualCRpercent = 3;
        st.manualCDpercentOn = true, st.manualCDpercent = 4;
        st.hutaoc6On = true;
        st.nilouc6On = true;
        st.kujouc6On = true;
        st.gorouc6On = st.goroue1On = st.goroue3On = true;
        st.faruzanc6On = true;
        // Other characters' own switches.
        st.ganyuundividedheartOn = st.keqingaristocraticOn = st.wanderercryoOn = true;
    });
    // baseCR 5 and baseCD 50 are checked apart, so a miss in a bonus total points at a term.
    expectFields(s, {{"allHP", hp},
                     {"baseCR", 5},
                     {"bonusCR", sumOf(rate)},
                     {"allCR", 5 + sumOf(rate)},
                     {"a5CD", 0},
                     {"baseCD", 50},
                     {"bonusCD", sumOf(damage)},
                     {"allCD", 50 + sumOf(damage)}},
                 listed("every switched crit source", rate) + "\n" + listed("crit damage", damage));
}

// The Wanderer's Cryo option (the other weapon and character crit terms are in
// term_rules_test.cpp).
TEST(StatTotalSources, CritRateOfTheWanderersCryoOption) {
    // The Cryo option adds 20 crit rate to the Wanderer and nothing to Ganyu.
    expectBuilds({{"wanderer's cryo option", kWanderer,
                   [](MyHomePageState& s) { s.wanderercryoOn = true; }, "bonusCR",
                   {{"cryo option", 20}}},
                  {"the same switch on ganyu", kGanyu,
                   [](MyHomePageState& s) { s.wanderercryoOn = true; }, "bonusCR", {}}});
}

}  // namespace
}  // namespace korvath

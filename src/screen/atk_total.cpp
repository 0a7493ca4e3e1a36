/*
 * Computes a character's total ATK into the page state. computeATK first sets base ATK from the
 * level and weapon tables, plus an optional manual base. Next it turns the slots' ATK% sub stats
 * and main stats into points of that base. Finally it sums kATKBonusTerms with base ATK as their
 * base. Each term pairs a condition with a field or a formula, and formulas also get a number r.
 * Terms that read allHP, allER, allEM or alldef use whatever the state holds, so those values must
 * be current before the call.
 */
#include "screen/atk_total.h"

#include <cstdint>

#include "data/character_level_tables.h"
#include "data/talent_tables.h"
#include "screen/level_lookup.h"
#include "screen/stat_terms.h"

namespace korvath {

namespace {

using S = MyHomePageState;
using namespace terms;

// Hu Tao's HP-to-ATK percent at a skill level, or nothing for a level outside her table.
const double* paramitaPercent(int eskilllv) {
    // The row is looked up once, on the first call, and kept in a function-local static. If the
    // row is missing, every call returns null.
    static const TalentRow* const row = findTalentRow("hutao", "paramita atk increase");
    return row == nullptr ? nullptr : row->at(eskilllv);
}

// Base ATK (basicatk) is the rows' base.
constexpr StatTerm kATKBonusTerms[] = {
    field(always, &S::weaponatkpercentstat),
    field(always, &S::a1percentatk),
    field(when(&S::stat1atkOn), &S::stat1atk),
    // The plume's flat-ATK sub stat is never counted.
    field(always, &S::a2atk),
    field(always, &S::a2percentatk),
    field(always, &S::a3percentatkMain),
    field(always, &S::a3percentatk),
    field(when(&S::stat3atkOn), &S::stat3atk),
    field(always, &S::a4percentatkMain),
    field(always, &S::a4percentatk),
    field(when(&S::stat4atkOn), &S::stat4atk),
    field(always, &S::a5percentatkMain),
    field(always, &S::a5percentatk),
    field(when(&S::stat5atkOn), &S::stat5atk),
    formula(always, [](const S& s, double) { return s.basicatk * s.levelatkpercent / 100.0; }),
    percentOfBase(when(&S::prototypecrescentpassive1), 9, 27),
    percentOfBase(when(&S::deathmatchpassive1), 4, 12),
    percentOfBase(when(&S::deathmatchpassive2), 6, 18),
    percentOfBase(when(&S::pyro2On), 25),
    percentOfBase(when(&S::tena4pOn), 20),
    percentOfBase(when(&S::nob4pOn), 20),
    percentOfBase(when(&S::gladiator2pc), 18),
    percentOfBase(when(&S::reminiscenceofshime2pc), 18),
    percentOfBase(when(&S::echo2pc), 18),
    percentOfBase(when(&S::vermillion2pc), 18),
    formula(when(&S::vermillion4pc),
            [](const S& s, double) {
                // 8 % plus 10 % per stack of base ATK. For example, base 1000 with 2 stacks gives
                // 1000 × 28 / 100 = 280.
                return static_cast<double>(s.basicatk) * (10.0 * s.vermillionstack + 8) / 100.0;
            }),
    formula(whenWeapon("whiteblind"),
            [](const S& s, double r) {
                // With r = 1 and 3 stacks, this is (4.5 + 1.5) × 3 = 18 % of base ATK.
                return s.basicatk * ((4.5 + 1.5 * r) * s.whiteblindstack) / 100.0;
            }),
    percentOfBase(when(&S::royal4pc), 20),
    percentOfBase(when(&S::dragonslayerOn), 48),
    // Bennett's burst: a level his table does not hold adds nothing.
    formula(when(&S::bennetqOn),
            [](const S& s, double) {
                // This uses Bennett's own base ATK, not the character's, and his C1 adds 20 points
                // to the table's percent.
                const auto it = s.bennetqbylevel.find(s.bennetqlv);
                if (it == s.bennetqbylevel.end()) return 0.0;
                return s.bennetbasicatk * (it->second + (s.bennetc1On ? 20 : 0)) / 100.0;
            }),
    formula(when(&S::kujoeOn),
            [](const S& s, double) {
                // Like Bennett's term: the buffer's own base ATK at the table's percent for the
                // stored level, and 0 for a level missing from the table.
                const auto it = s.kujoebylevel.find(s.kujoelv);
                if (it == s.kujoebylevel.end()) return 0.0;
                return s.kujobasicatk * it->second / 100.0;
            }),
    field(when(&S::manualatkOn), &S::manualatk),
    formula(when(&S::manualatkpercentOn),
            [](const S& s, double) {
                // The manual percent applies to base ATK. Flat manual ATK is the term above.
                return static_cast<double>(s.basicatk) * s.manualatkpercent / 100.0;
            }),
    formula(when(&S::blackclifflongswordpassive1),
            [](const S& s, double r) {
                // (3r + 9) % of base ATK per stack, so r = 1 gives 12 % per stack.
                return (s.basicatk * (3 * r + 9) / 100.0) * s.blackclifflongswordstack;
            }),
    formula(when(&S::primordialjadewingedspearpassive1),
            [](const S& s, double r) {
                // (2.5 + 0.7r) % of base ATK per stack, so r = 1 gives 3.2 % per stack.
                return (s.basicatk * (2.5 + 0.7 * r) / 100.0) * s.primordialjadewingedspearstack;
            }),
    percentOfBase(when(&S::thunderingpulsepassive1), 5, 15),
    formula(when(&S::jadecutterpassive1),
            [](const S& s, double r) { return s.allHP * (0.9 + 0.3 * r) / 100.0; }),
    formula(whenWeapon("homa"),
            [](const S& s, double r) { return s.allHP * (0.6 + 0.2 * r) / 100.0; }),
    formula(whenWeapon("homa", &S::hpbelow50On),
            [](const S& s, double r) { return s.allHP * (0.8 + 0.2 * r) / 100.0; }),
    formula(whenWeapon("widsith"),
            [](const S& s, double r) {
                // Only a widsithbuff of exactly 1 counts. Any other value adds nothing.
                return s.widsithbuff == 1 ? s.basicatk * (15 * r + 45) / 100.0 : 0.0;
            }),
    // Hu Tao's Paramita, capped at four times her base ATK; a skill level outside her table
    // adds nothing.
    formula(whenCharacter("hutao", &S::hutaoparamitaOn),
            [](const S& s, double) {
                const double* p = paramitaPercent(s.eskilllv);
                if (p == nullptr) return 0.0;
                // For example, allHP 30000 at 5 % gives 1500. With base ATK 300, the cap of 1200
                // holds the term to 1200.
                return cappedAt(s.allHP * *p / 100.0, 4.0 * s.basicatk);
            }),
    // Engulfing Lightning: negative below 100 % energy recharge.
    formula(when(&S::engulfinglightningpassive1),
            [](const S& s, double r) {
                // With allER 200 and r = 1, (200 − 100) × 28 / 100 = 28, which is under the cap of
                // 80, so the term adds 28 % of base ATK.
                return (s.basicatk / 100.0) *
                       cappedAt((s.allER - 100) * (7 * r + 21) / 100.0, 10 * r + 70);
            }),
    percentOfBase(whenWeapon("brokenpines"), 4, 12),
    percentOfBase(when(&S::brokenpinespassive1), 5, 15),
    formula(when(&S::pale4pc),
            [](const S& s, double) { return s.basicatk * (9.0 * s.palestack) / 100.0; }),
    percentOfBase(whenWeapon("wolf"), 5, 15),
    percentOfBase(whenWeapon("wolf", &S::wolfpassive1), 10, 30),
    formula(always,
            [](const S& s, double r) {
                // This term applies under either weapon name, so it is listed as always and checks
                // the name itself.
                if (s.weapon != "unforged" && s.weapon != "memoryofdust") return 0.0;
                // (r + 3) % of base ATK per stack, doubled while the shield switch is on.
                return static_cast<double>(s.basicatk) * (r + 3) * s.memoryofduststack *
                       (s.memoryofdustshieldOn ? 2 : 1) / 100.0;
            }),
    formula(whenWeapon("vortex"),
            [](const S& s, double r) {
                // The same rule as the term above, but with this weapon's own stack and shield
                // switch.
                return static_cast<double>(s.basicatk) * (r + 3) * s.vortexstack *
                       (s.vortexshieldOn ? 2 : 1) / 100.0;
            }),
    formula(whenWeapon("polarstar"),
            [](const S& s, double r) {
                // Four stacks have their own value: r = 1 gives 48 %, rather than 4 × 10 = 40 %.
                const double stackPercent = s.polarstarstack == 4
                                                ? 12 * r + 36
                                                : (7.5 + 2.5 * r) * s.polarstarstack;
                return s.basicatk * stackPercent / 100.0;
            }),
    formula(whenCharacter("itto", &S::ittoroyaldescentOn),
            [](const S& s, double) {
                // This term turns DEF, not base ATK, into ATK at the stored percent.
                return s.alldef * s.royaldescentbeholdittotheevildef2atkpercent / 100.0;
            }),
    percentOfBase(whenCharacter("xiangling", &S::xianglingchiliOn), 10),
    // Elegy for the End and Freedom-Sworn share one buff: the refinement of the one switched
    // on, the higher of the two while both are.
    formula(always,
            [](const S& s, double) {
                if (!s.elegyfortheendbuffOn && !s.freedomswornbuffOn) return 0.0;
                double ref = s.elegyfortheendbuffOn ? s.elegyfortheendref : s.freedomswornref;
                if (s.elegyfortheendbuffOn && s.freedomswornbuffOn && s.freedomswornref > ref)
                    ref = s.freedomswornref;
                // For example, Elegy at ref 1 and Freedom-Sworn at ref 3 both on gives ref 3, so
                // the term adds 30 % of base ATK.
                return s.basicatk * (5 * ref + 15) / 100.0;
            }),
    formula(when(&S::glideddream4pc),
            [](const S& s, double) {
                // 14 % of base ATK per stack.
                return static_cast<double>(s.basicatk) * 14 * s.glideddreamstack / 100.0;
            }),
    formula(whenWeapon("scarletsand"),
            [](const S& s, double r) {
                const double em = s.allEM;
                // A flat (13r + 39) % of EM plus (7r + 21) % of EM per stack. For example, EM 100,
                // r = 1 and 1 stack give 52 + 28 = 80.
                return (em * (13 * r + 39) + em * (7 * r + 21) * s.scarletsandstack) / 100.0;
            }),
    formula(whenWeapon("wanderingevenstar"),
            [](const S& s, double r) { return (6 * r + 18) * s.allEM / 100.0; }),
    percentOfBase(whenCharacter("keqing", &S::keqingc4On), 25),
    percentOfBase(whenCharacter("wanderer", &S::wandererpyroOn), 30),
};

// An ATK% sub stat or main stat of one slot as points of base ATK.
double percentOfATK(int basicatk, bool counted, double percent) {
    // A slot whose switch is off, or whose main stat does not count, adds 0.
    return counted ? basicatk * percent / 100.0 : 0.0;
}

}  // namespace

void computeATK(MyHomePageState& s) {
    lookupLevel(levelatktable, s.character, s.level, s.levelatk);
    lookupInto(s.weaponatkbylevel, s.weaponlv, s.weaponatk);
    // The sum is formed in 64 bits before clampToInt, so a large manual base cannot overflow on
    // the way.
    s.basicatk = clampToInt(static_cast<std::int64_t>(s.levelatk) + s.weaponatk +
                            (s.manualbasicatkOn ? s.manualbasicatk : 0));

    // These amounts need basicatk, so base ATK must be set before them.
    s.a1percentatk = percentOfATK(s.basicatk, s.stat1atkpercentOn, s.stat1atkpercent);
    s.a2percentatk = percentOfATK(s.basicatk, s.stat2atkpercentOn, s.stat2atkpercent);
    s.a3percentatk = percentOfATK(s.basicatk, s.stat3atkpercentOn, s.stat3atkpercent);
    s.a4percentatk = percentOfATK(s.basicatk, s.stat4atkpercentOn, s.stat4atkpercent);
    s.a5percentatk = percentOfATK(s.basicatk, s.stat5atkpercentOn, s.stat5atkpercent);

    // Only a weapon with an ATK% row at its level turns that percent into points of base ATK.
    // Otherwise, the percent is reset to 0.
    const bool hasWeaponATKPercent =
        lookupInto(s.weaponatkpercentbylevel, s.weaponlv, s.weaponatkpercent);
    // A character or level outside the ATK% table gives 0.
    lookupLevelOr(levelatkpercenttable, s.character, s.level, 0.0, s.levelatkpercent);
    if (hasWeaponATKPercent)
        s.weaponatkpercentstat = s.basicatk * s.weaponatkpercent / 100.0;
    else
        s.weaponatkpercent = 0.0;

    lookupInto(s.a2atktable, s.pstar, s.plv, s.a2atk);
    lookupInto(s.a3atkpercentMaintable, s.sstar, s.slv, s.a3atkpercentMain);
    lookupInto(s.a4atkpercentMaintable, s.gstar, s.glv, s.a4atkpercentMain);
    lookupInto(s.a5atkpercentMaintable, s.cstar, s.clv, s.a5atkpercentMain);
    // The main-stat percents are looked up by star and level whatever the slot holds. Each counts
    // only when its slot's main-stat category is 2.
    s.a3percentatkMain = percentOfATK(s.basicatk, s.artifact3mainstatcat == 2, s.a3atkpercentMain);
    s.a4percentatkMain = percentOfATK(s.basicatk, s.artifact4mainstatcat == 2, s.a4atkpercentMain);
    s.a5percentatkMain = percentOfATK(s.basicatk, s.artifact5mainstatcat == 2, s.a5atkpercentMain);

    // bonusatk sums every term whose condition holds, and basicatk is the base that the
    // percentOfBase terms use.
    s.bonusatk = sumTerms(kATKBonusTerms, s, static_cast<double>(s.basicatk));
    s.allatk = s.basicatk + s.bonusatk;
}

}  // namespace korvath

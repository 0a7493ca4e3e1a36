#pragma once
// The pieces in which every character's analysis is written, and the rows that recur.
//
// Most analyses work in place: a row's step changes one piece of the target's expected damage
// (its damage base, the bonus factor M, the expected crit factor E, the resistance factor or
// the amplifying-reaction factor), and the row shows by how many percent that piece, or a
// sum of hit terms over a stored expected damage, grows. Others hand their target to the
// damage engine (engineRow). Nothing here writes the page state.
#include <initializer_list>
#include <map>
#include <span>

#include "analysis/analysis_card.h"
#include "calculator/analysis_gain.h"
#include "calculator/damage_engine.h"

namespace korvath {

struct MyHomePageState;

// 100 × stepped / current − 100: the percent growth of one piece.
double percentGrowth(double stepped, double current);

// The crit rate c where it is below 100; 100 where it is 100 or more or not a number. There is
// no lower bound: a negative crit rate is used as it is.
double cappedCritRate(double c);

// E(CR, CD) = 1 + (CD / 100 × cappedCritRate(CR)) / 100.
double expectedCritFactor(double critRate, double critDamage);

// M = 1 + each percent / 100, added in the order given.
double bonusFactor(std::initializer_list<double> percents);

// The defence factor of the page state (level, enemy level, enemy DEF reduction).
double analysisDefenceFactor(const MyHomePageState& s);

// F(m) = 1 + 25 m / (9 (m + 1400)) + w, both products formed on whole numbers, w = 0.15 with
// the Crimson Witch of Flames 4-piece effect, else 0.
double amplifyingFactor(long long mastery, bool witch4pc);

// A table read by a page-state value (Shenhe's skill level, Yun Jin's burst level): the entry,
// or 0 where the table has none (an imported value), so that the addition is left out.
double tableValueOrNothing(const std::map<int, double>& table, int key);

// Flat additions that several targets share, 0 while their condition is off:
// the Echoes of an Offering 4-piece effect at its expected value, allatk × 35.28 / 100;
double echoesExpectedAddition(const MyHomePageState& s);
// Yun Jin's burst, yunjindef × (yunjinqbylevel[yunjinqlv] + yunjinbypartynum[yunjinpartynum]) /
// 100, left out as a whole where either table has no entry for its key.
double yunjinBurstAddition(const MyHomePageState& s);

// The burst bonus that the Emblem of Severed Fate 4-piece effect draws from an Energy Recharge
// step (a quarter of the Energy Recharge, at most 75): the whole quarter of the step while the
// stepped quarter stays below 75 (or is not a number), nothing once it reaches 75, and nothing
// without the effect.
double severedFateBurstBonusStep(bool tsuba4pc, double allER, double step);

// ---- rows that recur -----------------------------------------------------------------

// Crit Rate: x = 100 × E(CR + s, CD) / E(CR, CD) − 100; the cap applies to CR + s.
AnalysisCardRow critRateRow(double critRate, double critDamage);
// Crit Damage: x = 100 × E(CR, CD + s) / E(CR, CD) − 100.
AnalysisCardRow critDamageRow(double critRate, double critDamage);
// Damage Bonus, ratio form: x = 100 × (M + 0.1) / M − 100.
AnalysisCardRow damageBonusRatioRow(double bonusFactorM);
// RES debuff: x = 100 × enemyresvtores(r − 10) / enemyresvtores(r) − 100 for the target's
// element's resistance r in percent; r − 10 is taken in doubles (r may be the lowest int).
AnalysisCardRow resDebuffRow(int resistance);
// EM, amplifying form: x = 100 × F(EM + s) / F(EM) − 100.
AnalysisCardRow emAmplifyingRow(int allEM, bool witch4pc);
// Energy Recharge of a burst hit whose only gain is the Severed Fate bonus:
// x = 100 × (M + severedFateBurstBonusStep(s) / 100) / M − 100, also where the bonus is 0.
AnalysisCardRow severedFateEnergyRechargeRow(double bonusFactorM, bool tsuba4pc, double allER);
// ATK of a single hit without flat additions, ratio form: x = 100 × s × basicatk / allatk.
AnalysisCardRow atkRatioRow(int basicatk, double allatk);
// ATK of a single hit with flat additions: x = 100 × s × basicatk × (multiplier / 100) / B,
// with the talent multiplier in percent and the damage base B.
AnalysisCardRow atkOverDamageBaseRow(int basicatk, double multiplier, double damageBase);

// ---- rows over hit terms ---------------------------------------------------------------

// One hit of a target: (scaling × multiplier / 100 + flat) × M × D × R × E.
struct AnalysisHit {
    double scaling;     // the total the multiplier applies to (allatk)
    double multiplier;  // talent multiplier in percent
    double flat;        // flat additions (0 where their conditions are off)
    double M;           // bonus factor
    double D;           // defence factor
    double R;           // resistance factor
    double E;           // expected crit factor
};

double hitTerm(const AnalysisHit& hit);

// ATK over hits: the added ATK s × basicatk as the only scaling stat of every hit, no flat
// additions; x = 100 × their sum / current expected damage (no 100 subtracted).
AnalysisCardRow atkRowOverHits(std::span<const AnalysisHit> hits, int basicatk, double currentExpected);
// Damage Bonus, recomputed form: every hit term with 0.1 added inside its M;
// x = 100 × their sum / current expected damage − 100.
AnalysisCardRow damageBonusRowOverHits(std::span<const AnalysisHit> hits, double currentExpected);

// ---- rows of the damage engine ---------------------------------------------------------

// A row computed by the damage engine for the hit given by scaling terms, extra bonus percents,
// element and attack kind: per step x = 100 × the expected damage with the step's what-if key /
// the expected damage without it − 100. bonusCR is a crit rate of this hit alone. The EM row
// always asks for an Electro hit with no extra crit rate, whatever element and bonusCR say.
AnalysisCardRow engineRow(const MyHomePageState& s, AnalysisRowKind kind, std::span<const BaseSectionItem> scalings,
                          std::span<const double> extras, Element element, AttackKind attackKind,
                          double bonusCR = 0.0);

}  // namespace korvath

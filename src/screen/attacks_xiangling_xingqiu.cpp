#include "screen/attacks_xiangling_xingqiu.h"

namespace korvath {

namespace {

using S = MyHomePageState;
using enum KindBonus;
using namespace extra;

constexpr Element pyro = Element::pyro;
constexpr Element hydro = Element::hydro;

// ---- Xiangling ----

// Constellation 6 gives the party 15 % Pyro bonus while Pyronado lasts; Pyronado itself is
// computed without it.
double pyronadoWithoutC6(const S& s) { return s.xianglingc6On ? -15 / 100.0 : 0.0; }

constexpr HitRow xiangling(ResultFields out, ScalingTerm term, KindBonus kind) {
    return HitRow{out, term, pyro, kind, {}, critRateWithBurst};
}

// result fields | scaling term | kind bonus
constexpr HitRow kXianglingRows[] = {
    xiangling(KORVATH_HIT_RESULTS(guobaattack), atk(&S::guobaattackdmgpercent), skill),
    xiangling(KORVATH_HIT_RESULTS(pyronado), atk(&S::pyronadodmgpercent), burst).withBonusAddition(pyronadoWithoutC6),
    xiangling(KORVATH_HIT_RESULTS(pyronado1hitswing), atk(&S::pyronado1hitswingdmgpercent), burst),
    xiangling(KORVATH_HIT_RESULTS(pyronado2hitswing), atk(&S::pyronado2hitswingdmgpercent), burst),
    xiangling(KORVATH_HIT_RESULTS(pyronado3hitswing), atk(&S::pyronado3hitswingdmgpercent), burst),
    xiangling(KORVATH_HIT_RESULTS(oilmeetsfire), atkPercent(0, 75), none),
};

// ---- Xingqiu ----

// Constellation 4: Fatal Rainscreen DMG × 1.5 while Raincutter lasts, on the base.
double rainscreenFactor(const S& s) { return s.xingqiuc4On ? 1.5 : 1.0; }

// A Fatal Rainscreen base, allatk × multiplier / 100 × F, as the row's own term; the row's
// scaling term adds nothing.
template <PercentField M>
double rainscreenBase(const S& s, DamageMode) {
    return s.allatk * (s.*M / 100.0) * rainscreenFactor(s);
}

constexpr ScalingTerm kNoScaling = atkPercent(0, 0);

constexpr HitRow xingqiu(ResultFields out, ScalingTerm term, KindBonus kind, ExtraList extras) {
    return HitRow{out, term, hydro, kind, extras, critRateWithBurst};
}

// result fields | scaling term | kind bonus | extras
constexpr HitRow kXingqiuRows[] = {
    xingqiu(KORVATH_HIT_RESULTS(fatalrainscreen1hit), kNoScaling, skill, {own(rainscreenBase<&S::fatalrainscreen1hitdmgpercent>)}),
    xingqiu(KORVATH_HIT_RESULTS(fatalrainscreen2hit), kNoScaling, skill, {own(rainscreenBase<&S::fatalrainscreen2hitdmgpercent>)}),
    xingqiu(KORVATH_HIT_RESULTS(raincutter), atk(&S::raincutterdmgpercent), burst, {}),
};

}  // namespace

std::span<const HitRow> xianglingAttackRows() { return kXianglingRows; }
std::span<const HitRow> xingqiuAttackRows() { return kXingqiuRows; }

void computeXianglingAttacks(MyHomePageState& s) {
    if (s.character != "xiangling") return;
    runHits(s, kXianglingRows);
}

void computeXingqiuAttacks(MyHomePageState& s) {
    if (s.character != "xingqiu") return;
    runHits(s, kXingqiuRows);
}

}  // namespace korvath

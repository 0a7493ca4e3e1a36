#include "screen/attacks_zhongli.h"

namespace korvath {

namespace {

using S = MyHomePageState;
using enum KindBonus;
using namespace extra;

constexpr Element geo = Element::geo;

// His HP share on the stele hits and on Planet Befall, all three modes.
double steleHP(const S& s, DamageMode) { return s.allHP * 1.9 / 100.0; }
double planetBefallHP(const S& s, DamageMode) { return s.allHP * 33 / 100.0; }

// result fields | scaling term | element | kind bonus | extras
constexpr HitRow kRows[] = {
    {KORVATH_HIT_RESULTS(stonestelepress), atk(&S::stonestelepressdmgpercent), geo, skill, {own(steleHP)}},
    {KORVATH_HIT_RESULTS(stonestelehold), atk(&S::stonesteleholddmgpercent), geo, skill, {own(steleHP)}},
    {KORVATH_HIT_RESULTS(resonance), atk(&S::resonancedmgpercent), geo, skill, {own(steleHP)}},
    {KORVATH_HIT_RESULTS(planetbefall), atk(&S::planetbefalldmgpercent), geo, burst, {own(planetBefallHP)}},
};

}  // namespace

std::span<const HitRow> zhongliAttackRows() { return kRows; }

double jadeShieldAbsorption(const MyHomePageState& s) {
    return (s.zhonglishieldbaseabsorption + s.zhongliadditionalshieldabsorptionpercent / 100.0 * s.allHP) *
           (1 + s.bonusshieldstrength / 100.0) * 1.5;
}

void computeZhongliAttacks(MyHomePageState& s) {
    if (s.character != "zhongli") return;
    runHits(s, kRows);
    s.jadeshieldabsorption = jadeShieldAbsorption(s);
}

}  // namespace korvath

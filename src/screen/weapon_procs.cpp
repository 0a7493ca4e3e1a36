#include "screen/weapon_procs.h"

namespace korvath {

namespace {

using S = MyHomePageState;

// The general DMG bonus that Skyward Atlas itself puts into bonusDMGpercent, taken back out.
double atlasOwnBonusRemoved(const S& s) { return -((3.0 * s.weaponref + 9) / 100.0); }

// A proc: allatk × (perRef × weaponref + plus) / 100, Physical, no kind bonus, no extra, allCR.
constexpr HitRow proc(ResultFields out, int perRef, int plus, std::string_view weapon = {}) {
    return HitRow{out, atkPercent(perRef, plus), Element::physical, KindBonus::none, {}}.onlyWithWeapon(weapon);
}

constexpr ResultFields kDragonspine{&S::dragonspinec, &S::dragonspinenc, &S::dragonspineexp};
constexpr ResultFields kDragonspineIce{&S::dragonspineicec, &S::dragonspineicenc, &S::dragonspineiceexp};
constexpr ResultFields kCrescentPike{&S::crescentpikec, &S::crescentpikenc, &S::crescentpikeexp};

//          result fields                          P = perRef × r + plus   computed while
constexpr HitRow kRows[] = {
    proc(KORVATH_HIT_RESULTS(echoingballad),   0, 125),
    proc(KORVATH_HIT_RESULTS(vacuumblade),    20,  60, "skywardpride"),
    proc(KORVATH_HIT_RESULTS(atlas),          40, 120, "skywardatlas").withBonusAddition(atlasOwnBonusRemoved),
    proc(KORVATH_HIT_RESULTS(tuna),           25,  75, "sealord"),
    proc(KORVATH_HIT_RESULTS(cyclone),        10,  30, "theviridescenthunt"),
    proc(kCrescentPike,                        5,  15, "crescentpike"),
    proc(kDragonspine,                        15,  65, "dragonspine"),
    proc(kDragonspineIce,                     40, 160, "dragonspine"),
    proc(KORVATH_HIT_RESULTS(everfrost),      15,  65, "snowtomb"),
    proc(KORVATH_HIT_RESULTS(everfrostice),   40, 160, "snowtomb"),
    proc(KORVATH_HIT_RESULTS(skypiercingfang), 5,  15),
    proc(KORVATH_HIT_RESULTS(blackwing),      15,  25),
};

}  // namespace

std::span<const HitRow> weaponProcRows() { return kRows; }

void computeWeaponProcs(MyHomePageState& s) { runHits(s, kRows); }

}  // namespace korvath

#pragma once
// Artifact main-stat values by star and artifact level. Each row holds the values of a
// 4-star piece and of a 5-star piece at the artifact levels of `artifactlevels`; a 4-star
// piece stops growing at level 16. Tables with the same values share one row here; the page
// state builds a separate table from a row for each slot that uses it.
#include <array>

namespace korvath {

inline constexpr std::array<int, 6> artifactlevels = {1, 4, 8, 12, 16, 20};
inline constexpr std::array<int, 2> artifactstars = {4, 5};

template <class T>
struct ArtifactMainStatRow {
    std::array<T, 6> star4;  // at artifactlevels
    std::array<T, 6> star5;
};

// flower HP: a1hptable
extern const ArtifactMainStatRow<int> kFlowerHPMain;
// plume ATK: a2atktable
extern const ArtifactMainStatRow<int> kPlumeATKMain;
// HP% and ATK% (sands, goblet, circlet), goblet elemental DMG bonus: a3HPpercentMaintable, a3atkpercentMaintable, a4HPpercentMaintable, a4atkpercentMaintable, a4elementDMGpercentMaintable, a5HPpercentMaintable, a5atkpercentMaintable
extern const ArtifactMainStatRow<double> kPercentMain;
// DEF% (sands, goblet, circlet), goblet Physical DMG bonus: a3defpercentMaintable, a4defpercentMaintable, a4PhysicalDMGpercentMaintable, a5defpercentMaintable
extern const ArtifactMainStatRow<double> kDefPhysicalMain;
// sands Energy Recharge: a3ERpercentMaintable
extern const ArtifactMainStatRow<double> kEnergyRechargeMain;
// Elemental Mastery (sands, goblet, circlet): a3EMmaintable, a4EMmaintable, a5EMmaintable
extern const ArtifactMainStatRow<int> kElementalMasteryMain;
// circlet CRIT Rate: a5CRmaintable
extern const ArtifactMainStatRow<double> kCritRateMain;
// circlet CRIT DMG: a5CDmaintable
extern const ArtifactMainStatRow<double> kCritDMGMain;
// circlet Healing Bonus: a5HBmaintable
extern const ArtifactMainStatRow<double> kHealingBonusMain;

}  // namespace korvath
